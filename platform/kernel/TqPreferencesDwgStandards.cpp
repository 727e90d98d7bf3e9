#include "TqPreferencesDwgStandards.h"

CTqPreferencesDwgStandards::~CTqPreferencesDwgStandards() = default;
