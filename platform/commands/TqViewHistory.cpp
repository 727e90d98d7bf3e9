#include "TqViewHistory.h"

#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdRxObjectImpl.h>

OdSmartPtr<CTqViewHistory> CTqViewHistory::Of(OdDbViewportTableRecord* pRecord, bool bCreate)
{
    for (OdDbObjectReactor* pReactor : pRecord->reactors()) {
        if (auto* pHistory = dynamic_cast<CTqViewHistory*>(pReactor))
            return OdSmartPtr<CTqViewHistory>(pHistory);
    }
    if (!bCreate)
        return OdSmartPtr<CTqViewHistory>();
    const OdSmartPtr<CTqViewHistory> pHistory = OdRxObjectImpl<CTqViewHistory>::createObject();
    pRecord->addReactor(pHistory.get());
    return pHistory;
}

void CTqViewHistory::Push(const View& view)
{
    m_views.push_back(view);
    while (m_views.size() > kMaxViews)
        m_views.pop_front();
}

bool CTqViewHistory::Pop(View& view)
{
    if (m_views.empty())
        return false;
    view = m_views.back();
    m_views.pop_back();
    return true;
}
