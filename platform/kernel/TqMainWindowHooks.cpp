#include "TqMainWindowHooks.h"

namespace {

TqMainWindowListener s_mainWindowListener = nullptr;
TqStartupDrawingsFunction s_startupDrawings = nullptr;

} // namespace

void TqSetMainWindowListener(TqMainWindowListener listener)
{
    s_mainWindowListener = listener;
}

TqMainWindowListener TqGetMainWindowListener()
{
    return s_mainWindowListener;
}

void TqSetStartupDrawings(TqStartupDrawingsFunction function)
{
    s_startupDrawings = function;
}

TqStartupDrawingsFunction TqGetStartupDrawings()
{
    return s_startupDrawings;
}
