#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbObject;

// Told about changes of one database (OdDbDatabase::addReactor). Every
// notification does nothing by default. Reactors are called in the order
// they were added; a reactor's exception passes to whoever made the change.
class TQ_EXPORT OdDbDatabaseReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbDatabaseReactor);

public:
    // A header variable of pDb, by its name, before and after a change.
    virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name);
    virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name);

    // pObject was added to pDb (addOdDbObject); its addition was undone
    // (the object is erased then: unappended) or redone (reappended).
    virtual void objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject);
    virtual void objectUnAppended(const OdDbDatabase* pDb, const OdDbObject* pObject);
    virtual void objectReAppended(const OdDbDatabase* pDb, const OdDbObject* pObject);
    // Before and after a change of pObject.
    virtual void objectOpenedForModify(const OdDbDatabase* pDb, const OdDbObject* pObject);
    virtual void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject);
    // pObject was erased (erasing true) or unerased.
    virtual void objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool erasing);
    // Every view of pDb is to build what it shows of it again from the
    // drawing as it is (OdDbDatabase::requestRegen): nothing of the drawing
    // changed.
    virtual void regenRequested(const OdDbDatabase* pDb);
};

using OdDbDatabaseReactorPtr = OdSmartPtr<OdDbDatabaseReactor>;
