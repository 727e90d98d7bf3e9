#include "OdDbProxyOf.h"

#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbProxyGroups.h"
#include "OdError.h"

template <class Base>
void OdDbProxyOf<Base>::setOriginal(const OdString& dxfName, std::vector<Group> groups)
{
    this->assertWriteEnabled();
    m_originalDxfName = dxfName;
    m_groups = std::move(groups);
    this->notifyModified();
}

template <class Base>
void OdDbProxyOf<Base>::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    odDbWriteProxyGroups(pFiler, m_originalDxfName, m_groups);
}

template <class Base>
void OdDbProxyOf<Base>::dxfInFields(OdDbDxfFiler*)
{
    throw OdError(eNotApplicable, OdString(L"the groups of an unmodelled ") + m_originalDxfName
                                      + L" cannot be read back into it");
}

template <class Base>
void OdDbProxyOf<Base>::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    Base::dwgOutFields(pFiler);
    odDbWriteProxyFiling(pFiler, m_originalDxfName, m_groups);
}

template <class Base>
void OdDbProxyOf<Base>::dwgInFields(OdDbDwgFiler* pFiler)
{
    Base::dwgInFields(pFiler);
    odDbReadProxyFiling(pFiler, m_originalDxfName, m_groups);
}

template class OdDbProxyOf<OdDbObject>;
template class OdDbProxyOf<OdDbEntity>;
