#include "TqPreferencesSystem.h"

CTqPreferencesSystem::~CTqPreferencesSystem() = default;
