#pragma once

#include "TqTabBarCommonStyle.h"

// The sheet tabs' style that keeps the bar's palette on the plain themes
// and, on the others, takes the theme's highlight as base and its panel
// colour for the labels. Complete, but the program uses the macOS-like style.
class TQ_EXPORT CTqTabBarLinuxStyle : public CTqTabBarCommonStyle
{
    Q_OBJECT
public:
    using CTqTabBarCommonStyle::polish;
    // Colours a tab bar for the theme in use; any other widget is left as
    // the default style polishes it.
    void polish(QWidget* pWidget) override;
};
