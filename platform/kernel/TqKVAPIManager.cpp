#include "TqKVAPIManager.h"

namespace {

CTqKVAPIManager* s_pManager = nullptr;

} // namespace

CTqKVAPIManager::~CTqKVAPIManager() = default;

CTqKVAPIManager* GetTqKVAPIManager()
{
    return s_pManager;
}

void SetTqKVAPIManager(CTqKVAPIManager* pManager)
{
    s_pManager = pManager;
}
