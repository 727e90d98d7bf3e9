#pragma once

class OdDbDatabase;
class OdDbDwgFiler;

// Told around the kit's writing of undo and redo data for a database.
class CTqDbUndoReactor
{
public:
    virtual ~CTqDbUndoReactor() = default;

    virtual void undoWriteStarted(OdDbDatabase* pDatabase, OdDbDwgFiler* pFiler) = 0;
    virtual void undoWriteFinished(OdDbDatabase* pDatabase, OdDbDwgFiler* pFiler) = 0;
    virtual void redoWriteStarted(OdDbDatabase* pDatabase, OdDbDwgFiler* pFiler) = 0;
    virtual void redoWriteFinished(OdDbDatabase* pDatabase, OdDbDwgFiler* pFiler) = 0;
};
