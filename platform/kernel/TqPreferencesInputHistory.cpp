#include "TqPreferencesInputHistory.h"

CTqPreferencesInputHistory::~CTqPreferencesInputHistory() = default;
