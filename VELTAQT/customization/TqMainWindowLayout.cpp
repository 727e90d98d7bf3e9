#include "TqMainWindowLayout.h"

#include "TqUIImpl.h"

#include <kernel/TqUIToolbarItem.h>

#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

CTqMainWindowLayout* s_pLayout = nullptr;

} // namespace

CTqMainWindowLayout::CTqMainWindowLayout(LayoutState state) : m_state(state) {}

CTqMainWindowLayout::~CTqMainWindowLayout()
{
    if (s_pLayout == this)
        s_pLayout = nullptr;
}

void CTqMainWindowLayout::getFromWorkspace(int, bool) {}

const DockWidgetData* CTqMainWindowLayout::dockWidgetData(const CTqString& name) const
{
    const auto found = m_docks.find(name.toQString().toLower());
    return found == m_docks.end() ? nullptr : &found->second;
}

ToolBarData* CTqMainWindowLayout::toolBarData(const CTqString& name, bool bCreate)
{
    const QString key = name.toQString().toLower();
    const auto found = m_toolBars.find(key);
    if (found != m_toolBars.end() && found->second.recorded)
        return &found->second;
    if (!bCreate)
        return nullptr;
    ToolBarData data;
    if (CTqMainFrame::CTqToolBars* pToolBars = tqToolBars()) {
        if (CTqUIToolbarItem* pItem = pToolBars->FindItem(name))
            data = pItem->GetData();
    }
    ToolBarData& entry = m_toolBars[key];
    entry = data;
    return &entry;
}

void CTqMainWindowLayout::setDockWidgetData(const CTqString& name, const DockWidgetData& data)
{
    m_docks[name.toQString().toLower()] = data;
}

bool CTqMainWindowLayout::applyTo(QMainWindow* pWindow, int mode, CTqMainFrame::CTqDock* pDock)
{
    if (!(mode & kDocks))
        return true;
    CTqMainFrame* pMainWindow = dynamic_cast<CTqMainFrame*>(pWindow);
    if (!pMainWindow)
        pMainWindow = dynamic_cast<CTqMainFrame*>(GetTqMainWindow());
    if (!pMainWindow)
        return true;

    std::vector<CTqMainFrame::CTqDock*> docks = pMainWindow->GetDocks();
    const auto tabIndex = [this](CTqMainFrame::CTqDock* pCandidate) {
        const DockWidgetData* pData = dockWidgetData(pCandidate->GetObjectName());
        return pData && pData->docktabindex != -1 ? pData->docktabindex : INT_MAX;
    };
    std::stable_sort(docks.begin(), docks.end(),
                     [&](CTqMainFrame::CTqDock* pLeft, CTqMainFrame::CTqDock* pRight) {
                         return tabIndex(pLeft) < tabIndex(pRight);
                     });

    // One per area: a later dock of the same area replaces an earlier one.
    std::map<int, CTqMainFrame::CTqDock*> onTop;
    std::map<int, CTqMainFrame::CTqDock*> forced;
    for (CTqMainFrame::CTqDock* pCandidate : docks) {
        const DockWidgetData* pData = dockWidgetData(pCandidate->GetObjectName());
        if (!pData)
            continue;
        if (!pDock || pCandidate == pDock)
            pCandidate->RestoreState(*pData);
        if (pData->ontop)
            onTop[pData->dockpos] = pCandidate;
        if (pCandidate->GetForceVisibleRestart())
            forced[pData->dockpos] = pCandidate;
    }
    // The raised palette is the shown tab of its group.
    for (const auto& [area, pForced] : forced)
        pForced->GetQWidget()->raise();
    for (const auto& [area, pOnTop] : onTop) {
        if (!forced.count(area))
            pOnTop->GetQWidget()->raise();
    }
    return true;
}

CTqMainWindowLayout* tqMainWindowLayout(int slot)
{
    if (s_pLayout)
        return s_pLayout;
    CTqUIImpl* pUI = GetTqUIImpl();
    return pUI ? pUI->GetMainWindowLayout(slot) : nullptr;
}

void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout)
{
    s_pLayout = pLayout;
}
