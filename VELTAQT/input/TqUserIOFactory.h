#pragma once

#include <kit/TqExport.h>

#include <memory>

class CTqDocument;
class CTqUserIO;
class CTqUserIOImpl;

// The input engine of pDocument. The document owns it through the kernel's
// interface; code that needs the engine's own class reads it back through
// the document (CTqCommandDocument::GetTqUserIOImpl), which answers with
// TqUserIOImplOf.
TQ_EXPORT std::unique_ptr<CTqUserIO> CreateTqUserIO(CTqDocument* pDocument);
// The input side's class of an engine that CreateTqUserIO made; null for
// null.
TQ_EXPORT CTqUserIOImpl* TqUserIOImplOf(CTqUserIO* pUserIO);
