#include "TqPreferencesLayerStateManager.h"

CTqPreferencesLayerStateManager::~CTqPreferencesLayerStateManager() = default;
