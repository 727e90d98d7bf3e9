#pragma once

#include "TqTabBarCommonStyle.h"

// The sheet tabs' style as the program uses it: the plain themes keep the
// bar's palette, the others write the labels in white.
class TQ_EXPORT CTqTabBarMacStyle : public CTqTabBarCommonStyle
{
    Q_OBJECT
public:
    using CTqTabBarCommonStyle::polish;
    // Colours a tab bar for the theme in use; any other widget is left as
    // the default style polishes it.
    void polish(QWidget* pWidget) override;
};
