#pragma once

#include "TqDrawingCommand.h"

// ROTATE: turns the selected entities about a base point, in the XY plane,
// by an angle given or shown by a point (measured from the base point), or
// by a reference angle and the new angle it should have. Entities on
// locked layers, and kinds the kit cannot turn, stay as they are.
class CTqRotateCommand : public CTqDrawingCommand
{
public:
    CTqRotateCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
