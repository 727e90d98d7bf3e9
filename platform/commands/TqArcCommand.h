#pragma once

#include "TqDrawingCommand.h"

// ARC through three points: it starts at the first, passes the second and
// ends at the third.
class CTqArcCommand : public CTqDrawingCommand
{
public:
    CTqArcCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
