#pragma once

#include <kit/TqExport.h>

#include <QProxyStyle>

// The look of the sheet tabs over the application's default style: sloped
// tabs filled by selection, the current tab's label in bold, and no frame,
// base line or shift of the current tab. The horizontal spacing of a tab is
// widened by what bold adds to its label, so making a tab current never
// changes its width and never clips its label. The platform styles derived
// from it only colour the tab bar when it is polished.
class TQ_EXPORT CTqTabBarCommonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CTqTabBarCommonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;

    // Each draws or measures for a tab option only; any other option, or
    // none, draws nothing and leaves the value alone.
    void drawTabBarShape(const QStyleOption* pOption, QPainter* pPainter) const;
    void drawTabBarLabel(const QStyleOption* pOption, QPainter* pPainter,
                         const QWidget* pWidget) const;
    // Grows nValue by the width bold adds to the option's text in pWidget's
    // font; unchanged without a widget to measure with.
    void expandTabBarTabWidth(const QStyleOption* pOption, const QWidget* pWidget,
                              int& nValue) const;

protected:
    // Whether the interface colour theme in use is a themed one rather than
    // one of the plain themes (0 and 1). Read at every call, so a theme
    // change shows at the next paint or polish.
    static bool IsThemed();
};
