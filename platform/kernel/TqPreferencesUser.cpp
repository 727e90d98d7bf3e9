#include "TqPreferencesUser.h"

CTqPreferencesUser::~CTqPreferencesUser() = default;
