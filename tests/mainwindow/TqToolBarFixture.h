#pragma once

#include "support/TqCommandWindowFixture.h"
#include "support/TqScopedTestCustomization.h"
#include "support/TqTopLevelProfiles.h"

#include <kernel/TqResourcesImpl.h>
#include <kernel/TqString.h>
#include <kernel/ToolBarData.h>

#include <QString>

#include <functional>
#include <memory>

class CTqMainWindowLayout;
class CTqResources;
class CTqToolBarImpl;
class CTqToolBarWidget;
class CTqToolBarsImpl;
class CTqUIGroup;
class CTqUIToolbarItem;

// The main window shown and started over one open drawing, a hand-made
// customisation with one group "Test" (id "TEST") registered, the user
// interface manager's layouts empty and LOCKUI 0.
class TqToolBarFixture : public TqCommandWindowFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    CTqToolBarsImpl* ToolBars() const;
    // A toolbar of the group docked by orientation at row and column.
    CTqUIToolbarItem* AddToolbar(const CTqString& uid, const CTqString& name,
                                 int orientation = 4, int row = 0, int column = 0);
    // Shows the toolbar through the set; its wrapper.
    CTqToolBarImpl* Show(CTqUIToolbarItem* pItem);
    void Hide(CTqUIToolbarItem* pItem);
    CTqToolBarImpl* WrapperOf(CTqUIToolbarItem* pItem) const;
    CTqToolBarWidget* WidgetOf(CTqUIToolbarItem* pItem) const;
    // The toolbars of one area by window title (the item's name), in the
    // window's order; " | " where a new line begins.
    QString AreaText(Qt::ToolBarArea area) const;
    // The layout of the slot (1 with drawings, 0 without).
    static CTqMainWindowLayout* Layout(int slot);
    // The stored entry of the toolbar, by lower-cased object name; null when
    // the layout holds none.
    static const ToolBarData* Stored(CTqUIToolbarItem* pItem, int slot = 1);
    static QString Key(CTqUIToolbarItem* pItem);
    // The product's switches, as "Key=yes" lines of the resources file.
    void UseResources(const QString& switches);
    // The deleted toolbars go now.
    static void FlushDeletes();

    TqScopedTestCustomization m_ui;
    CTqUIGroup* m_pGroup = nullptr;
    CTqResources* m_pPreviousResources = nullptr;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    int m_nResources = 0;
    // The profiles of top-level mode, for m_hub.m_pProfileManager.
    CTqTopLevelProfiles m_topLevel{CTqString(m_folder.path())};
};
