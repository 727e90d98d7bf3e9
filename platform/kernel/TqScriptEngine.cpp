#include "TqScriptEngine.h"

CTqScriptEngine::~CTqScriptEngine() = default;
