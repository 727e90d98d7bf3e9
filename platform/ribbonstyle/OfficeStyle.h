#pragma once

#include <kit/TqExport.h>

#include "CommonStyle.h"

namespace Qtitan {

// The kit's Office style: a colour theme by number and three switches that
// say which parts of the interface the style leaves to the base look. The
// drawing is the base style's; theme kDarkTheme gives it dark colours
// through the palette the application is polished with, every other theme
// leaves the base look as it is.
class TQ_EXPORT OfficeStyle : public CommonStyle
{
    Q_OBJECT
public:
    // The dark theme: dark panels and buttons, light text.
    static constexpr int kDarkTheme = 17;

    OfficeStyle();
    ~OfficeStyle() override;

    int getTheme() const { return m_nTheme; }
    void setTheme(int theme) { m_nTheme = theme; }

    // Dialogs keep the base look.
    bool isDialogsIgnored() const { return m_bDialogsIgnored; }
    void setDialogsIgnored(bool bIgnored) { m_bDialogsIgnored = bIgnored; }
    // Scroll bars keep the base look.
    bool isScrollBarsIgnored() const { return m_bScrollBarsIgnored; }
    void setScrollBarsIgnored(bool bIgnored) { m_bScrollBarsIgnored = bIgnored; }
    // Title bars of document sub-windows keep the base look.
    bool isMDIWindowTitleIgnored() const { return m_bMDIWindowTitleIgnored; }
    void setMDIWindowTitleIgnored(bool bIgnored) { m_bMDIWindowTitleIgnored = bIgnored; }

    // The colours of the dark theme, for every colour group.
    static QPalette darkPalette();

    using CommonStyle::polish;
    // Qt polishes the application's palette with this when the style is
    // installed: in the dark theme the palette becomes darkPalette(), and
    // goes back to the base's when another style replaces this one.
    void polish(QPalette& palette) override;

    SubControl hitTestComplexControl(ComplexControl control,
                                     const QStyleOptionComplex* pOption, const QPoint& position,
                                     const QWidget* pWidget = nullptr) const override;

private:
    int m_nTheme = 0;
    bool m_bDialogsIgnored = false;
    bool m_bScrollBarsIgnored = false;
    bool m_bMDIWindowTitleIgnored = false;
};

} // namespace Qtitan
