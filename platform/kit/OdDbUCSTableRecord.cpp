#include "OdDbUCSTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbUCSTableRecord, OdDbSymbolTableRecord, L"AcDbUCSTableRecord", L"UCS");

void OdDbUCSTableRecord::setOrigin(const OdGePoint3d& value)
{
    setField(m_origin, value);
}

void OdDbUCSTableRecord::setXAxis(const OdGeVector3d& value)
{
    setField(m_xAxis, value);
}

void OdDbUCSTableRecord::setYAxis(const OdGeVector3d& value)
{
    setField(m_yAxis, value);
}

void OdDbUCSTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_origin);
    pFiler->wrVector3d(m_xAxis);
    pFiler->wrVector3d(m_yAxis);
}

void OdDbUCSTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_origin = pFiler->rdPoint3d();
    m_xAxis = pFiler->rdVector3d();
    m_yAxis = pFiler->rdVector3d();
}

void OdDbUCSTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbUCSTableRecord");
    pFiler->wrPoint3d(10, m_origin);
    pFiler->wrVector3d(11, m_xAxis);
    pFiler->wrVector3d(12, m_yAxis);
}

void OdDbUCSTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbUCSTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_origin = pFiler->rdPoint3d();
            break;
        case 11:
            m_xAxis = pFiler->rdVector3d();
            break;
        case 12:
            m_yAxis = pFiler->rdVector3d();
            break;
        default:
            break;
        }
    });
}
