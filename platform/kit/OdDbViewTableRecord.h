#pragma once

#include "TqExport.h"

#include "OdDbSymbolTableRecord.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// A named view: its centre and size in the view plane, the point it looks at
// and the direction it looks from. The view protocols (OdAbstractViewPE)
// are attached to this class at kit start.
class TQ_EXPORT OdDbViewTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbViewTableRecord);

public:
    OdGePoint2d centerPoint() const { return m_centerPoint; }
    void setCenterPoint(const OdGePoint2d& value);
    double height() const { return m_height; }
    void setHeight(double value);
    double width() const { return m_width; }
    void setWidth(double value);
    OdGeVector3d viewDirection() const { return m_viewDirection; }
    void setViewDirection(const OdGeVector3d& value);
    OdGePoint3d target() const { return m_target; }
    void setTarget(const OdGePoint3d& value);
    double viewTwist() const { return m_viewTwist; }
    void setViewTwist(double value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint2d m_centerPoint;
    double m_height = 1.0;
    double m_width = 1.0;
    OdGeVector3d m_viewDirection = OdGeVector3d::kZAxis;
    OdGePoint3d m_target;
    double m_viewTwist = 0.0;
};

using OdDbViewTableRecordPtr = OdSmartPtr<OdDbViewTableRecord>;
