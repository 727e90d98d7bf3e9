#include "TqPreferencesPackAndGo.h"

CTqPreferencesPackAndGo::~CTqPreferencesPackAndGo() = default;
