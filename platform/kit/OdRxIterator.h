#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

class OdRxIterator;
using OdRxIteratorPtr = OdSmartPtr<OdRxIterator>;

// Walks a sequence of run-time objects:
//   for (OdRxIteratorPtr it = ...; !it->done(); it->next()) use(it->object());
class TQ_EXPORT OdRxIterator : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxIterator);

public:
    virtual bool done() const = 0;
    // Moves to the next entry; false once the end is passed.
    virtual bool next() = 0;
    // The current entry; null when done.
    virtual OdRxObjectPtr object() const = 0;
};
