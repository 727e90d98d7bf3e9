#include "TqPreferencesSelection.h"

CTqPreferencesSelection::~CTqPreferencesSelection() = default;
