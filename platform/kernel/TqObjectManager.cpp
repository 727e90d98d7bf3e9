#include "TqObjectManager.h"

#include "TqSystemServices.h"

CTqObjectManager::CTqObjectManager() = default;
CTqObjectManager::~CTqObjectManager() = default;

CTqObjectManager* CTqObjectManager::GetObjectManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetObjectManager() : nullptr;
}

void CTqObjectManager::ResetObj(const OdRxObject* pObject, const OdDbObjectId& id, int /*kind*/, bool bAllIds)
{
    if (bAllIds)
        m_cache.Reset(pObject);
    else
        m_cache.Remove(pObject, id);
}
