#pragma once

#include <kit/TqExport.h>

#include <kit/OdGePoint3d.h>

class CTqHitTestInfoImpl;
class OdDbDatabase;
class OdGsView;

// The temporary inference points of the open drawings: points the user
// places to track from, kept in each drawing as point entities on a
// locked layer of their own, tagged with extended data of an application
// of their own. The shell implements it; the maker's libraries call it by
// slot, so the operations keep this order. Every operation on a drawing
// the manager keeps no list for does nothing.
class TQ_EXPORT CTqInferencePointManager
{
public:
    // The layer that holds the points.
    static const wchar_t* const TQ_POINTS_LAYER;
    // The application whose extended data tags a point as temporary.
    static const wchar_t* const TQ_POINTS_XDATA_APP;
    // A dictionary under the named-objects dictionary in which older
    // drawings kept their points; cleared away with the points.
    static const wchar_t* const TQ_INFERENCE_POINTS;

    // Places a temporary point at point (world coordinates) in the drawing.
    virtual void Add(OdDbDatabase* pDb, const OdGePoint3d& point) = 0;
    // Offers the drawing's visible points to a hit test as tracking base
    // points; pView is the view the test runs in.
    virtual void AddTempPoints(OdDbDatabase* pDb, OdGsView* pView,
                               CTqHitTestInfoImpl* pHitTestInfo) = 0;
    // Erases the drawing's points and empties its list.
    virtual void Clear(OdDbDatabase* pDb) = 0;
    // Makes the drawing's points visible and offers them to the hit test
    // of the drawing's document.
    virtual void Show(OdDbDatabase* pDb, OdGsView* pView) = 0;
    // Makes the drawing's points invisible.
    virtual void Hide(OdDbDatabase* pDb) = 0;

    virtual ~CTqInferencePointManager();
};
