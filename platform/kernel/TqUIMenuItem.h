#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// One menu of the user-interface customisation as the kernel and the
// maker's libraries see it: what a menu section is bound to and what a
// pop-up shows. The shell's customisation model implements it.
class TQ_EXPORT CTqUIMenuItem
{
public:
    virtual ~CTqUIMenuItem();

    // The menu's title as the user sees it.
    virtual CTqString GetName() const = 0;

    // A menu or button text without its leading markers: "~" greys the
    // entry out, "!." checks it; either may come first.
    static void SplitMenuModifiers(const CTqString& text, CTqString& rest, bool& bDisabled,
                                   bool& bChecked);
};
