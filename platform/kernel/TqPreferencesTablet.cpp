#include "TqPreferencesTablet.h"

CTqPreferencesTablet::~CTqPreferencesTablet() = default;
