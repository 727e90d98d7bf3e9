#include "TqMacStyleMatrixToolbar.h"

#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyleOptionToolButton>
#include <QStyleOptionToolBar>

#include <algorithm>

QColor CTqMacStyleMatrixToolbar::mainWindowGradientBegin(240, 240, 240);
QColor CTqMacStyleMatrixToolbar::mainWindowGradientEnd(200, 200, 200);

namespace {

// Style numbers from which the user interface is dark.
constexpr int kFirstDarkStyle = 2;
// The gradient's edge lines: the light one lighter, the dark one darker.
constexpr int kEdgeFactor = 114;
// Border of the on-state picture that keeps its size when stretched.
constexpr int kOnImageBorder = 2;
const char* const kOnImagePath = ":/images/matrixtoolbar/leopard-unified-toolbar-on.png";
// Room kept right of the icon for the drop-down arrow of a menu button.
constexpr int kMenuArrowRoom = 5;
// Room between the icon and a text beside it.
constexpr int kTextBesideGap = 8;

bool IsDarkStyle()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices && pServices->GetRibbonTheme() >= kFirstDarkStyle;
}

bool IsArrow(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorArrowDown || element == QStyle::PE_IndicatorArrowLeft
           || element == QStyle::PE_IndicatorArrowRight || element == QStyle::PE_IndicatorArrowUp;
}

// A pressed icon sinks: half as bright, with more colour, its transparency
// kept.
QPixmap Darkened(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(pLine[x]);
            int hue = 0, saturation = 0, value = 0, alpha = 0;
            colour.getHsv(&hue, &saturation, &value, &alpha);
            QColor darker;
            darker.setHsv(hue, std::min(2 * saturation, 100), value / 2, alpha);
            pLine[x] = darker.rgba();
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

// The picture of a pressed toggle, loaded once. No resource bundle holds
// one, so it stays null and nothing shows.
const QPixmap& OnStateImage()
{
    static const QPixmap image(QString::fromLatin1(kOnImagePath));
    return image;
}

// Draws the picture into rect with its borders kept at their size: corners
// as they are, edges stretched along their length, the centre both ways.
void DrawBorderImage(QPainter* pPainter, const QRect& rect, const QPixmap& image, int border)
{
    if (image.isNull() || image.width() <= 2 * border || image.height() <= 2 * border)
        return;
    const int w = image.width(), h = image.height();
    const int inW = w - 2 * border, inH = h - 2 * border;
    const int rw = rect.width() - 2 * border, rh = rect.height() - 2 * border;
    const int sx[] = {0, border, w - border};
    const int sw[] = {border, inW, border};
    const int sy[] = {0, border, h - border};
    const int sh[] = {border, inH, border};
    const int dx[] = {rect.left(), rect.left() + border, rect.right() + 1 - border};
    const int dw[] = {border, rw, border};
    const int dy[] = {rect.top(), rect.top() + border, rect.bottom() + 1 - border};
    const int dh[] = {border, rh, border};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (dw[column] <= 0 || dh[row] <= 0)
                continue;
            pPainter->drawPixmap(QRect(dx[column], dy[row], dw[column], dh[row]), image,
                                 QRect(sx[column], sy[row], sw[column], sh[row]));
        }
    }
}

} // namespace

CTqMacStyleMatrixToolbar* CTqMacStyleMatrixToolbar::GetInstance()
{
    static CTqMacStyleMatrixToolbar* pInstance = [] {
        auto* pStyle = new CTqMacStyleMatrixToolbar;
        if (IsDarkStyle())
            pStyle->setTheme(Qtitan::OfficeStyle::kDarkTheme);
        return pStyle;
    }();
    return pInstance;
}

CTqMacStyleMatrixToolbar::CTqMacStyleMatrixToolbar()
{
    if (IsDarkStyle()) {
        mainWindowGradientBegin = CTqUtils::GetMosvaneColor(CTqUtils::kGradientBegin);
        mainWindowGradientEnd = CTqUtils::GetMosvaneColor(CTqUtils::kGradientEnd);
    }
}

