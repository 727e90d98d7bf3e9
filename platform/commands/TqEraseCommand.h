#pragma once

#include "TqDrawingCommand.h"

// ERASE: erases the selected entities; those on a locked layer stay.
class CTqEraseCommand : public CTqDrawingCommand
{
public:
    CTqEraseCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
