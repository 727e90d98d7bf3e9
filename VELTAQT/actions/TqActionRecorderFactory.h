#pragma once

#include <kit/TqExport.h>

#include <memory>

class CTqActionRecorder;
class CTqDocument;

// The action recorder of pDocument, which knows its document from the
// start; the document owns it through the kernel's interface.
TQ_EXPORT std::unique_ptr<CTqActionRecorder> CreateTqActionRecorder(CTqDocument* pDocument);
