#pragma once

#include "sysvars/TqQuasiVariable.h"
#include "sysvars/TqVariable.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>

#include <kit/OdStaticRxObject.h>

#include <vector>

// The program's drawing database: the class of every database the kit makes
// for the program (the host services name it as the kit's database class).
// It holds one variable object per per-drawing variable and per variable
// taken over from the kit, generated from the variable table, with their
// typed accessors.
//
// A per-drawing getter returns the stored value and its setter stores; a
// taken-over variable reads and writes through the kit's functions where the
// kit has them, else the stored value. Reading and setting through the
// framework's generic steps (CTqVariableImpl::set_impl, get_impl) keeps the
// place where checks, events and undo of a change belong in one spot. The
// rest of the drawing (its document, file record and histories) comes with
// the documents.
class CTqDatabaseImpl : public CTqDatabase
{
    ODRX_DECLARE_MEMBERS(CTqDatabaseImpl);

public:
    // Every variable value is defined from the start; the per-drawing ones
    // then get their defaults for the unit system the kit reports.
    CTqDatabaseImpl();
    ~CTqDatabaseImpl() override;

#define TQ_DATABASE_ACCESSORS(id, NAME, text, code, type, ...) \
    type get##NAME() const override;                          \
    bool set##NAME(type value) override;
#define TQ_SYSVAR_drawing TQ_DATABASE_ACCESSORS
#define TQ_SYSVAR_quasi TQ_DATABASE_ACCESSORS
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_ACCESSORS

    // The input engine's quiet way to remember the last point picked:
    // stored at once, with no check, notice or undo record; setLASTPOINT is
    // the announced and recorded change of the same value.
    bool setLASTPOINTImpl(const OdGePoint3d& point);

    // Whether the drawing was made new rather than read from a file. Every
    // database is new until drawings are read from files.
    bool IsNewDrawing() const { return true; }

    // Replays the undo records of the program's own codes (class
    // OdDbDatabase, code 4096 and up); every other record goes to the kit.
    // A variable record puts its value back through the variable's typed
    // setter, which announces the change and records the value it replaces
    // for the opposite direction; the value is taken even where today's rule
    // would refuse it.
    void applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;

    // The kit's reactor list; a CTqDatabaseReactor also joins (or leaves)
    // the database's own list, which the variable changes walk.
    void addReactor(OdDbDatabaseReactor* pReactor) const override;
    void removeReactor(OdDbDatabaseReactor* pReactor) const override;
    // The CTqDatabaseReactor entries in the order they were added; not
    // owned, no reference held.
    const std::vector<CTqDatabaseReactor*>& TqReactors() const { return m_tqReactors; }

private:
    friend class CTqVariableImpl;

#define TQ_SYSVAR_drawing(id, NAME, text, code, type, ...) \
    OdStaticRxObject<CTqVariable<id, type>> m_##NAME;
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, ...) \
    OdStaticRxObject<CTqQuasiVariable<id, type>> m_##NAME;
#include <TqSysVarTable.inc>

    mutable std::vector<CTqDatabaseReactor*> m_tqReactors;
};

using CTqDatabaseImplPtr = OdSmartPtr<CTqDatabaseImpl>;
