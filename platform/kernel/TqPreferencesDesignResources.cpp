#include "TqPreferencesDesignResources.h"

CTqPreferencesDesignResources::~CTqPreferencesDesignResources() = default;
