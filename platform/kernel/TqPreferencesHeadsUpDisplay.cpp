#include "TqPreferencesHeadsUpDisplay.h"

CTqPreferencesHeadsUpDisplay::~CTqPreferencesHeadsUpDisplay() = default;
