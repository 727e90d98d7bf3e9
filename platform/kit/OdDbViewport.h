#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdTypes.h"

// A paper-space viewport entity: where it sits on the sheet (centre, width,
// height in paper units), its number (1 is the sheet's own view, the others
// float on the sheet), its status (0 off, -1 on but off screen, above zero
// on and its place in the stack) and what it shows of model space (view
// centre in display coordinates, view height, view direction and target,
// twist). The view protocols (OdAbstractViewPE) are attached to this class
// at kit start. Groups a file holds beyond these are kept in the order
// read and written after them.
class TQ_EXPORT OdDbViewport : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbViewport);

public:
    OdGePoint3d centerPoint() const { return m_centerPoint; }
    void setCenterPoint(const OdGePoint3d& value);
    double width() const { return m_width; }
    // not below zero
    void setWidth(double value);
    double height() const { return m_height; }
    void setHeight(double value);
    OdInt16 status() const { return m_status; }
    void setStatus(OdInt16 value);
    bool isOn() const { return m_status != 0; }
    OdInt16 number() const { return m_number; }
    void setNumber(OdInt16 value);
    // Whether this is the sheet's own view rather than a viewport on it.
    bool isPaperViewport() const { return m_number == 1; }

    OdGePoint2d viewCenter() const { return m_viewCenter; }
    void setViewCenter(const OdGePoint2d& value);
    // above zero
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double value);
    OdGeVector3d viewDirection() const { return m_viewDirection; }
    void setViewDirection(const OdGeVector3d& value);
    OdGePoint3d viewTarget() const { return m_viewTarget; }
    void setViewTarget(const OdGePoint3d& value);
    double twistAngle() const { return m_twistAngle; }
    void setTwistAngle(double value);
    // How finely circles and arcs are drawn in the viewport (group 72):
    // 1000 unless set, the value files without the group stand for.
    OdUInt16 circleSides() const { return m_nCircleSides; }
    void setCircleSides(OdUInt16 value);

    // Moves, and scales about any point (the view inside scales with it);
    // turns, mirrors and stretches are refused, as a viewport's edges run
    // along the sheet's axes. The sheet's own view is not moved.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // 10 centre, 40 width, 41 height, 68 status, 69 number, 12 view centre,
    // 16 view direction, 17 view target, 45 view height, 51 twist, 72
    // circle sides.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    static constexpr OdUInt16 kDefaultCircleSides = 1000;

    OdGePoint3d m_centerPoint;
    double m_width = 0.0;
    double m_height = 0.0;
    OdInt16 m_status = 0;
    OdInt16 m_number = 0;
    OdGePoint2d m_viewCenter;
    double m_viewHeight = 1.0;
    OdGeVector3d m_viewDirection = OdGeVector3d::kZAxis;
    OdGePoint3d m_viewTarget;
    double m_twistAngle = 0.0;
    OdUInt16 m_nCircleSides = kDefaultCircleSides;
    OdDbKeptGroups m_kept;     // groups of its subclass the kit has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbViewportPtr = OdSmartPtr<OdDbViewport>;
