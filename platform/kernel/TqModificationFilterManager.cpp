#include "TqModificationFilterManager.h"

namespace {

CTqModificationFilterManager* s_pManager = nullptr;

} // namespace

CTqModificationFilterManager::~CTqModificationFilterManager() = default;

CTqModificationFilterManager* CTqModificationFilterManager::GetManager()
{
    return s_pManager;
}

void CTqModificationFilterManager::SetManager(CTqModificationFilterManager* pManager)
{
    s_pManager = pManager;
}
