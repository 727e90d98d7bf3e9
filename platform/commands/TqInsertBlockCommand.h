#pragma once

#include "TqDrawingCommand.h"

#include <QString>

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

    // The command's work with a path and an insertion point of the
    // caller's: what a drop of geometry places goes in the same way.
    // Throws OdError, with the reason written to pIO, when the file cannot
    // be inserted; the drawing stays as it was then.
    static void InsertDrawing(OdDbUserIO* pIO, OdDbDatabase* pDb, const QString& path,
                              const OdGePoint3d& position);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
