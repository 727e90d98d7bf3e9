#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// Tells the extension interface's add-ons what the program just did:
// code 10 a command starts (text: its global name), 11 it ended (text: the
// result code), 1 a new drawing, 2 a document made for an open, 3 a
// drawing read (text: the file name). The extension interface registers
// the receiver; nobody hears a notification before it does.
TQ_EXPORT void TqNotifyExtensionInterface(int code, const CTqString& text);

// The receiver of the notifications; null unregisters.
using TqExtensionNotifyReceiver = void (*)(int code, const CTqString& text);
TQ_EXPORT void SetTqExtensionNotifyReceiver(TqExtensionNotifyReceiver receiver);
TQ_EXPORT TqExtensionNotifyReceiver GetTqExtensionNotifyReceiver();
