#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDbLineThrough.h"

// A construction line: through its base point along its direction, without
// end either way.
class TQ_EXPORT OdDbXline : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDbXline);

public:
    OdGePoint3d basePoint() const { return m_line.basePoint; }
    void setBasePoint(const OdGePoint3d& value);
    // Of length one.
    OdGeVector3d unitDir() const { return m_line.unitDir; }
    // Taken to length one; a direction of zero length is refused with
    // OdError(eInvalidInput).
    void setUnitDir(const OdGeVector3d& value);

    // Any affine map.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdDbLineThrough m_line;
};

using OdDbXlinePtr = OdSmartPtr<OdDbXline>;
