#include "TqDatabaseImpl.h"

#include "sysvars/TqVariableImpl.h"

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

// Every change goes through the framework's generic setter, with the
// variable's pair of database-reactor notifications.
#define TQ_DATABASE_SETTER(NAME, text, type)                                                 \
    bool CTqDatabaseImpl::set##NAME(type value)                                               \
    {                                                                                         \
        return CTqVariableImpl::set_impl(this, m_##NAME, std::move(value), TQ_WIDE_NAME(text), \
                                         &CTqDatabaseReactor::headerSysVar_##NAME##_WillChange, \
                                         &CTqDatabaseReactor::headerSysVar_##NAME##_Changed);   \
    }
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, ...) \
    type CTqDatabaseImpl::get##NAME() const                \
    {                                                      \
        return m_##NAME.m_value;                           \
    }                                                      \
    TQ_DATABASE_SETTER(NAME, text, type)
#define TQ_SYSVAR_quasi(id, NAME, text, code, type, ...)   \
    type CTqDatabaseImpl::get##NAME() const                \
    {                                                      \
        return CTqVariableImpl::get_impl(this, m_##NAME);  \
    }                                                      \
    TQ_DATABASE_SETTER(NAME, text, type)
#include <TqSysVarTable.inc>
#undef TQ_DATABASE_SETTER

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
