#pragma once

#include "TqDrawingCommand.h"

// "_REGEN": regenerates the drawing's views from the drawing. It measures
// the extents of the entities again (EXTMIN, EXTMAX), then asks every view
// of the drawing to build again what it shows (OdDbDatabase::requestRegen):
// each drops what it kept of the entities and measures them again, and a
// view still framing the extents it was fitted to when made, the user not
// having zoomed or panned it since, is fitted to the new extents. Nothing of
// the drawing changes.
class CTqRegenCommand : public CTqDrawingCommand
{
public:
    CTqRegenCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
