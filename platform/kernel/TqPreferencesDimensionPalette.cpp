#include "TqPreferencesDimensionPalette.h"

CTqPreferencesDimensionPalette::~CTqPreferencesDimensionPalette() = default;
