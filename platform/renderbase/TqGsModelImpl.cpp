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

void CTqGsModelImpl::SetEntitiesFlags(const std::vector<OdDbObjectId>& ids, OdUInt32 setFlags,
                                      OdUInt32 clearFlags)
{
    for (const OdDbObjectId& id : ids) {
        const auto found = m_entityFlags.find(id);
        const OdUInt32 word = found == m_entityFlags.end() ? 0u : found->second;
        const OdUInt32 changed = (word & ~clearFlags) | setFlags;
        if (changed != 0)
            m_entityFlags[id] = changed;
        else if (found != m_entityFlags.end())
            m_entityFlags.erase(found);
    }
}

OdUInt32 CTqGsModelImpl::GetEntityFlags(const OdDbObjectId& id) const
{
    const auto found = m_entityFlags.find(id);
    return found == m_entityFlags.end() ? 0u : found->second;
}
