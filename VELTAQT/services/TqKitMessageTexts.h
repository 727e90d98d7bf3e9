#pragma once

#include <kit/TqExport.h>

#include <QString>

// The drawing kit's numbered messages: its result codes, the lines of its
// drawing check and recovery reports, and its progress texts. The kit fills
// the printf placeholders of a text (%ls, %d, %g ...) from its argument list
// in order, so each code's placeholders are fixed; a translation must keep
// them in kind and order.

// Codes 0 to kTqKitMessageCount - 1 may have a text.
constexpr unsigned int kTqKitMessageCount = 856;

// The English text of a code as the kit's arguments would be formatted into
// it without a translation, keywords in place. Empty for a code without a
// text, also for any code from kTqKitMessageCount on.
TQ_EXPORT QString TqKitMessageSourceText(unsigned int code);

// The text the kit's arguments are formatted into: translated in the context
// "CODASystemServices", with the untranslated keywords "ByBlock" and
// "ByLayer" filled into the Qt placeholders (%1, %2) of the rows built from
// them. A translation whose placeholders differ from the English text's is
// not used, so a faulty translation file cannot make the formatting read the
// kit's arguments wrongly. Safe on any thread.
QString TqKitMessageTemplate(unsigned int code);
