#include "TqPreferencesDimensionMove.h"

CTqPreferencesDimensionMove::~CTqPreferencesDimensionMove() = default;
