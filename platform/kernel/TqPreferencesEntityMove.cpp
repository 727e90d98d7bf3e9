#include "TqPreferencesEntityMove.h"

CTqPreferencesEntityMove::~CTqPreferencesEntityMove() = default;
