#include "OdDbRay.h"

#include "OdDbClassMacros.h"
#include "OdDbTransform.h"

ODDB_DEFINE_MEMBERS(OdDbRay, OdDbCurve, L"AcDbRay", L"RAY");

void OdDbRay::setBasePoint(const OdGePoint3d& value)
{
    setField(m_line.basePoint, value);
}

void OdDbRay::setUnitDir(const OdGeVector3d& value)
{
    setField(m_line.unitDir, OdDbLineThrough::unitDirection(value, L"RAY direction"));
}

void OdDbRay::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    m_line.dwgOut(pFiler);
}

void OdDbRay::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_line.dwgIn(pFiler);
}

void OdDbRay::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    m_line.dxfOut(pFiler, L"AcDbRay");
}

void OdDbRay::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    m_line.dxfIn(pFiler, L"AcDbRay", L"RAY");
}

OdResult OdDbRay::transformBy(const OdGeMatrix3d& xform)
{
    if (!OdDbTransform::kindOf(xform).affine)
        return eNotApplicable;
    assertWriteEnabled();
    m_line.transformBy(xform);
    notifyModified();
    return eOk;
}
