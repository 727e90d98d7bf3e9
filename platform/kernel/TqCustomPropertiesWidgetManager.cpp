#include "TqCustomPropertiesWidgetManager.h"

#include <atomic>

namespace {

std::atomic<CTqCustomPropertiesWidgetManager*> s_pManager{nullptr};

} // namespace

CTqCustomPropertiesWidgetManager::~CTqCustomPropertiesWidgetManager() = default;

void SetCustomPropertiesWidgetManager(CTqCustomPropertiesWidgetManager* pManager)
{
    s_pManager = pManager;
}

CTqCustomPropertiesWidgetManager* GetCustomPropertiesWidgetManager()
{
    return s_pManager;
}
