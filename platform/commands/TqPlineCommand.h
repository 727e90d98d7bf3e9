#pragma once

#include "TqDrawingCommand.h"

// PLINE: one lightweight polyline through the points given, PLINEWID
// wide. Undo takes the last vertex back, Close (from the third point on)
// closes it and ends; Enter ends. Fewer than two points draw nothing.
class CTqPlineCommand : public CTqDrawingCommand
{
public:
    CTqPlineCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
