#include "TqPreferencesDrafting.h"

CTqPreferencesDrafting::~CTqPreferencesDrafting() = default;
