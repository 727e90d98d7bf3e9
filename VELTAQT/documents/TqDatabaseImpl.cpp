#include "TqDatabaseImpl.h"

#include "sysvars/TqDictionaryVariables.h"
#include "sysvars/TqVariableImpl.h"
#include "sysvars/TqVariableRules.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqResBufVariant.h>

#include <kit/OdDbDwgFiler.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdRxClassMacros.h>

#include <algorithm>
#include <utility>

ODRX_DEFINE_MEMBERS(CTqDatabaseImpl, CTqDatabase)

CTqDatabaseImpl::CTqDatabaseImpl()
{
    CTqVariableImpl::SetVariablesDefault(this);
}

CTqDatabaseImpl::~CTqDatabaseImpl() = default;

// The wide literal of a variable's name.
#define TQ_WIDE_NAME(text) L"" text

// A setter computes whether the value is valid by the variable's rule and
// hands it, with the variable's pair of database-reactor notifications, to
// the framework's generic change; false means refused.
#define TQ_DATABASE_SETTER(NAME, text, type, rule)                                         \
    bool CTqDatabaseImpl::set##NAME(type value)                                             \
    {                                                                                       \
        const bool bValid = CTqVariableRules::Accepts(value, rule);                         \
        return CTqVariableImpl::set_impl(m_##NAME, std::move(value), this, TQ_WIDE_NAME(text), \
                                         bValid,                                            \
                                         &CTqDatabaseReactor::headerSysVar_##NAME##_WillChange, \
                                         &CTqDatabaseReactor::headerSysVar_##NAME##_Changed);   \
    }
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, readOnly, family, metricDefault,      \
                          imperialDefault, rule, persistence, converter, special, owner)     \
    TQ_DRAWING_ACCESSORS_##owner(NAME, text, type, (rule))
#define TQ_DRAWING_ACCESSORS_none(NAME, text, type, rule) \
    type CTqDatabaseImpl::get##NAME() const               \
    {                                                     \
        return m_##NAME.m_value;                          \
    }                                                     \
    TQ_DATABASE_SETTER(NAME, text, type, rule)
// Command and document state: read and set plainly until the document's
// command state exists to compute them from.
#define TQ_DRAWING_ACCESSORS_state TQ_DRAWING_ACCESSORS_none
// Kept in the drawing's own dictionaries; the stored value is the default.
#define TQ_DRAWING_ACCESSORS_dictionary(NAME, text, type, rule)                          \
    type CTqDatabaseImpl::get##NAME() const                                               \
    {                                                                                     \
        return CTqDictionaryVariables::Get(this, TQ_WIDE_NAME(text), m_##NAME.m_value);   \
    }                                                                                     \
    bool CTqDatabaseImpl::set##NAME(type value)                                           \
    {                                                                                     \
        const bool bValid = CTqVariableRules::Accepts(value, rule);                       \
        return CTqDictionaryVariables::Set(this, TQ_WIDE_NAME(text), value, bValid);      \
    }
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, readOnly, family, metricDefault, \
                        imperialDefault, rule, ...)                                   \
    type CTqDatabaseImpl::get##NAME() const                                           \
    {                                                                                 \
        return CTqVariableImpl::get_impl(m_##NAME, this);                             \
    }                                                                                 \
    TQ_DATABASE_SETTER(NAME, text, type, (rule))
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_SETTER
#undef TQ_DRAWING_ACCESSORS_none
#undef TQ_DRAWING_ACCESSORS_state
#undef TQ_DRAWING_ACCESSORS_dictionary

namespace {

// The first record code of the program's own; the kit's records of the
// database use the codes below.
constexpr OdInt16 kFirstProgramCode = 4096;

// A recorded value, read the way it was written.
template <typename T>
T ReadValue(OdDbDwgFiler* pFiler)
{
    CTqResBufVariant value(0);
    value.Read(pFiler);
    return value.operator T();
}

} // namespace

void CTqDatabaseImpl::applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
    const OdUInt64 position = pFiler->tell();
    const OdInt16 code = pFiler->rdInt16();
    if (code < kFirstProgramCode || pClass != OdDbDatabase::desc()) {
        pFiler->seek(static_cast<OdInt64>(position), OdDb::kSeekFromStart);
        CTqDatabase::applyPartialUndo(pFiler, pClass);
        return;
    }
    const CTqVariableImpl::ReplayScope replay;
    switch (code) {
#define TQ_REPLAY_DATABASE(id, NAME, type)    \
    case id:                                  \
        set##NAME(ReadValue<type>(pFiler));   \
        break;
#define TQ_REPLAY_HOST(id, NAME, type, Class)                                      \
    case id:                                                                       \
        (CTqVariableImpl::HostAppServices().*(&Class::set##NAME))(ReadValue<type>(pFiler)); \
        break;
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, ...) TQ_REPLAY_DATABASE(id, NAME, type)
    // The read-only taken-over variables are the kit's to restore.
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, readOnly, ...) \
    TQ_REPLAY_QUASI_##readOnly(id, NAME, type)
#define TQ_REPLAY_QUASI_false(id, NAME, type) TQ_REPLAY_DATABASE(id, NAME, type)
#define TQ_REPLAY_QUASI_true(id, NAME, type)
#define TQ_SYSVAR_app(id, NAME, text, code, type, ...) \
    TQ_REPLAY_HOST(id, NAME, type, CTqHostAppServices)
    // Through the kit's accessors: the typed setters where the program
    // overrides them, the kit's own plain setters of VerticalApplicationsMode
    // and PersistentUndoMode, which restore only the kit's field.
#define TQ_SYSVAR_kit(id, NAME, text, code, type, ...) \
    TQ_REPLAY_HOST(id, NAME, type, OdDbHostAppServices)
#include <TqSysVarTable.inc>
#undef TQ_REPLAY_DATABASE
#undef TQ_REPLAY_HOST
#undef TQ_REPLAY_QUASI_false
#undef TQ_REPLAY_QUASI_true
    default:
        // Codes without a case of their own carry nothing to restore.
        break;
    }
}

bool CTqDatabaseImpl::setLASTPOINTImpl(const OdGePoint3d& point)
{
    m_LASTPOINT.m_value = point;
    return true;
}

void CTqDatabaseImpl::addReactor(OdDbDatabaseReactor* pReactor) const
{
    CTqDatabase::addReactor(pReactor);
    if (auto* pTqReactor = dynamic_cast<CTqDatabaseReactor*>(pReactor)) {
        if (std::find(m_tqReactors.begin(), m_tqReactors.end(), pTqReactor) == m_tqReactors.end())
            m_tqReactors.push_back(pTqReactor);
    }
}

void CTqDatabaseImpl::removeReactor(OdDbDatabaseReactor* pReactor) const
{
    CTqDatabase::removeReactor(pReactor);
    if (auto* pTqReactor = dynamic_cast<CTqDatabaseReactor*>(pReactor))
        m_tqReactors.erase(std::remove(m_tqReactors.begin(), m_tqReactors.end(), pTqReactor),
                           m_tqReactors.end());
}
