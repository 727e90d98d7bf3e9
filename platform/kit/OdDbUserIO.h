#pragma once

#include "TqExport.h"

#include "OdDbSelectionSet.h"
#include "OdEdUserIO.h"
#include "OdError.h"
#include "OdGePoint3d.h"
#include "OdGePoint3dArray.h"

class OdEdPointTracker;

// The drawing's questions on top of OdEdUserIO: points, angles and
// distances, and the last point given.
class TQ_EXPORT OdDbUserIO : public OdEdUserIO
{
public:
    virtual OdGePoint3d getPoint(const OdString& prompt, int options = 0,
                                 const OdGePoint3d* pDefault = nullptr,
                                 const OdString& keywords = OdString(),
                                 OdEdPointTracker* pTracker = nullptr) = 0;
    virtual double getAngle(const OdString& prompt, int options = 0, double defaultValue = 0.0,
                            const OdString& keywords = OdString(),
                            OdEdInputTracker* pTracker = nullptr) = 0;
    virtual double getDist(const OdString& prompt, int options = 0, double defaultValue = 0.0,
                           const OdString& keywords = OdString(),
                           OdEdInputTracker* pTracker = nullptr) = 0;
    // Entities of the drawing, picked or chosen by the selection options,
    // those on locked layers included (the command decides whether it may
    // change them); an empty set when the user selected nothing. pDefault
    // and pPoints may be null. An interface that has no drawing to pick in
    // refuses with OdError(eNotApplicable).
    virtual OdDbSelectionSetPtr select(const OdString& /*prompt*/ = OdString(),
                                       int /*options*/ = 0,
                                       const OdDbSelectionSet* /*pDefault*/ = nullptr,
                                       const OdString& /*keywords*/ = OdString(),
                                       OdEdInputTracker* /*pTracker*/ = nullptr,
                                       OdGePoint3dArray* /*pPoints*/ = nullptr)
    {
        throw OdError(eNotApplicable);
    }
    // Reads a zoom scale the user typed (text a request made with
    // OdEd::kInpThrowOther gave back, say): a number or a fraction "a/b",
    // then "X" (relative to the view shown now), "XP" (relative to paper
    // space; in model space as "X") or nothing (relative to the drawing
    // limits). Gives the factor the view shown now is to be magnified by,
    // above zero. Text that is no scale throws OdError(eInvalidInput); an
    // interface that cannot read scales refuses with
    // OdError(eNotApplicable).
    virtual double zoomScale(const OdString& /*text*/)
    {
        throw OdError(eNotApplicable);
    }
    // The idle cursor's pick at point into the drawing's pickfirst set: the
    // entity under the pickbox joins it (the set's toggle mode takes it out
    // instead), and empty space starts a window or crossing from point. An
    // interface without a pickfirst set refuses with
    // OdError(eNotApplicable).
    virtual void pickIntoPickfirst(const OdGePoint3d& /*point*/)
    {
        throw OdError(eNotApplicable);
    }
    virtual OdGePoint3d getLASTPOINT() const = 0;
    virtual void setLASTPOINT(const OdGePoint3d& point) = 0;
    // A rubber band or a rectangle from base, for a command's own
    // tracking; null when the host has none.
    virtual OdSmartPtr<OdEdPointTracker> createRubberBand(const OdGePoint3d& base) = 0;
    virtual OdSmartPtr<OdEdPointTracker> createRectFrame(const OdGePoint3d& base) = 0;
};
