#pragma once

#include "TqDrawingCommand.h"

// "_-INSERTBLOCK" path: inserts a drawing file as a block, as a dropped
// drawing asks. The file's model space becomes a new block named after the
// file's base name, and a reference to it is placed at the origin of the
// current space. A block of that name already in the drawing is inserted
// as it is. A file that cannot be read is refused, with the reader's
// reason, and the drawing stays as it was.
class CTqInsertBlockCommand : public CTqDrawingCommand
{
public:
    CTqInsertBlockCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
