#include "TqPreferencesDynamicInputs.h"

CTqPreferencesDynamicInputs::~CTqPreferencesDynamicInputs() = default;
