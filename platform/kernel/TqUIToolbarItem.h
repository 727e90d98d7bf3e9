#pragma once

#include <kit/TqExport.h>

#include "TqString.h"
#include "ToolBarData.h"

class CTqUIGroup;
class CTqUIItemDefinition;
class CTqUIToolbarItemCollection;
class QAction;
class QObject;
class QWidget;

// A toolbar of the user-interface customisation, or one of its entries (a
// button, a separator, a control or a flyout that opens another toolbar).
// The shell's customisation model implements it; the main window shows it.
class TQ_EXPORT CTqUIToolbarItem
{
public:
    enum Type
    {
        kButton = 0,   // also a separator
        kControl = 1,
        kFlyout = 2,
    };

    // Where a toolbar docks: one of these, or kFloating.
    enum Orientation
    {
        kLeft = 1,
        kRight = 2,
        kTop = 4,
        kBottom = 8,
        kFloating = 16,
    };

    virtual ~CTqUIToolbarItem();

    // A toolbar's object name: its group's id, "_" and its UID.
    virtual CTqString GetObjectName() const = 0;
    // The name shown to the user, of a toolbar or a button.
    virtual CTqString GetName() const = 0;
    // The identifier, such as "TTB_47".
    virtual CTqString GetUID() const = 0;
    virtual int GetType() const = 0;
    virtual bool IsSeparator() const = 0;
    // Made at run time: the name is DIESEL to evaluate.
    virtual bool IsRuntime() const = 0;
    // Kept only for compatibility: never offered to the user.
    virtual bool IsObsolete() const = 0;
    virtual bool GetMovable() const = 0;
    virtual void SetOrientation(int orientation) = 0;
    // The toolbar's default placement.
    virtual ToolBarData GetData() const = 0;
    // The toolbar's entries; null for an entry.
    virtual CTqUIToolbarItemCollection* GetChildren() const = 0;
    // The command an entry runs, or null.
    virtual CTqUIItemDefinition* GetDefinition() const = 0;
    // For a flyout: the toolbar it opens, by identifier or as
    // "GROUP.name".
    virtual CTqString GetFlyoutID() const = 0;
    // The group that holds the toolbar (of an entry: its toolbar's group).
    virtual CTqUIGroup* GetGroup() const = 0;

    // What shows the entry: an action, or for a control its widget. Not
    // owned; null until set, and again once the shower is deleted.
    virtual QAction* GetAction() const = 0;
    virtual QWidget* GetControl() const = 0;
    virtual void SetAction(QAction* pAction) = 0;
    virtual void SetAction(QWidget* pControl) = 0;
    // Forgets the showers of the item and of its entries, and of the
    // toolbars its flyouts open.
    virtual void destroy() = 0;

    // The toolbar's state in the tool matrix, kept with the customisation.
    virtual bool IsInMatrixToolbar() const = 0;
    virtual void SetInMatrixToolbar(bool bIn) = 0;
    virtual int GetMatrixToolbarIndex() const = 0;
    virtual void SetMatrixToolbarIndex(int index) = 0;
    virtual bool IsVisibleInMatrixToolbar() const = 0;
    virtual void SetVisibleInMatrixToolbar(bool bVisible) = 0;
    virtual bool IsExpanded() const = 0;
    virtual void SetExpanded(bool bExpanded) = 0;
};
