#include "TqPreferencesOutput.h"

CTqPreferencesOutput::~CTqPreferencesOutput() = default;
