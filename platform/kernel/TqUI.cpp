#include "TqUI.h"

#include "TqUIGroup.h"
#include "TqUIReactor.h"

#include <QCoreApplication>

#include <algorithm>

CTqUI::~CTqUI() = default;

CTqUIGroup* CTqUI::GetGroup(const CTqString& name) const
{
    for (CTqUIGroup* pGroup : GetUIGroups()) {
        if (pGroup->GetName() == name)
            return pGroup;
    }
    return nullptr;
}

void CTqUI::AddReactor(CTqUIReactor* pReactor)
{
    if (pReactor && std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
        m_reactors.push_back(pReactor);
}

void CTqUI::RemoveReactor(CTqUIReactor* pReactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor), m_reactors.end());
}

// The observers are told from a copy: one may leave while it is told.
void CTqUI::Fire_OnToolbarVisibilityChnaged(CTqUIToolbarItem* pItem, bool bVisible)
{
    const std::vector<CTqUIReactor*> reactors = m_reactors;
    for (CTqUIReactor* pReactor : reactors)
        pReactor->OnToolbarVisibilityChanged(pItem, bVisible);
}

void CTqUI::Fire_OnToolbarWidgetCreated(CTqUIToolbarItem* pItem, QToolBar* pToolBar)
{
    const std::vector<CTqUIReactor*> reactors = m_reactors;
    for (CTqUIReactor* pReactor : reactors)
        pReactor->OnToolbarWidgetCreated(pItem, pToolBar);
}

bool CTqUI::ProcessMouseClick(int /*button*/, int /*modifiers*/)
{
    return false;
}

bool CTqUI::ProcessDoubleClick(const CTqHitTestInfoImpl& /*hitTest*/)
{
    return false;
}

bool CTqUI::AddKeywords(QList<QAction*>& /*actions*/, bool /*bForToolbar*/)
{
    return false;
}

bool CTqUI::DisplayContextMenu()
{
    return false;
}

void CTqUI::CheckEvents(bool bInput, bool /*bPaint*/, bool /*bTimers*/, bool /*bPosted*/)
{
    // Qt lets paints, timers and posted events through together; only the
    // user's input can be held back.
    QCoreApplication::processEvents(bInput ? QEventLoop::AllEvents
                                           : QEventLoop::ExcludeUserInputEvents);
}

namespace {

CTqUI* s_pUI = nullptr;

} // namespace

CTqUI* GetTqUI()
{
    return s_pUI;
}

void SetTqUI(CTqUI* pUI)
{
    s_pUI = pUI;
}
