#pragma once

#include "TqTabBarCommonStyle.h"

// The sheet tabs' style with the labels in the theme's frame colour on the
// plain themes and in its text colour on the others. Complete, but the
// program uses the macOS-like style.
class TQ_EXPORT CTqTabBarWinStyle : public CTqTabBarCommonStyle
{
    Q_OBJECT
public:
    using CTqTabBarCommonStyle::polish;
    // Colours a tab bar for the theme in use; any other widget is left as
    // the default style polishes it.
    void polish(QWidget* pWidget) override;
};
