#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"
#include "OdRxObject.h"

// The view protocol: what the kit asks of a graphics view, a viewport or a
// view record about its camera. Kit start attaches a default one to each of
// those classes. What works so far is fitting a paper-space viewport
// (OdDbViewport) or a model viewport record (OdDbViewportTableRecord) to
// the drawing's model extents, and a graphics view (OdGsView) to a box in
// its own coordinates (OdGsView::viewingMatrix); other views are refused
// with OdError(eNotApplicable).
class TQ_EXPORT OdAbstractViewPE : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdAbstractViewPE);

public:
    // What zooming the view to its extents takes in: the model-space
    // extents the drawing records (EXTMIN, EXTMAX), in world coordinates, as
    // its last measure left them (OdDbDatabase::updateExt, or the file it
    // was read from): a caller that must fit the entities as they are now
    // measures first. False when the drawing has none recorded (a minimum
    // above the maximum), or the view is in no drawing.
    virtual bool viewExtents(const OdRxObject* pView, OdGeExtents3d& extents) const;
    // Centres the view on the extents (pExtents, else viewExtents) seen
    // along its view direction and sets its height so that the whole box
    // fits the view's shape, times factor (1.02 leaves a margin; 2.0 shows
    // the box at half the view's size). For a graphics view the box is in
    // the view's own coordinates and pExtents is required. An empty
    // box (one point) only centres. OdError(eInvalidExtents) when there are
    // no extents; OdError(eInvalidInput) for a factor not above zero;
    // OdError(eNotApplicable) for a view of another kind.
    virtual void zoomExtents(OdRxObject* pView, const OdGeExtents3d* pExtents = nullptr,
                             double factor = 1.0) const;
};

using OdAbstractViewPEPtr = OdSmartPtr<OdAbstractViewPE>;
