#pragma once

#include "TqDrawingCommand.h"

// ID: asks for a point and writes its coordinates in the drawing's units.
// The point becomes the last point, as every point given does.
class CTqIdCommand : public CTqDrawingCommand
{
public:
    CTqIdCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
