#pragma once

#include "TqExport.h"

#include "OdRxIterator.h"
#include "OdRxObject.h"

class OdStreamBuf;
class OdDbUndoController;
using OdDbUndoControllerPtr = OdSmartPtr<OdDbUndoController>;

// The host's store of a database's finished undo steps, last in, first out.
// The kit hands each step over as bytes with an options value it alone
// interprets, and asks for the newest one back on undo.
class TQ_EXPORT OdDbUndoController : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbUndoController);

public:
    // Stores size bytes of pStream from its current position as the newest
    // step.
    virtual void pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options) = 0;
    virtual bool hasData() const = 0;
    // Writes the newest step's bytes into pStream, forgets the step and
    // returns its options; OdError(eEndOfFile) when there is none.
    virtual OdUInt32 popData(OdStreamBuf* pStream) = 0;
    // Walks the steps held, newest first, as OdDbUndoControllerRecord
    // objects; null when the controller offers no such walk.
    virtual OdRxIteratorPtr newRecordStackIterator() const = 0;
    virtual void clearData() = 0;
};
