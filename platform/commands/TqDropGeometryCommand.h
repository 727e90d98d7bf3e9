#pragma once

#include "TqDrawingCommand.h"

// "._DROPGEOMETRY" path point action token: places geometry dragged out of
// one of this program's views and dropped on a drawing. The drop sends it,
// with the drag's file, the point under the cursor, MOVE, COPY or LINK,
// and the token under which it registered the drag's data
// (CTqDropGeometryData). Only a live token is taken, and only with the file
// its data names: anything else (typed, made up, or of a drag that has
// ended) is refused with a message and the drawing stays as it was. The
// dragged drawing is inserted as a block at the point, as "_-INSERTBLOCK"
// inserts a file; for MOVE, taking the geometry out of its source is the
// drag source's work, not this command's.
class CTqDropGeometryCommand : public CTqDrawingCommand
{
public:
    CTqDropGeometryCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
