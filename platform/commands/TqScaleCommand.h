#pragma once

#include "TqDrawingCommand.h"

// SCALE: scales the selected entities about a base point by a factor above
// zero, given or shown by a point (its distance from the base point), or
// by a reference length and the new length it should have; the input
// refuses a factor or length of zero or below and asks again. Entities on
// locked layers, and kinds the kit cannot scale, stay as they are.
class CTqScaleCommand : public CTqDrawingCommand
{
public:
    CTqScaleCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
