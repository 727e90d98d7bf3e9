#include "TqPreferencesLayerPallete.h"

CTqPreferencesLayerPallete::~CTqPreferencesLayerPallete() = default;
