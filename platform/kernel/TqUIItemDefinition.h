#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class QAction;
class QIcon;
class QWidget;

// A command definition of the user-interface customisation: what a button,
// a menu entry or a control runs. The shell's customisation model
// implements it.
class TQ_EXPORT CTqUIItemDefinition
{
public:
    virtual ~CTqUIItemDefinition();

    // The command id, such as "ID_SAVE".
    virtual CTqString GetId() const = 0;
    // A new action for a toolbar (icon at toolbar size) that runs the
    // command; the caller owns it. Null when none can be made.
    virtual QAction* CreateToolbarAction() = 0;
    // A new toolbar control (a combo box) under pParent, or null for a
    // definition that is no control.
    virtual QWidget* CreateControl(QWidget* pParent, bool bForMatrix) = 0;
    // The icon at that edge in pixels, light or dark by the colour theme.
    virtual QIcon GetIcon(int size) const = 0;
};