void CTqMacStyleMatrixToolbar::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                             QPainter* pPainter, const QWidget* pWidget) const
{
    if (!IsArrow(element) || !pOption || !pPainter) {
        CTqMacStyle::drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    const QRect& rect = pOption->rect;
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    int x = (rect.left() + rect.right()) / 2;
    if (pOption->direction == Qt::RightToLeft)
        --x;
    pPainter->translate(x, (rect.top() + rect.bottom()) / 2 + 2);
    switch (element) {
    case PE_IndicatorArrowLeft:
        pPainter->rotate(90);
        break;
    case PE_IndicatorArrowRight:
        pPainter->rotate(-90);
        break;
    case PE_IndicatorArrowUp:
        pPainter->rotate(180);
        break;
    default:
        break;
    }
    const QPolygon triangle({QPoint(0, 5), QPoint(-4, -3), QPoint(4, -3)});
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(IsDarkStyle() ? QColor(Qt::white) : QColor(0, 0, 0, 135));
    pPainter->drawPolygon(triangle);
    pPainter->restore();
}

void CTqMacStyleMatrixToolbar::drawControl(ControlElement element, const QStyleOption* pOption,
                                           QPainter* pPainter, const QWidget* pWidget) const
{
    if (element == CE_ToolBar && pOption && pPainter) {
        const QRect& rect = pOption->rect;
        const bool bHorizontal = pOption->state & State_Horizontal;
        QLinearGradient gradient = bHorizontal
                                       ? QLinearGradient(0, rect.top(), 0, rect.bottom())
                                       : QLinearGradient(rect.left(), 0, rect.right(), 0);
        gradient.setColorAt(0, mainWindowGradientBegin);
        gradient.setColorAt(1, mainWindowGradientEnd);
        pPainter->fillRect(rect, gradient);
        pPainter->save();
        const QColor light = mainWindowGradientBegin.lighter(kEdgeFactor);
        const QColor dark = mainWindowGradientEnd.darker(kEdgeFactor);
        if (bHorizontal) {
            pPainter->setPen(light);
            pPainter->drawLine(rect.topLeft(), rect.topRight());
            pPainter->setPen(dark);
            pPainter->drawLine(rect.bottomLeft(), rect.bottomRight());
        } else {
            pPainter->setPen(light);
            pPainter->drawLine(rect.topLeft(), rect.bottomLeft());
            pPainter->setPen(dark);
            pPainter->drawLine(rect.topRight(), rect.bottomRight());
        }
        pPainter->restore();
        return;
    }
    if (element == CE_ToolButtonLabel && pPainter) {
        if (const auto* pButton = qstyleoption_cast<const QStyleOptionToolButton*>(pOption)) {
            DrawToolButtonLabel(*pButton, pPainter, pWidget);
            return;
        }
    }
    CTqMacStyle::drawControl(element, pOption, pPainter, pWidget);
}

void CTqMacStyleMatrixToolbar::DrawToolButtonLabel(const QStyleOptionToolButton& option,
                                                   QPainter* pPainter,
                                                   const QWidget* pWidget) const
{
    QStyleOptionToolButton label = option;
    label.state &= ~State_AutoRaise;
    const bool bDown = label.state & (State_Sunken | State_On);
    const bool bSunken = label.state & State_Sunken;
    const QPoint shift = bDown ? QPoint(pixelMetric(PM_ButtonShiftHorizontal, &label, pWidget),
                                        pixelMetric(PM_ButtonShiftVertical, &label, pWidget))
                               : QPoint();

    if (label.features & QStyleOptionToolButton::Arrow) {
        CTqMacStyle::drawControl(CE_ToolButtonLabel, &label, pPainter, pWidget);
        return;
    }

    Qt::ToolButtonStyle buttonStyle = label.toolButtonStyle;
    if (label.icon.isNull() && !label.text.isEmpty())
        buttonStyle = Qt::ToolButtonTextOnly;

    const QRect& rect = label.rect;
    QRect textRect = rect;
    int alignment = Qt::AlignCenter;
    switch (buttonStyle) {
    case Qt::ToolButtonTextOnly:
        break;
    case Qt::ToolButtonIconOnly:
    case Qt::ToolButtonTextBesideIcon:
    case Qt::ToolButtonTextUnderIcon: {
        const QSize size = label.iconSize.boundedTo(rect.size());
        const QIcon::Mode mode = (label.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        const QIcon::State state = (label.state & State_On) ? QIcon::On : QIcon::Off;
        QPixmap pixmap = label.icon.pixmap(size, mode, state);
        const QSize shown = pixmap.size() / pixmap.devicePixelRatio();
        QRect pixmapRect = rect;
        if (buttonStyle == Qt::ToolButtonTextUnderIcon) {
            pixmapRect.setHeight(shown.height());
            textRect.setTop(pixmapRect.bottom() + 1);
        } else if (buttonStyle == Qt::ToolButtonTextBesideIcon) {
            pixmapRect.setWidth(shown.width() + kTextBesideGap);
            textRect.setLeft(pixmapRect.right() + 1);
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        if (label.subControls & SC_ToolButtonMenu)
            pixmapRect.translate(-kMenuArrowRoom, 0);
        if (bSunken) {
            pixmapRect.translate(shift);
            pixmap = Darkened(pixmap);
        }
        drawItemPixmap(pPainter, pixmapRect, Qt::AlignCenter, pixmap);
        if (buttonStyle == Qt::ToolButtonIconOnly)
            return;
        break;
    }
    default:
        return;
    }

    const bool bTextOnly = buttonStyle == Qt::ToolButtonTextOnly;
    if (bDown)
        textRect.translate(shift);
    if (!bDown || bTextOnly) {
        const QPen pen = pPainter->pen();
        QColor engraving = bDown ? QColor(Qt::black) : QColor(Qt::white);
        engraving.setAlphaF(0.375);
        pPainter->setPen(engraving);
        pPainter->drawText(textRect.translated(0, 1), alignment, label.text);
        pPainter->setPen(pen);
    }
    QPalette palette = label.palette;
    QPalette::ColorRole role = QPalette::NoRole;
    if (bTextOnly && bDown) {
        const QPalette::ColorGroup group = label.palette.currentColorGroup();
        palette = QApplication::palette("QMenu");
        palette.setCurrentColorGroup(group);
        role = QPalette::HighlightedText;
    }
    drawItemText(pPainter, textRect, alignment, palette, label.state & State_Enabled, label.text,
                 role);
}

void CTqMacStyleMatrixToolbar::drawComplexControl(ComplexControl control,
                                                  const QStyleOptionComplex* pOption,
                                                  QPainter* pPainter, const QWidget* pWidget) const
{
    if (control != CC_ToolButton) {
        CTqMacStyle::drawComplexControl(control, pOption, pPainter, pWidget);
        return;
    }
    const auto* pButton = qstyleoption_cast<const QStyleOptionToolButton*>(pOption);
    if (!pButton || !pPainter)
        return;
    if (pButton->subControls & SC_ToolButtonMenu) {
        const QRect r = subControlRect(CC_ToolButton, pButton, SC_ToolButtonMenu, pWidget);
        const int middle = r.top() + (r.bottom() + 1 - r.top()) / 2;
        QStyleOption arrow;
        arrow.rect = QRect(QPoint(r.left(), middle),
                           QPoint(r.right(), middle + (r.bottom() + 1 - middle) / 2 - 1));
        arrow.state = pButton->state;
        arrow.palette = pButton->palette;
        drawPrimitive(PE_IndicatorArrowDown, &arrow, pPainter, pWidget);
    }
    if (pButton->state & State_On) {
        pPainter->save();
        pPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        DrawBorderImage(pPainter, pButton->rect, OnStateImage(), kOnImageBorder);
        pPainter->restore();
    }
    proxy()->drawControl(CE_ToolButtonLabel, pButton, pPainter, pWidget);
}
