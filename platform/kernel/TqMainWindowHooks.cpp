#include "TqMainWindowHooks.h"

namespace {

TqStartupDrawingsFunction s_startupDrawings = nullptr;

} // namespace

void TqSetStartupDrawings(TqStartupDrawingsFunction function)
{
    s_startupDrawings = function;
}

TqStartupDrawingsFunction TqGetStartupDrawings()
{
    return s_startupDrawings;
}
