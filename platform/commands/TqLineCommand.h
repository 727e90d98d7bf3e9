#pragma once

#include "TqDrawingCommand.h"

// LINE: a first point, then next points, each making one line from the
// point before it. Undo takes the last line back, Close (from the third
// point on) draws the line back to the first point and ends; Enter ends.
class CTqLineCommand : public CTqDrawingCommand
{
public:
    CTqLineCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
