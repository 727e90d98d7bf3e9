#include "TqKVAPIManager.h"

CTqKVAPIManager::~CTqKVAPIManager() = default;

CTqKVAPIManager* GetTqKVAPIManager()
{
    return nullptr;
}
