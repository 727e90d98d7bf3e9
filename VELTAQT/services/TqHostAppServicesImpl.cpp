#include "TqHostAppServicesImpl.h"

#include "settings/TqFileLocationVariables.h"

#include <kernel/TqResources.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>

#include <utility>

namespace {

// The render engines the views know, by number.
constexpr short kFirstRenderEngine = 0;
constexpr short kLastRenderEngine = 5;
constexpr short kDefaultRenderEngine = 2;

} // namespace

// The wide literal of a bare name token.
#define TQ_WIDE_TEXT(text) L##text
#define TQ_WIDE_NAME(NAME) TQ_WIDE_TEXT(#NAME)

CTqHostAppServicesImpl::CTqHostAppServicesImpl()
{
    SetVariablesDefault();
}

CTqHostAppServicesImpl::~CTqHostAppServicesImpl() = default;

OdString CTqHostAppServicesImpl::program()
{
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetProductName();
    return OdDbHostAppServices::program();
}

OdString CTqHostAppServicesImpl::product()
{
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetProductName();
    return OdDbHostAppServices::product();
}

OdString CTqHostAppServicesImpl::companyName()
{
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetOrganizationName();
    return OdDbHostAppServices::companyName();
}

bool CTqHostAppServicesImpl::getPassword(const OdString& drawingName, bool isXref,
                                         OdString& password)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return false;
    CTqString answer(password);
    const bool bSupplied = pServices->GetPassword(drawingName, isXref, answer);
    password = answer;
    return bSupplied;
}

void CTqHostAppServicesImpl::auditPrintReport(OdAuditInfo* pAuditInfo, const OdString& line,
                                              int /*printDest*/)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->AuditPrintReport(pAuditInfo, line);
}

template <int Id, typename T>
void CTqHostAppServicesImpl::set_impl(T& member, T value, const wchar_t* /*name*/)
{
    member = std::move(value);
}

#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors) \
    TQ_HOST_ACCESSORS_##accessors(id, NAME, type)
#define TQ_HOST_ACCESSORS_generated(id, NAME, type)                         \
    type CTqHostAppServicesImpl::get##NAME() const                          \
    {                                                                       \
        return m_##NAME;                                                    \
    }                                                                       \
    void CTqHostAppServicesImpl::set##NAME(type value)                      \
    {                                                                       \
        set_impl<id>(m_##NAME, std::move(value), TQ_WIDE_NAME(NAME));      \
    }
#define TQ_HOST_ACCESSORS_own(id, NAME, type)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_ACCESSORS_generated
#undef TQ_HOST_ACCESSORS_own

// Writes the members directly: no check, no event, no undo record. LANGUAGE
// keeps its value in the file-location variables and is left to them.
void CTqHostAppServicesImpl::SetVariablesDefault()
{
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, accessors) \
    TQ_HOST_DEFAULT_##accessors(NAME, defaultValue)
#define TQ_HOST_DEFAULT_generated(NAME, defaultValue) m_##NAME = defaultValue;
#define TQ_HOST_DEFAULT_own(NAME, defaultValue)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_DEFAULT_generated
#undef TQ_HOST_DEFAULT_own
    m_nRENDERENGINE = kDefaultRenderEngine;
}

short CTqHostAppServicesImpl::getRENDERENGINE() const
{
    return m_nRENDERENGINE;
}

void CTqHostAppServicesImpl::setRENDERENGINE(short engine)
{
    if (engine < kFirstRenderEngine || engine > kLastRenderEngine)
        throw OdError_InvalidSysvarValue(L"RENDERENGINE");
    m_nRENDERENGINE = engine;
}

int CTqHostAppServicesImpl::getLANGUAGE() const
{
    return CTqFileLocationVariables::GetLANGUAGE();
}

void CTqHostAppServicesImpl::setLANGUAGE(int language)
{
    CTqFileLocationVariables::SetLANGUAGE(language);
}
