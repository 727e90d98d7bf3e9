#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

class OdDbUndoControllerRecord;
using OdDbUndoControllerRecordPtr = OdSmartPtr<OdDbUndoControllerRecord>;

// One undo step as an undo controller's record stack shows it: the options
// value the kit stored with the step.
class TQ_EXPORT OdDbUndoControllerRecord : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbUndoControllerRecord);

public:
    virtual OdUInt32 options() const = 0;
};
