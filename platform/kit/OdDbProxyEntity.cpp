#include "OdDbProxyEntity.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfWriteFiler.h"
#include "OdDbProxyGroups.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbProxyEntity, OdDbEntity, L"AcDbProxyEntity", L"");

void OdDbProxyEntity::setOriginal(const OdString& dxfName, std::vector<Group> groups)
{
    assertWriteEnabled();
    m_originalDxfName = dxfName;
    m_groups = std::move(groups);
    notifyModified();
}

void OdDbProxyEntity::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    odDbWriteProxyGroups(pFiler, m_originalDxfName, m_groups);
}

void OdDbProxyEntity::dxfInFields(OdDbDxfFiler*)
{
    throw OdError(eNotApplicable, OdString(L"the groups of an unmodelled ") + m_originalDxfName
                                      + L" cannot be read back into it");
}

void OdDbProxyEntity::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    odDbWriteProxyFiling(pFiler, m_originalDxfName, m_groups);
}

void OdDbProxyEntity::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    odDbReadProxyFiling(pFiler, m_originalDxfName, m_groups);
}
