#include "TqPreferencesEnterpoint.h"

CTqPreferencesEnterpoint::~CTqPreferencesEnterpoint() = default;
