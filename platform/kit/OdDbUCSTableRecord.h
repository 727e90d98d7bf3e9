#pragma once

#include "TqExport.h"

#include "OdDbSymbolTableRecord.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// A named user coordinate system: its origin and axes.
class TQ_EXPORT OdDbUCSTableRecord : public OdDbSymbolTableRecord
{
    ODRX_DECLARE_MEMBERS(OdDbUCSTableRecord);

public:
    OdGePoint3d origin() const { return m_origin; }
    void setOrigin(const OdGePoint3d& value);
    OdGeVector3d xAxis() const { return m_xAxis; }
    void setXAxis(const OdGeVector3d& value);
    OdGeVector3d yAxis() const { return m_yAxis; }
    void setYAxis(const OdGeVector3d& value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3d m_origin;
    OdGeVector3d m_xAxis = OdGeVector3d::kXAxis;
    OdGeVector3d m_yAxis = OdGeVector3d::kYAxis;
};

using OdDbUCSTableRecordPtr = OdSmartPtr<OdDbUCSTableRecord>;
