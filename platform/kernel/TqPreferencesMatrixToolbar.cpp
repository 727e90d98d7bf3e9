#include "TqPreferencesMatrixToolbar.h"

CTqPreferencesMatrixToolbar::~CTqPreferencesMatrixToolbar() = default;
