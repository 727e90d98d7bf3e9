#pragma once

#include <kit/TqExport.h>

#include <functional>

// Opens the program's help. The help is a set of pages installed in the
// "Help" folder beside the application folder; a topic number opens that
// topic's page ("<topic>.html"), topic 0 the index.
namespace NTqHelpMacNative
{
// True when a help page was handed to the desktop's browser. bTopicOnly:
// a missing topic page is not replaced by the index.
TQ_EXPORT bool help_open_id(int topic, bool bTopicOnly);

// Who opens the pages; the desktop's browser when none is set. Tests put
// their own here. Returns the previous one.
using HelpOpener = std::function<bool(int topic, bool bTopicOnly)>;
TQ_EXPORT HelpOpener SetHelpOpener(HelpOpener opener);
} // namespace NTqHelpMacNative
