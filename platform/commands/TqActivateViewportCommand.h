#pragma once

#include "TqDrawingCommand.h"

// "_ACTIVATEVIEWPORT" n: makes viewport n current (CVPORT), as a double
// click into another viewport asks.
class CTqActivateViewportCommand : public CTqDrawingCommand
{
public:
    CTqActivateViewportCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
