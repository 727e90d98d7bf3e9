#include "TqMacStyle.h"

#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QDockWidget>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>

#include <iterator>

namespace {

// Theme numbers from which the ribbon is dark; below it is light.
constexpr int kFirstDarkRibbonTheme = 2;
// Tab options older than this do not carry a shape to go by.
constexpr int kTabOptionWithShape = 3;
// The overlap of the tab bar's base line by the bar's shape, in QTabBar::Shape
// order: rounded north, south, west, east, then the triangular ones alike.
constexpr int kTabBaseOverlapByShape[] = {1, 2, 1, 3, 1, 2, 1, 3};

const QColor kDisabledLabelColour(128, 128, 128);

// The light pixmaps are drawn for light panels; on a dark ribbon they would
// vanish into it. Only with a profile in force is the ribbon's theme the
// user's.
bool IsRibbonDark()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    return pProfiles && pProfiles->ProfileGetCurrent()
           && pServices->GetRibbonTheme() >= kFirstDarkRibbonTheme;
}

bool IsArrow(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_IndicatorArrowDown || element == QStyle::PE_IndicatorArrowLeft
           || element == QStyle::PE_IndicatorArrowRight || element == QStyle::PE_IndicatorArrowUp;
}

} // namespace

CTqMacStyle::CTqMacStyle() = default;

CTqMacStyle::~CTqMacStyle() = default;

bool CTqMacStyle::IsThemed() const
{
    const CTqResources* pResources = GetTqResources();
    return pResources && pResources->IsColorThemesEnabled() && getTheme() == kDarkTheme;
}

// ------------------------------------------------------------------ drawing

void CTqMacStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                QPainter* pPainter, const QWidget* pWidget) const
{
    if (!IsThemed()) {
        defaultStyle()->drawPrimitive(element, pOption, pPainter, pWidget);
        return;
    }
    if (IsArrow(element) && pOption && pPainter) {
        DrawThemedArrow(element, pOption, pPainter);
        return;
    }
    RibbonStyle::drawPrimitive(element, pOption, pPainter, pWidget);
}

// A solid white triangle a little below and, left to right, right of the
// middle of the option's rectangle, where the dark theme's indicators sit.
void CTqMacStyle::DrawThemedArrow(PrimitiveElement element, const QStyleOption* pOption,
                                  QPainter* pPainter) const
{
    const QRect& rect = pOption->rect;
    const int middleX = (rect.left() + rect.right()) / 2;
    const int x = pOption->direction == Qt::LeftToRight ? middleX + 3 - 1 : middleX - 1;
    const int y = (rect.top() + rect.bottom()) / 2 + 2;

    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    pPainter->translate(x, y);
    // The triangle points down; the others are it turned about its origin.
    if (element == PE_IndicatorArrowLeft)
        pPainter->rotate(90);
    else if (element == PE_IndicatorArrowRight)
        pPainter->rotate(-90);
    else if (element == PE_IndicatorArrowUp)
        pPainter->rotate(180);
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(Qt::white);
    const QPoint triangle[] = {QPoint(0, 5), QPoint(-4, -3), QPoint(4, -3)};
    pPainter->drawPolygon(triangle, static_cast<int>(std::size(triangle)));
    pPainter->restore();
}

void CTqMacStyle::drawControl(ControlElement element, const QStyleOption* pOption,
                              QPainter* pPainter, const QWidget* pWidget) const
{
    const bool bThemed = IsThemed();
    if (element == CE_ComboBoxLabel && pPainter) {
        DrawComboBoxLabel(pOption, pPainter, pWidget, bThemed);
        return;
    }
    if (bThemed)
        RibbonStyle::drawControl(element, pOption, pPainter, pWidget);
    else
        defaultStyle()->drawControl(element, pOption, pPainter, pWidget);
}

// The label's colour is the widget's state, not the palette's: white on the
// dark theme, black otherwise, grey when the widget is disabled. Styles may
// take the text colour from the option's palette instead of the pen, so the
// palette of a copy of the option says the same.
void CTqMacStyle::DrawComboBoxLabel(const QStyleOption* pOption, QPainter* pPainter,
                                    const QWidget* pWidget, bool bThemed) const
{
    QColor colour = bThemed ? QColor(Qt::white) : QColor(Qt::black);
    if (pWidget && !pWidget->isEnabled())
        colour = kDisabledLabelColour;

    QStyleOptionComboBox label;
    if (const auto* pCombo = qstyleoption_cast<const QStyleOptionComboBox*>(pOption)) {
        label = *pCombo;
        for (QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            label.palette.setColor(role, colour);
        pOption = &label;
    }
    pPainter->save();
    pPainter->setPen(colour);
    if (bThemed)
        RibbonStyle::drawControl(CE_ComboBoxLabel, pOption, pPainter, pWidget);
    else
        defaultStyle()->drawControl(CE_ComboBoxLabel, pOption, pPainter, pWidget);
    pPainter->restore();
}

void CTqMacStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                                     QPainter* pPainter, const QWidget* pWidget) const
{
    if (IsThemed())
        RibbonStyle::drawComplexControl(control, pOption, pPainter, pWidget);
    else
        defaultStyle()->drawComplexControl(control, pOption, pPainter, pWidget);
}

