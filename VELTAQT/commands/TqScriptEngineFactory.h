#pragma once

#include <kit/TqExport.h>

#include <memory>

class CTqDocument;
class CTqScriptEngine;

// The script engine of pDocument; the document owns it through the
// kernel's interface.
TQ_EXPORT std::unique_ptr<CTqScriptEngine> CreateTqScriptEngine(CTqDocument* pDocument);
