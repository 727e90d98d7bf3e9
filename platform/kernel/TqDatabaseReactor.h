#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbDatabaseReactor.h>

class OdDbDatabase;

// Told about changes of a program's drawing database. Besides the kit's
// generic pair (headerSysVarWillChange, headerSysVarChanged: database and
// name), one pair per per-drawing and taken-over variable that takes only
// the database, generated from the variable table
// (headerSysVar_CIRCLERAD_WillChange, headerSysVar_CIRCLERAD_Changed ...).
// Every notification does nothing by default.
class TQ_EXPORT CTqDatabaseReactor : public OdDbDatabaseReactor
{
    ODRX_DECLARE_MEMBERS(CTqDatabaseReactor);

public:
    // The type of every per-variable member, for callers that pick the
    // pair of one variable.
    using VariableNotification = void (CTqDatabaseReactor::*)(const OdDbDatabase* pDb);

#define TQ_DATABASE_REACTOR(id, NAME, ...)                                   \
    virtual void headerSysVar_##NAME##_WillChange(const OdDbDatabase* pDb); \
    virtual void headerSysVar_##NAME##_Changed(const OdDbDatabase* pDb);
#define TQ_SYSVAR_drawing TQ_DATABASE_REACTOR
#define TQ_SYSVAR_quasi TQ_DATABASE_REACTOR
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_REACTOR
};

using CTqDatabaseReactorPtr = OdSmartPtr<CTqDatabaseReactor>;
