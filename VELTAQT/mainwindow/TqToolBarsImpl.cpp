#include "TqToolBarsImpl.h"

#include "TqMainWindowImpl.h"
#include "TqMatrixToolbar.h"
#include "TqToolBarImpl.h"
#include "TqToolBarWidget.h"
#include "customization/TqMainWindowLayout.h"

#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>
#include <kernel/TqUIWorkspace.h>

#include <QLayout>

#include <algorithm>

namespace {

// The mode bit of RestoreState that stops after hiding: the layout hides
// first, restores the palettes, then shows.
constexpr int kHideOnly = 16;


QString Key(const CTqString& name)
{
    return name.toQString().toLower();
}

// In top-level mode these stay floating toolbars; every other goes to the
// tool matrix.
bool FloatsInTopLevelMode(const CTqString& name)
{
    static const char* const kNames[] = {"Layers", "Properties", "Styles",
                                         "Customized Blocks - Visibility States"};
    const QString text = name.toQString();
    return std::any_of(std::begin(kNames), std::end(kNames), [&text](const char* pName) {
        return text.compare(QLatin1String(pName), Qt::CaseInsensitive) == 0;
    });
}

// The toolbars of the window that sit in area, in the window's layout
// order (by line, then along it).
std::vector<CTqToolBarWidget*> ToolBarsIn(QMainWindow* pWindow, Qt::ToolBarArea area)
{
    std::vector<std::pair<int, CTqToolBarWidget*>> indexed;
    for (CTqToolBarWidget* pWidget : pWindow->findChildren<CTqToolBarWidget*>()) {
        if (pWindow->toolBarArea(pWidget) == area)
            indexed.emplace_back(pWindow->layout()->indexOf(pWidget), pWidget);
    }
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CTqToolBarWidget*> ordered;
    for (const auto& entry : indexed)
        ordered.push_back(entry.second);
    return ordered;
}

void RecordLiveToolBars(std::map<QString, ToolBarData>& toolBars, CTqToolBarWidget* pClosing)
{
    CTqMainWindowImpl* pWindow = CTqMainWindowImpl::GetRegistered();
    if (!pWindow)
        return;
    for (const Qt::ToolBarArea area : {Qt::LeftToolBarArea, Qt::RightToolBarArea,
                                       Qt::TopToolBarArea, Qt::BottomToolBarArea}) {
        int row = 0;
        int column = -1;
        for (CTqToolBarWidget* pWidget : ToolBarsIn(pWindow, area)) {
            if (pWindow->toolBarBreak(pWidget)) {
                column = 0;
                ++row;
            } else {
                ++column;
            }
            const CTqToolBarImpl* pOwner = pWidget->GetTqToolBar();
            const CTqUIToolbarItem* pItem = pOwner ? pOwner->GetUIToolBarItem() : nullptr;
            if (!pItem || pItem->GetName().toQString().compare(QLatin1String("Main"),
                                                               Qt::CaseInsensitive) == 0)
                continue;
            ToolBarData data;
            data.recorded = true;
            // Only the toolbar that closes is recorded as hidden: the others
            // stay on screen and must come back with the layout.
            data.visible = pWidget != pClosing;
            data.area = area;
            data.row = row;
            data.column = column;
            data.floating = pWidget->isFloating();
            data.position = pWidget->pos();
            toolBars[Key(pItem->GetObjectName())] = data;
        }
    }
}

// The workspace whose toolbars the layout of slot starts from; null when
// the layout stays empty.
CTqUIToolbarItemCollection* WorkspaceToolBars(int slot)
{
    const CTqUI* pUI = GetTqUI();
    if (!pUI)
        return nullptr;
    const CTqUIWorkspace* pWorkspace = nullptr;
    if (slot == 0 && pUI->GetStartUpGroup()) {
        // Without drawings in top-level mode the window shows no toolbars.
        if (CTqToolBarsImpl::IsTopLevelMode())
            return nullptr;
        pWorkspace = pUI->GetStartUpWorkspace();
    } else {
        pWorkspace = pUI->GetCurrentWorkspace();
    }
    return pWorkspace ? pWorkspace->GetToolbars() : nullptr;
}

void RecordWorkspace(std::map<QString, ToolBarData>& toolBars, int slot, bool bClear)
{
    const std::map<QString, ToolBarData> recorded = toolBars;
    toolBars.clear();
    CTqUIToolbarItemCollection* pItems = WorkspaceToolBars(slot);
    if (!pItems)
        return;
    for (int i = 0; i < pItems->GetCount(); ++i) {
        const CTqUIToolbarItem* pItem = pItems->GetItem(i);
        if (!pItem)
            continue;
        const QString key = Key(pItem->GetObjectName());
        ToolBarData data = pItem->GetData();
        const auto found = recorded.find(key);
        if (!bClear && found != recorded.end() && found->second.recorded) {
            // Where the user put the toolbar wins over the workspace's
            // default place; whether it shows is the workspace's.
            data.area = found->second.area;
            data.row = found->second.row;
            data.column = found->second.column;
            data.floating = found->second.floating;
            data.position = found->second.position;
        }
        toolBars[key] = data;
    }
    if (bClear)
        return;
    // Toolbars the workspace does not hold keep their place, hidden.
    for (const auto& entry : recorded) {
        const auto now = toolBars.find(entry.first);
        if (now != toolBars.end() && now->second.recorded)
            continue;
        ToolBarData data = entry.second;
        data.visible = false;
        toolBars[entry.first] = data;
    }
}

} // namespace

