#include "TqPreferencesDiscardDuplicatesSettings.h"

CTqPreferencesDiscardDuplicatesSettings::~CTqPreferencesDiscardDuplicatesSettings() = default;
