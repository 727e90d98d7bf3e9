#pragma once

#include "TqDrawingCommand.h"

// "'._PAN_INTERNAL": the middle-button pan as a transparent step of the
// command history. The view follows the mouse by itself from the press
// that sent it until the button comes up; the command asks nothing, so a
// request it interrupts goes on.
class CTqPanInternalCommand : public CTqDrawingCommand
{
public:
    CTqPanInternalCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