CTqToolBarsImpl* tqToolBarsImpl()
{
    return dynamic_cast<CTqToolBarsImpl*>(tqToolBars());
}

CTqToolBarsImpl::~CTqToolBarsImpl()
{
    // Each wrapper unregisters itself as it goes: the list is emptied first.
    const std::vector<CTqToolBarImpl*> toolBars = std::move(m_toolBars);
    m_toolBars.clear();
    for (CTqToolBarImpl* pToolBar : toolBars)
        delete pToolBar;
}

CTqToolBarImpl* CTqToolBarsImpl::Find(const CTqString& name) const
{
    const QString wanted = name.toQString();
    for (CTqToolBarImpl* pToolBar : m_toolBars) {
        const CTqUIToolbarItem* pItem = pToolBar->GetUIToolBarItem();
        if (pItem && pItem->GetObjectName().toQString().compare(wanted, Qt::CaseInsensitive) == 0)
            return pToolBar;
    }
    return nullptr;
}

CTqString CTqToolBarsImpl::GetObjectName(CTqUIGroup* pGroup, CTqUIToolbarItem* pItem)
{
    const QString id = pGroup ? pGroup->GetId().toQString() : QString();
    const QString uid = pItem ? pItem->GetUID().toQString() : QString();
    return CTqString(id + QLatin1Char('_') + uid);
}

bool CTqToolBarsImpl::IsVisible(CTqUIToolbarItem* pItem)
{
    const CTqToolBarImpl* pToolBar = pItem ? Find(pItem->GetObjectName()) : nullptr;
    if (!pToolBar)
        return false;
    if (pItem->IsInMatrixToolbar())
        return pItem->IsVisibleInMatrixToolbar();
    return pToolBar->IsWidgetVisible();
}

void CTqToolBarsImpl::SetVisible(CTqUIToolbarItem* pItem, bool bVisible)
{
    SetVisibleImpl(pItem, bVisible, 0);
}

void CTqToolBarsImpl::SetVisibleImpl(CTqUIToolbarItem* pItem, bool bVisible, int mode)
{
    if (!pItem)
        return;
    SetVisibleImpl({TakeOrCreate(pItem)}, bVisible, mode, -1);
}

void CTqToolBarsImpl::SetVisible(CTqUIToolbarItemCollection* pItems, bool bVisible)
{
    if (!pItems)
        return;
    std::vector<CTqToolBarImpl*> toolBars;
    for (int i = 0; i < pItems->GetCount(); ++i) {
        if (CTqUIToolbarItem* pItem = pItems->GetItem(i))
            toolBars.push_back(TakeOrCreate(pItem));
    }
    SetVisibleImpl(toolBars, bVisible, 2, -1);
}

