#pragma once

#include <kit/TqExport.h>

#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

#include <QPointF>

class CTqInputPointManagerImpl;
class OdGsView;
class QPainter;

// What a tracker works with while the cursor moves over a view: the
// document's input-point manager, the view (null: none) and, while the
// trackers paint, the painter. The questions trackers ask of the view are
// asked here, so a test can stand in a view that answers otherwise.
//
// The view's mapping from the drawing to pixels is split in two: the eye
// matrix (GetWorldToEyeMatrix) brings the drawing into the viewer's frame,
// still in drawing units: the target at the origin, x to the right of the
// screen, y up it, z towards the viewer; the device matrix
// (GetEyeToDeviceMatrix) scales that to pixels with y downwards. Their
// product is the view's worldToDeviceMatrix.
class TQ_EXPORT CTqTrackerContext
{
public:
    CTqTrackerContext(CTqInputPointManagerImpl* pManager, OdGsView* pView);
    virtual ~CTqTrackerContext();

    CTqInputPointManagerImpl* GetInputPointManager() const { return m_pManager; }
    OdGsView* GetView() const { return m_pView; }
    // Set only while trackers paint; not owned.
    QPainter* GetPainter() const { return m_pPainter; }
    void SetPainter(QPainter* pPainter) { m_pPainter = pPainter; }

    // Whether the view follows the cursor, so trackers should: only a
    // context with a view does.
    virtual bool IsTracking() const;
    // From the view's target towards the viewer: the plan view looks down
    // the Z axis, so +Z.
    virtual OdGeVector3d GetViewDirection() const;
    virtual OdGeMatrix3d GetWorldToEyeMatrix() const;
    virtual OdGeMatrix3d GetEyeToDeviceMatrix() const;
    // A drawing point in the view's pixels, through both matrices; without
    // a view the point's x and y.
    QPointF ToDevice(const OdGePoint3d& point) const;

private:
    CTqInputPointManagerImpl* m_pManager;
    OdGsView* m_pView;
    QPainter* m_pPainter = nullptr;
};
