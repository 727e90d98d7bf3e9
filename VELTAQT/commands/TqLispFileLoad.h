#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

class CTqDocument;

// Loads the LISP file into the document's LISP engine, its name handed over
// as a LISP string, so a name holding a quote loads that file and runs
// nothing of its own. False when the document has no engine or the engine
// reported an error (a missing file, an error inside the file).
TQ_EXPORT bool TqLoadLispFile(CTqDocument* pDocument, const CTqString& fileName);
