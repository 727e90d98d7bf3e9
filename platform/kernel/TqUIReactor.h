#pragma once

#include <kit/TqExport.h>

class CTqUIToolbarItem;
class QToolBar;

// An observer of the user-interface manager (CTqUI::AddReactor).
class TQ_EXPORT CTqUIReactor
{
public:
    virtual ~CTqUIReactor();

    virtual void OnToolbarVisibilityChanged(CTqUIToolbarItem* pItem, bool bVisible);
    // The toolbar's Qt widget was made.
    virtual void OnToolbarWidgetCreated(CTqUIToolbarItem* pItem, QToolBar* pToolBar);
};
