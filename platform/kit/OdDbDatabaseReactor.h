#pragma once

#include "OdRxObject.h"
#include "OdString.h"

class OdDbDatabase;

// Told about changes of one database (OdDbDatabase::addReactor). Every
// notification does nothing by default. Reactors are called in the order
// they were added; a reactor's exception passes to whoever made the change.
class OdDbDatabaseReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbDatabaseReactor);

public:
    // A header variable of pDb, by its name, before and after a change.
    virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name);
    virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name);
};

using OdDbDatabaseReactorPtr = OdSmartPtr<OdDbDatabaseReactor>;
