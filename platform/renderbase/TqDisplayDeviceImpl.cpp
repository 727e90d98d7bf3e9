#include "TqDisplayDeviceImpl.h"

#include <kernel/TqDeviceReactor.h>

#include <kit/OdRxObjectImpl.h>

#include <algorithm>

CTqDisplayDeviceImpl::CTqDisplayDeviceImpl(CTqDocument* pDocument) : m_pDocument(pDocument) {}

CTqDisplayDeviceImpl::~CTqDisplayDeviceImpl()
{
    ReleaseViews();
}

template <typename Notify>
void CTqDisplayDeviceImpl::Tell(Notify notify)
{
    // A copy: a reactor may leave while it is told.
    const std::vector<CTqDeviceReactor*> reactors = m_reactors;
    for (CTqDeviceReactor* pReactor : reactors) {
        if (HasReactor(pReactor))
            notify(pReactor);
    }
}

void CTqDisplayDeviceImpl::BindToContext(void* pContext)
{
    m_pContext = pContext;
    ++m_nBinds;
}

void CTqDisplayDeviceImpl::SetLayout(const OdDbObjectId& layoutId,
                                     const OdDbObjectId& viewportId)
{
    ReleaseViews();
    m_layoutId = layoutId;
    if (layoutId.isNull())
        return;
    OdGsViewPtr pView = OdRxObjectImpl<OdGsView>::createObject();
    OdGsClientViewInfo info;
    info.viewportId = static_cast<OdIntPtr>(m_views.size());
    info.viewportObjectId = viewportId;
    pView->setClientViewInfo(info);
    Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewCreated(pView.get()); });
    m_views.push_back(pView);
    m_pActiveView = pView.get();
    Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewAdded(pView.get()); });
}

void CTqDisplayDeviceImpl::Resize(int width, int height, bool bRedraw)
{
    m_size = QSize(std::max(width, 0), std::max(height, 0));
    if (bRedraw)
        Redraw();
}

bool CTqDisplayDeviceImpl::Redraw()
{
    if (!m_bUpdateEnabled)
        return false;
    Tell([](CTqDeviceReactor* pReactor) { pReactor->RedrawStarted(); });
    ++m_nRedraws;
    Tell([](CTqDeviceReactor* pReactor) { pReactor->RedrawFinished(); });
    return true;
}

void CTqDisplayDeviceImpl::ReleaseViews()
{
    m_layoutId = OdDbObjectId();
    while (!m_views.empty()) {
        // Off the list before anyone hears of it, so no reactor finds it.
        const OdGsViewPtr pView = m_views.back();
        m_views.pop_back();
        if (m_pActiveView == pView.get())
            m_pActiveView = m_views.empty() ? nullptr : m_views.back().get();
        Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewRemoved(pView.get()); });
        Tell([&](CTqDeviceReactor* pReactor) { pReactor->ViewDestroyed(pView.get()); });
    }
}

OdGsView* CTqDisplayDeviceImpl::GetView(int index) const
{
    if (index < 0 || index >= GetViewCount())
        return nullptr;
    return m_views[static_cast<size_t>(index)].get();
}

void CTqDisplayDeviceImpl::AddReactor(CTqDeviceReactor* pReactor)
{
    if (pReactor && !HasReactor(pReactor))
        m_reactors.push_back(pReactor);
}

void CTqDisplayDeviceImpl::RemoveReactor(CTqDeviceReactor* pReactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor),
                     m_reactors.end());
}

bool CTqDisplayDeviceImpl::HasReactor(const CTqDeviceReactor* pReactor) const
{
    return std::find(m_reactors.begin(), m_reactors.end(), pReactor) != m_reactors.end();
}
