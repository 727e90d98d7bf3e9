#include "TqHostAppServicesImpl.h"

#include "settings/TqFileLocationVariables.h"

#include <kernel/TqResources.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>

namespace {

// The render engines the views know, by number.
constexpr short kFirstRenderEngine = 0;
constexpr short kLastRenderEngine = 5;

} // namespace

CTqHostAppServicesImpl::CTqHostAppServicesImpl() = default;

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

int CTqHostAppServicesImpl::getDEBUGMODE2() const
{
    return m_nDEBUGMODE2;
}

void CTqHostAppServicesImpl::setDEBUGMODE2(int flags)
{
    m_nDEBUGMODE2 = flags;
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

int CTqHostAppServicesImpl::getOPENGLTEXTURESIZEMAX() const
{
    return m_nOPENGLTEXTURESIZEMAX;
}

void CTqHostAppServicesImpl::setOPENGLTEXTURESIZEMAX(int size)
{
    m_nOPENGLTEXTURESIZEMAX = size;
}
