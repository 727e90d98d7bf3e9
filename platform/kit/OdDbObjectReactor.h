#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

class OdDbObject;

// Told about the changes of the objects it is attached to
// (OdDbObject::addReactor). Every notification does nothing by default.
class TQ_EXPORT OdDbObjectReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbObjectReactor);

public:
    // Before a change of pObject.
    virtual void openedForModify(const OdDbObject* pObject);
    // After a change of pObject.
    virtual void modified(const OdDbObject* pObject);
    // pObject was erased (erasing true) or unerased.
    virtual void erased(const OdDbObject* pObject, bool erasing);
};

using OdDbObjectReactorPtr = OdSmartPtr<OdDbObjectReactor>;
