#include "TqMainWindowLayout.h"

#include "app/TqApplication.h"
#include "mainwindow/TqDockWidgetImpl.h"
#include "mainwindow/TqMainWindowImpl.h"

#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

CTqMainWindowLayout* s_pLayout = nullptr;

} // namespace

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

void CTqMainWindowLayout::setDockWidgetData(const CTqString& name, const DockWidgetData& data)
{
    m_docks[name.toQString().toLower()] = data;
}

bool CTqMainWindowLayout::applyTo(QMainWindow* pWindow, int mode, CTqDockWidgetImpl* pDock)
{
    if (!(mode & kDocks))
        return true;
    CTqMainWindowImpl* pMainWindow = qobject_cast<CTqMainWindowImpl*>(pWindow);
    if (!pMainWindow)
        pMainWindow = CTqApplication::GetMainFrameImpl();
    if (!pMainWindow)
        return true;

    std::vector<CTqDockWidgetImpl*> docks = pMainWindow->GetDockWidgetList();
    const auto tabIndex = [this](CTqDockWidgetImpl* pCandidate) {
        const DockWidgetData* pData = dockWidgetData(pCandidate->GetObjectName());
        return pData && pData->docktabindex != -1 ? pData->docktabindex : INT_MAX;
    };
    std::stable_sort(docks.begin(), docks.end(),
                     [&](CTqDockWidgetImpl* pLeft, CTqDockWidgetImpl* pRight) {
                         return tabIndex(pLeft) < tabIndex(pRight);
                     });

    // One per area: a later dock of the same area replaces an earlier one.
    std::map<int, CTqDockWidgetImpl*> onTop;
    std::map<int, CTqDockWidgetImpl*> forced;
    for (CTqDockWidgetImpl* pCandidate : docks) {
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

CTqMainWindowLayout* tqMainWindowLayout()
{
    return s_pLayout;
}

void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout)
{
    s_pLayout = pLayout;
}
