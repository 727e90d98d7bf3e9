#include "TqPreferencesAdvancedAttEdit.h"

CTqPreferencesAdvancedAttEdit::~CTqPreferencesAdvancedAttEdit() = default;
