#include "TqScriptEngine.h"

#include "TqString.h"

#include <utility>

namespace {

TqScriptEndListener& scriptEndListener()
{
    static TqScriptEndListener s_listener;
    return s_listener;
}

} // namespace

CTqScriptEngine::~CTqScriptEngine() = default;

void TqSetScriptEndListener(TqScriptEndListener listener)
{
    scriptEndListener() = std::move(listener);
}

void TqNotifyScriptEnd(TqScriptEnd end, const CTqString& at)
{
    // A copy: the listener may end the program and clear itself.
    const TqScriptEndListener listener = scriptEndListener();
    if (listener)
        listener(end, at);
}
