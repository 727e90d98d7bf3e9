#include "TqPreferencesOpenSave.h"

CTqPreferencesOpenSave::~CTqPreferencesOpenSave() = default;
