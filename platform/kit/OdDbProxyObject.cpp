#include "OdDbProxyObject.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfWriteFiler.h"
#include "OdDbProxyGroups.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbProxyObject, OdDbObject, L"AcDbProxyObject", L"");

void OdDbProxyObject::setOriginal(const OdString& dxfName, std::vector<Group> groups)
{
    assertWriteEnabled();
    m_originalDxfName = dxfName;
    m_groups = std::move(groups);
    notifyModified();
}

void OdDbProxyObject::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    odDbWriteProxyGroups(pFiler, m_originalDxfName, m_groups);
}

void OdDbProxyObject::dxfInFields(OdDbDxfFiler*)
{
    throw OdError(eNotApplicable, OdString(L"the groups of an unmodelled ") + m_originalDxfName
                                      + L" cannot be read back into it");
}

void OdDbProxyObject::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    odDbWriteProxyFiling(pFiler, m_originalDxfName, m_groups);
}

void OdDbProxyObject::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    odDbReadProxyFiling(pFiler, m_originalDxfName, m_groups);
}
