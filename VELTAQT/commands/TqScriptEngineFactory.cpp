#include "TqScriptEngineFactory.h"

#include "TqScriptEngineImpl.h"

std::unique_ptr<CTqScriptEngine> CreateTqScriptEngine(CTqDocument* pDocument)
{
    return std::make_unique<CTqScriptEngineImpl>(pDocument);
}
