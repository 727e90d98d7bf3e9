#pragma once

#include <kit/TqExport.h>

class CTqDocument;

// The start-up every drawing runs once the command that initialised its
// document has ended. The program registers it when its commands start and
// takes it away when they stop; the command parser runs it, so the kernel
// and the command modules need not know who does the work.
using TqDocumentStartupFunction = void (*)(CTqDocument* pDocument);

// null: no start-up runs.
TQ_EXPORT void TqSetDocumentStartup(TqDocumentStartupFunction function);
TQ_EXPORT TqDocumentStartupFunction TqGetDocumentStartup();
