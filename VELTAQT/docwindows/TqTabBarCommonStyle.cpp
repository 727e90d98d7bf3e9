#include "TqTabBarCommonStyle.h"

#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>
#include <QWidget>

namespace {

constexpr int kFirstThemedTheme = 2;
const QColor kOtherTabFill(200, 200, 200);

QFont BoldFont(const QFont& font)
{
    QFont bold(font);
    bold.setWeight(QFont::Bold);
    return bold;
}

// What bold adds to the width of text set in font.
int BoldWidening(const QFont& font, const QString& text)
{
    return QFontMetrics(BoldFont(font)).horizontalAdvance(text)
           - QFontMetrics(font).horizontalAdvance(text);
}

QPen OutlinePen(const QBrush& brush)
{
    return QPen(brush, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

CTqTabBarCommonStyle::CTqTabBarCommonStyle()
    : QProxyStyle(static_cast<QStyle*>(nullptr))
{
}

bool CTqTabBarCommonStyle::IsThemed()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices && pServices->GetRibbonTheme() >= kFirstThemedTheme;
}

void CTqTabBarCommonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* pOption,
                                         QPainter* pPainter, const QWidget* pWidget) const
{
    switch (element) {
    case PE_FrameTabWidget:
    case PE_FrameTabBarBase:
    case PE_IndicatorTabTear:
        return;
    default:
        QProxyStyle::drawPrimitive(element, pOption, pPainter, pWidget);
    }
}

void CTqTabBarCommonStyle::drawControl(ControlElement element, const QStyleOption* pOption,
                                       QPainter* pPainter, const QWidget* pWidget) const
{
    switch (element) {
    case CE_TabBarTabShape:
        drawTabBarShape(pOption, pPainter);
        return;
    case CE_TabBarTabLabel:
        drawTabBarLabel(pOption, pPainter, pWidget);
        return;
    default:
        QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
    }
}

int CTqTabBarCommonStyle::pixelMetric(PixelMetric metric, const QStyleOption* pOption,
                                      const QWidget* pWidget) const
{
    switch (metric) {
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        return 0;
    case PM_TabBarTabHSpace: {
        int nSpace = QProxyStyle::pixelMetric(metric, pOption, pWidget);
        expandTabBarTabWidth(pOption, pWidget, nSpace);
        return nSpace;
    }
    default:
        return QProxyStyle::pixelMetric(metric, pOption, pWidget);
    }
}

void CTqTabBarCommonStyle::drawTabBarShape(const QStyleOption* pOption, QPainter* pPainter) const
{
    const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(pOption);
    if (!pTab || !pPainter)
        return;

    pPainter->save();
    const bool bInSelection = pTab->state.testFlag(State_HasFocus);
    if (!IsThemed()) {
        pPainter->setPen(OutlinePen(pTab->palette.brush(QPalette::WindowText)));
        pPainter->setBrush(bInSelection ? QColor(Qt::white) : kOtherTabFill);
    } else {
        pPainter->setPen(OutlinePen(CTqUtils::GetMosvaneColor(CTqUtils::kFrame)));
        pPainter->setBrush(CTqUtils::GetMosvaneColor(bInSelection ? CTqUtils::kHighlight
                                                                  : CTqUtils::kGradientBegin));
    }

    // The top edge lies one pixel above the tab so that it meets the view
    // above; the sides slope inwards by a third of the height and the bottom
    // corners are cut by two one-pixel steps.
    const QRect& rect = pTab->rect;
    const int h = rect.height();
    const int w = rect.width() - 1;
    const int t = (h - 2) / 3;
    const QPoint corners[] = {
        {0, -1},
        {0, 0},
        {t, h - 3},
        {t + 2, h - 2},
        {t + 3, h - 1},
        {w - t - 3, h - 1},
        {w - t - 2, h - 2},
        {w - t, h - 3},
        {w, 0},
        {w, -1},
    };
    QPainterPath outline;
    outline.moveTo(rect.topLeft() + corners[0]);
    for (const QPoint& corner : corners)
        outline.lineTo(rect.topLeft() + corner);
    outline.closeSubpath();

    // Half a pixel down puts the one-pixel lines on pixel centres.
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    pPainter->translate(0, 0.5);
    pPainter->drawPath(outline);
    pPainter->restore();
}

void CTqTabBarCommonStyle::drawTabBarLabel(const QStyleOption* pOption, QPainter* pPainter,
                                           const QWidget* pWidget) const
{
    const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(pOption);
    if (!pTab || !pPainter)
        return;

    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, pTab, pWidget))
        flags |= Qt::TextHideMnemonic;
    QRect textRect = proxy()->subElementRect(SE_TabBarTabText, pTab, pWidget);

    const bool bCurrent = pTab->state.testFlag(State_Selected);
    if (bCurrent) {
        // Bold text is wider than the room the tab was laid out for; grow
        // the rectangle evenly so the label stays centred and whole.
        pPainter->save();
        const QFont former = pPainter->font();
        pPainter->setFont(BoldFont(former));
        const int d = BoldWidening(former, pTab->text) / 2;
        textRect.adjust(-d, 0, d, 0);
    }
    proxy()->drawItemText(pPainter, textRect, flags, pTab->palette,
                          pTab->state.testFlag(State_Enabled), pTab->text,
                          QPalette::WindowText);
    if (bCurrent)
        pPainter->restore();
}

void CTqTabBarCommonStyle::expandTabBarTabWidth(const QStyleOption* pOption,
                                                const QWidget* pWidget, int& nValue) const
{
    const auto* pTab = qstyleoption_cast<const QStyleOptionTab*>(pOption);
    if (!pTab || !pWidget)
        return;
    nValue += BoldWidening(pWidget->font(), pTab->text);
}
