#pragma once

#include "TqDrawingCommand.h"

// CIRCLE: by its centre and radius (or diameter), by the two ends of a
// diameter (2P) or through three points (3P). The radius asked for
// defaults to CIRCLERAD, which each circle drawn sets.
class CTqCircleCommand : public CTqDrawingCommand
{
public:
    CTqCircleCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
