#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

// The extension interface's end of the kernel's notifications
// (TqNotifyExtensionInterface): what the program just did, for the
// interface's add-ons. Start-up registers it with the kernel.
TQ_EXPORT void TqApiTakeNotification(int code, const CTqString& text);
