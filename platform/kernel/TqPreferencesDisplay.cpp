#include "TqPreferencesDisplay.h"

CTqPreferencesDisplay::~CTqPreferencesDisplay() = default;
