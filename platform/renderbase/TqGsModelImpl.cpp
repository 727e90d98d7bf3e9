#include "TqGsModelImpl.h"

std::unique_ptr<CTqGsModelImpl> CTqGsModelImpl::CreateModel(OdDbDatabase* pDb)
{
    return std::unique_ptr<CTqGsModelImpl>(new CTqGsModelImpl(pDb));
}

void CTqGsModelImpl::Clear(OdDbDatabase* pDb)
{
    if (pDb == m_pDb)
        ++m_nClears;
}

void CTqGsModelImpl::ApplyFIELDDISPLAYChanges(OdGsView* pView)
{
    ++m_nFieldDisplayChanges;
    m_pLastFieldDisplayView = pView;
}

void CTqGsModelImpl::LayoutSwitched(int, int)
{
    ++m_nLayoutSwitches;
}

void CTqGsModelImpl::ViewAdded(OdGsView*)
{
    ++m_nViews;
}

void CTqGsModelImpl::ViewRemoved(OdGsView*)
{
    if (m_nViews > 0)
        --m_nViews;
}