CTqToolBarImpl* CTqToolBarsImpl::TakeOrCreate(CTqUIToolbarItem* pItem)
{
    if (CTqToolBarImpl* pFound = Find(pItem->GetObjectName()))
        return pFound;
    auto* pToolBar = new CTqToolBarImpl(pItem);
    // A wrapper registers with the main window's set; a set of its own
    // (no window) keeps it here.
    OnToolBarCreated(pToolBar);
    return pToolBar;
}

void CTqToolBarsImpl::SetVisibleImpl(const std::vector<CTqToolBarImpl*>& toolBars, bool bVisible,
                                     int mode, int slot)
{
    for (CTqToolBarImpl* pToolBar : toolBars) {
        CTqUIToolbarItem* pItem = pToolBar ? pToolBar->GetUIToolBarItem() : nullptr;
        if (!pItem)
            continue;
        if (bVisible && IsTopLevelMode() && !pItem->IsInMatrixToolbar()) {
            // Drawings in windows of their own leave no docking areas: a
            // few toolbars float, the rest live in the tool matrix.
            CTqMainWindowLayout* pLayout = tqMainWindowLayout(slot);
            ToolBarData* pData = pLayout ? pLayout->toolBarData(pItem->GetObjectName(), false)
                                         : nullptr;
            if (!pData) {
                if (FloatsInTopLevelMode(pItem->GetName()))
                    pItem->SetOrientation(CTqUIToolbarItem::kFloating);
                else
                    pItem->SetInMatrixToolbar(true);
            } else if (!pData->floating) {
                pData->floating = true;
            }
        }
        if (pItem->IsInMatrixToolbar()) {
            pToolBar->DestroyWidget(mode);
            CTqMainWindowImpl* pWindow = CTqMainWindowImpl::GetRegistered();
            if (CTqMatrixToolbar* pMatrix = pWindow ? pWindow->GetMatrixToolbar() : nullptr) {
                const CTqString uid = pItem->GetUID();
                if (!pMatrix->HasToolbar(uid)) {
                    if (bVisible)
                        pMatrix->InsertToolbar(pItem, pItem->GetMatrixToolbarIndex());
                    else
                        pItem->SetVisibleInMatrixToolbar(false);
                }
                pMatrix->setToolbarVisible(uid, bVisible);
            }
        } else if (bVisible) {
            pToolBar->CreateWidget(mode);
        } else {
            pToolBar->DestroyWidget(mode);
        }
        pToolBar->GetAction()->setChecked(bVisible);
        if (CTqUI* pUI = GetTqUI())
            pUI->Fire_OnToolbarVisibilityChnaged(pItem, bVisible);
    }
}

void CTqToolBarsImpl::RestoreState(int slot, int mode)
{
    if (!CTqMainWindowImpl::GetRegistered())
        return;
    CTqMainWindowLayout* pLayout = tqMainWindowLayout(slot);
    if (!pLayout)
        return;
    const std::map<QString, ToolBarData>& stored = pLayout->toolBarsState();

    std::vector<CTqToolBarImpl*> hide;
    for (CTqToolBarImpl* pToolBar : m_toolBars) {
        CTqUIToolbarItem* pItem = pToolBar->GetUIToolBarItem();
        if (!pItem || !IsVisible(pItem))
            continue;
        const auto found = stored.find(Key(pItem->GetObjectName()));
        if (found == stored.end() || !found->second.visible)
            hide.push_back(pToolBar);
    }
    SetVisibleImpl(hide, false, 0, slot);
    if (mode & kHideOnly)
        return;

    std::vector<CTqToolBarImpl*> show;
    std::vector<CTqToolBarImpl*> reshow;
    for (const auto& entry : stored) {
        if (!entry.second.recorded || !entry.second.visible)
            continue;
        CTqToolBarImpl* pToolBar = Find(CTqString(entry.first));
        if (!pToolBar)
            continue;
        if (IsVisible(pToolBar->GetUIToolBarItem()))
            reshow.push_back(pToolBar);
        else
            show.push_back(pToolBar);
    }
    SetVisibleImpl(show, true, 0, slot);
    // Hidden and shown again, the toolbars on screen go to their stored
    // places.
    SetVisibleImpl(reshow, false, 0, slot);
    SetVisibleImpl(reshow, true, 0, slot);
}

