#include "TqProfileManager.h"

CTqProfileManager::~CTqProfileManager() = default;
