#include "TqPreferences.h"

CTqPreferences::~CTqPreferences() = default;
