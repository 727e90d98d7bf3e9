#include "TqPreferencesAutoSplitDimensions.h"

CTqPreferencesAutoSplitDimensions::~CTqPreferencesAutoSplitDimensions() = default;