void CTqToolBarsImpl::SaveState(CTqUIToolbarItem* pItem)
{
    if (const CTqToolBarImpl* pToolBar = pItem ? Find(pItem->GetObjectName()) : nullptr)
        SaveState(false, 1, false, pToolBar->GetWidget());
}

void CTqToolBarsImpl::RecordState(bool bFromWorkspace, int slot, bool bClear)
{
    SaveState(bFromWorkspace, slot, bClear, nullptr);
}

void CTqToolBarsImpl::SaveState(bool bFromWorkspace, int slot, bool bClear,
                                CTqToolBarWidget* pClosing)
{
    CTqMainWindowLayout* pLayout = tqMainWindowLayout(slot);
    if (!pLayout)
        return;
    std::map<QString, ToolBarData>& toolBars = pLayout->toolBarsState();
    if (bClear)
        toolBars.clear();
    if (!bClear && slot != 0)
        RecordLiveToolBars(toolBars, pClosing);
    if (bFromWorkspace)
        RecordWorkspace(toolBars, slot, bClear);
    if (slot == 0 || bClear)
        return;
    if (const CTqToolBarsImpl* pSet = tqToolBarsImpl()) {
        for (const CTqToolBarImpl* pToolBar : pSet->ToolBars()) {
            const CTqUIToolbarItem* pItem = pToolBar->GetUIToolBarItem();
            if (pItem && pItem->IsInMatrixToolbar())
                toolBars[Key(pItem->GetObjectName())] = pItem->GetData();
        }
    }
}

CTqUIToolbarItem* CTqToolBarsImpl::FindItem(const CTqString& objectName) const
{
    const CTqToolBarImpl* pToolBar = Find(objectName);
    return pToolBar ? pToolBar->GetUIToolBarItem() : nullptr;
}

void CTqToolBarsImpl::OnEnteredMatrix(CTqUIToolbarItem* pItem)
{
    if (CTqToolBarImpl* pToolBar = pItem ? Find(pItem->GetObjectName()) : nullptr)
        pToolBar->DestroyWidget(0);
}

void CTqToolBarsImpl::OnLeftMatrix(CTqUIToolbarItem* pItem)
{
    CTqToolBarImpl* pToolBar = pItem ? Find(pItem->GetObjectName()) : nullptr;
    CTqMainWindowImpl* pWindow = CTqMainWindowImpl::GetRegistered();
    if (!pToolBar || !pWindow)
        return;
    const QList<CTqToolBarWidget*> widgets = pWindow->findChildren<CTqToolBarWidget*>();
    const bool bShown = std::any_of(widgets.begin(), widgets.end(), [pToolBar](CTqToolBarWidget* pWidget) {
        return pWidget->GetTqToolBar() == pToolBar;
    });
    if (!bShown)
        pToolBar->GetAction()->setChecked(false);
}

void CTqToolBarsImpl::SetDisabled(bool bDisabled)
{
    for (CTqToolBarImpl* pToolBar : m_toolBars)
        pToolBar->SetDisabled(bDisabled);
}

void CTqToolBarsImpl::OnToolBarCreated(CTqToolBarImpl* pToolBar)
{
    if (pToolBar && std::find(m_toolBars.begin(), m_toolBars.end(), pToolBar) == m_toolBars.end())
        m_toolBars.push_back(pToolBar);
}

void CTqToolBarsImpl::OnToolBarDestroyed(CTqToolBarImpl* pToolBar)
{
    const auto found = std::find(m_toolBars.begin(), m_toolBars.end(), pToolBar);
    if (found != m_toolBars.end())
        m_toolBars.erase(found);
}

void CTqToolBarsImpl::Destroy(CTqUIToolbarItem* pItem)
{
    if (!pItem)
        return;
    CTqToolBarImpl* pToolBar = Find(pItem->GetObjectName());
    SetVisibleImpl(pItem, false, 0);
    // Without a wrapper before, the one the hide made stays in the set.
    if (pToolBar) {
        OnToolBarDestroyed(pToolBar);
        delete pToolBar;
    }
}

bool CTqToolBarsImpl::IsTopLevelMode()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem && pSystem->GetTopLevelMode();
}
