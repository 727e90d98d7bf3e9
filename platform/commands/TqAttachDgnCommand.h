#pragma once

#include "TqDrawingCommand.h"

// "_-ATTACHDGN" path: DGN underlays are not supported. The command takes
// its path, so that the answer does not run on as a command of its own,
// and refuses it; the drawing stays as it was.
class CTqAttachDgnCommand : public CTqDrawingCommand
{
public:
    CTqAttachDgnCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
