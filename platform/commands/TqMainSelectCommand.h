#pragma once

#include "TqDrawingCommand.h"

// "._MAINSELECT ": the idle cursor's click, sent as a command so scripts
// and history see it. It takes the click's point and picks there into the
// pickfirst set (the entity under the pickbox, or a window or crossing from
// empty space); the set outlives the command, which is what it is for.
class CTqMainSelectCommand : public CTqDrawingCommand
{
public:
    CTqMainSelectCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
