#include "OdDbLineThrough.h"

#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"
#include "OdGeMatrix3d.h"

#include <cmath>

OdGeVector3d OdDbLineThrough::unitDirection(const OdGeVector3d& value, const OdString& where)
{
    if (value.isZeroLength())
        throw OdError(eInvalidInput, where + L": a direction of no length");
    if (std::fabs(value.lengthSqrd() - 1.0) <= 4.0 * 2.220446049250313e-16)
        return value;
    return value.normal();
}

void OdDbLineThrough::dwgOut(OdDbDwgFiler* pFiler) const
{
    pFiler->wrPoint3d(basePoint);
    pFiler->wrVector3d(unitDir);
    kept.dwgOut(pFiler);
}

void OdDbLineThrough::dwgIn(OdDbDwgFiler* pFiler)
{
    basePoint = pFiler->rdPoint3d();
    unitDir = pFiler->rdVector3d();
    kept.dwgIn(pFiler);
}

void OdDbLineThrough::dxfOut(OdDbDxfFiler* pFiler, const OdChar* marker) const
{
    pFiler->wrSubclassMarker(marker);
    pFiler->wrPoint3d(10, basePoint);
    pFiler->wrVector3d(11, unitDir);
    kept.write(pFiler);
}

void OdDbLineThrough::dxfIn(OdDbDxfFiler* pFiler, const OdChar* marker, const OdChar* dxfName)
{
    odDxfExpectSubclass(pFiler, marker);
    kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler, dxfName](int code) {
        switch (code) {
        case 10:
            basePoint = pFiler->rdPoint3d();
            break;
        case 11:
            unitDir = unitDirection(pFiler->rdVector3d(), OdString(dxfName) + L" group 11");
            break;
        default:
            kept.read(pFiler, code);
            break;
        }
    });
}

void OdDbLineThrough::transformBy(const OdGeMatrix3d& xform)
{
    basePoint.transformBy(xform);
    unitDir.transformBy(xform);
    unitDir.normalize();
}
