#pragma once

#include <kernel/TqString.h>

// Tells the extension interface's add-ons what the program just did:
// code 10 a command starts (text: its global name), 11 it ended (text: the
// result code), 1 a new drawing, 2 a document made for an open, 3 a
// drawing read (text: the file name). Nobody hears it before the extension
// interface is loaded.
void TqNotifyExtensionInterface(int code, const CTqString& text);
