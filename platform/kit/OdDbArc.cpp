#include "OdDbArc.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbArc, OdDbCircle, L"AcDbArc", L"ARC");

void OdDbArc::setStartAngle(double value)
{
    setField(m_startAngle, value);
}

void OdDbArc::setEndAngle(double value)
{
    setField(m_endAngle, value);
}

void OdDbArc::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCircle::dwgOutFields(pFiler);
    pFiler->wrDouble(m_startAngle);
    pFiler->wrDouble(m_endAngle);
    m_kept.dwgOut(pFiler);
}

void OdDbArc::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCircle::dwgInFields(pFiler);
    m_startAngle = pFiler->rdDouble();
    m_endAngle = pFiler->rdDouble();
    m_kept.dwgIn(pFiler);
}

void OdDbArc::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCircle::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbArc");
    pFiler->wrAngle(50, m_startAngle);
    pFiler->wrAngle(51, m_endAngle);
    m_kept.write(pFiler);
}

void OdDbArc::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCircle::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbArc");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 50:
            m_startAngle = pFiler->rdAngle();
            break;
        case 51:
            m_endAngle = pFiler->rdAngle();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
