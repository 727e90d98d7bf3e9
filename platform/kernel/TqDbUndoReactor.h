#pragma once

#include <kit/TqExport.h>

class OdDbDatabase;
class OdDbDwgFiler;

// Told around the kit's writing of undo and redo data for a database.
class TQ_EXPORT CTqDbUndoReactor
{
public:
    virtual ~CTqDbUndoReactor() = default;

    // Each does nothing unless a reactor needs to hear of it.
    virtual void undoWriteStarted(OdDbDatabase* /*pDatabase*/, OdDbDwgFiler* /*pFiler*/) {}
    virtual void undoWriteFinished(OdDbDatabase* /*pDatabase*/, OdDbDwgFiler* /*pFiler*/) {}
    virtual void redoWriteStarted(OdDbDatabase* /*pDatabase*/, OdDbDwgFiler* /*pFiler*/) {}
    virtual void redoWriteFinished(OdDbDatabase* /*pDatabase*/, OdDbDwgFiler* /*pFiler*/) {}
};
