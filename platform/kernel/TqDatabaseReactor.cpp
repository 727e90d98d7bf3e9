#include "TqDatabaseReactor.h"

#include <kit/OdRxClassMacros.h>

ODRX_NO_CONS_DEFINE_MEMBERS(CTqDatabaseReactor, OdDbDatabaseReactor)

#define TQ_DATABASE_REACTOR(id, NAME, ...)                                        \
    void CTqDatabaseReactor::headerSysVar_##NAME##_WillChange(const OdDbDatabase*) \
    {                                                                             \
    }                                                                             \
    void CTqDatabaseReactor::headerSysVar_##NAME##_Changed(const OdDbDatabase*)    \
    {                                                                             \
    }
#define TQ_SYSVAR_drawing TQ_DATABASE_REACTOR
#define TQ_SYSVAR_quasi TQ_DATABASE_REACTOR
#include <TqSysVarTable.inc>
