#include "OdDbXline.h"

#include "OdDbClassMacros.h"
#include "OdDbTransform.h"

ODDB_DEFINE_MEMBERS(OdDbXline, OdDbCurve, L"AcDbXline", L"XLINE");

void OdDbXline::setBasePoint(const OdGePoint3d& value)
{
    setField(m_line.basePoint, value);
}

void OdDbXline::setUnitDir(const OdGeVector3d& value)
{
    setField(m_line.unitDir, OdDbLineThrough::unitDirection(value, L"XLINE direction"));
}

void OdDbXline::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    m_line.dwgOut(pFiler);
}

void OdDbXline::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_line.dwgIn(pFiler);
}

void OdDbXline::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    m_line.dxfOut(pFiler, L"AcDbXline");
}

void OdDbXline::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    m_line.dxfIn(pFiler, L"AcDbXline", L"XLINE");
}

OdResult OdDbXline::transformBy(const OdGeMatrix3d& xform)
{
    if (!OdDbTransform::kindOf(xform).affine)
        return eNotApplicable;
    assertWriteEnabled();
    m_line.transformBy(xform);
    notifyModified();
    return eOk;
}
