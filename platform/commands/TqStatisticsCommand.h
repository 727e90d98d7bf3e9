#pragma once

#include "TqBuiltInCommand.h"

// "_STATISTICS" "_COUNTERS" "_SHOW": writes what the timing scopes counted
// (the timer manager's named timers) to the command line, one line per
// timer that completed a scope. Runs inside another command too, and
// without a drawing.
class CTqStatisticsCommand : public CTqBuiltInCommand
{
public:
    CTqStatisticsCommand();

    void execute(OdEdCommandContext* pCmdCtx) override;
};
