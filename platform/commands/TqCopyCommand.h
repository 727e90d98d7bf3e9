#pragma once

#include "TqDrawingCommand.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbEntity.h>

#include <cstddef>
#include <vector>

// COPY: copies the selected entities by a base point and second points,
// one copy a point until Enter (or Exit), or once by a displacement. Each
// copy keeps its source's properties and goes where the source is (its
// block). COPYMODE says whether a second point ends the command (1,
// Single) or more may follow (0, Multiple, the default); the mOde option
// changes it. Undo takes back the copies of the last point.
//
// A copy costs the same however many were made before it, and the command
// keeps no more than the copies' ids: a script may copy to a hundred
// thousand points.
class CTqCopyCommand : public CTqDrawingCommand
{
public:
    CTqCopyCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;

private:
    // The entities copied, each opened once, with the block it lies in.
    struct Source
    {
        OdDbEntityPtr pEntity;
        OdDbBlockTableRecordPtr pOwner;
    };

    // The copies made so far, for Undo: their ids one after another, and
    // where the copies of each point begin.
    struct Copies
    {
        std::vector<OdDbObjectId> ids;
        std::vector<std::size_t> starts;
    };

    // Adds one copy of every source moved by offset; returns how many
    // could not be copied there.
    static int CopyOnce(const std::vector<Source>& sources, const OdGeVector3d& offset,
                        Copies& copies);
    // Erases the copies of the last point; false when there are none.
    static bool UndoLast(Copies& copies);
    // Asks for Single or Multiple and keeps the answer in COPYMODE.
    static void AskMode(OdDbUserIO* pIO, OdDbDatabase* pDb);
    static bool IsMultiple(OdDbDatabase* pDb);
    static void ReportUncopied(OdDbUserIO* pIO, int count);
};