void CTqMacStyle::drawItemText(QPainter* pPainter, const QRect& rect, int flags,
                               const QPalette& palette, bool bEnabled, const QString& text,
                               QPalette::ColorRole textRole) const
{
    if (IsThemed())
        RibbonStyle::drawItemText(pPainter, rect, flags, palette, bEnabled, text, textRole);
    else
        defaultStyle()->drawItemText(pPainter, rect, flags, palette, bEnabled, text, textRole);
}

// ------------------------------------------------------------------ metrics

QRect CTqMacStyle::subElementRect(SubElement element, const QStyleOption* pOption,
                                  const QWidget* pWidget) const
{
    return IsThemed() ? RibbonStyle::subElementRect(element, pOption, pWidget)
                      : defaultStyle()->subElementRect(element, pOption, pWidget);
}

QRect CTqMacStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* pOption,
                                  SubControl subControl, const QWidget* pWidget) const
{
    return IsThemed() ? RibbonStyle::subControlRect(control, pOption, subControl, pWidget)
                      : defaultStyle()->subControlRect(control, pOption, subControl, pWidget);
}

QSize CTqMacStyle::sizeFromContents(ContentsType type, const QStyleOption* pOption,
                                    const QSize& size, const QWidget* pWidget) const
{
    return IsThemed() ? RibbonStyle::sizeFromContents(type, pOption, size, pWidget)
                      : defaultStyle()->sizeFromContents(type, pOption, size, pWidget);
}

int CTqMacStyle::styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                           QStyleHintReturn* pReturnData) const
{
    return IsThemed() ? RibbonStyle::styleHint(hint, pOption, pWidget, pReturnData)
                      : defaultStyle()->styleHint(hint, pOption, pWidget, pReturnData);
}

int CTqMacStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption,
                             const QWidget* pWidget) const
{
    if (!IsThemed())
        return defaultStyle()->pixelMetric(metric, pOption, pWidget);
    if (metric != PM_TabBarBaseOverlap)
        return RibbonStyle::pixelMetric(metric, pOption, pWidget);
    // The themed tabs sit on the base line by an amount that depends on the
    // side the bar is on; without a tab to go by they do not overlap it.
    if (!pOption || pOption->type != QStyleOption::SO_Tab
        || pOption->version < kTabOptionWithShape)
        return 0;
    const int shape = static_cast<const QStyleOptionTab*>(pOption)->shape;
    if (shape < 0 || shape >= static_cast<int>(std::size(kTabBaseOverlapByShape)))
        return 0;
    return kTabBaseOverlapByShape[shape];
}

// ------------------------------------------------------------------ pixmaps

QPixmap CTqMacStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption* pOption,
                                    const QWidget* pWidget) const
{
    if (!IsThemed())
        return defaultStyle()->standardPixmap(standardPixmap, pOption, pWidget);
    return AdjustedPixmap(standardPixmap, pWidget,
                          RibbonStyle::standardPixmap(standardPixmap, pOption, pWidget));
}

// Tool-bar extension buttons everywhere, and the title-bar buttons of docks,
// are light on a dark ribbon and follow the screen's scale.
QPixmap CTqMacStyle::AdjustedPixmap(StandardPixmap standardPixmap, const QWidget* pWidget,
                                    QPixmap pixmap) const
{
    const bool bExtension = standardPixmap == SP_ToolBarHorizontalExtensionButton
                            || standardPixmap == SP_ToolBarVerticalExtensionButton;
    const bool bDockButton = (standardPixmap == SP_TitleBarCloseButton
                              || standardPixmap == SP_TitleBarNormalButton)
                             && qobject_cast<const QDockWidget*>(pWidget);
    if ((!bExtension && !bDockButton) || pixmap.isNull())
        return pixmap;
    if (IsRibbonDark()) {
        QImage image = pixmap.toImage();
        image.invertPixels();
        pixmap = QPixmap::fromImage(image);
    }
    const QSize scaled(qRound(CTqUtils::dpiScaled(pixmap.width())),
                       qRound(CTqUtils::dpiScaled(pixmap.height())));
    return pixmap.scaled(scaled, Qt::KeepAspectRatio, Qt::FastTransformation);
}

// ---------------------------------------------------------------- polishing

void CTqMacStyle::polish(QWidget* pWidget)
{
    if (IsThemed())
        RibbonStyle::polish(pWidget);
    else
        defaultStyle()->polish(pWidget);
}

void CTqMacStyle::polish(QPalette& palette)
{
    if (IsThemed())
        RibbonStyle::polish(palette);
    else
        defaultStyle()->polish(palette);
}

void CTqMacStyle::polish(QApplication* pApplication)
{
    if (IsThemed())
        RibbonStyle::polish(pApplication);
    else
        defaultStyle()->polish(pApplication);
}

void CTqMacStyle::unpolish(QWidget* pWidget)
{
    if (IsThemed())
        RibbonStyle::unpolish(pWidget);
    else
        defaultStyle()->unpolish(pWidget);
}

void CTqMacStyle::unpolish(QApplication* pApplication)
{
    if (IsThemed())
        RibbonStyle::unpolish(pApplication);
    else
        defaultStyle()->unpolish(pApplication);
}
