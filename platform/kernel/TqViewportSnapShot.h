#pragma once

#include <kit/TqExport.h>

#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>

class OdGsView;

// What a view shows at one moment: its camera and the mapping of drawing
// points to its pixels. Two snapshots are equal when every point and matrix
// agrees within the kit's default tolerance and every number within 1e-10,
// so a view that was only looked at compares equal to itself while a pan or
// zoom of any size does not. Putting a snapshot back sets the camera inside
// the view's change bracket, so whoever shows the view follows.
class TQ_EXPORT CTqViewportSnapShot
{
public:
    // An empty snapshot: equal only to another empty one.
    CTqViewportSnapShot() = default;
    explicit CTqViewportSnapShot(const OdGsView* pView) { Take(pView); }

    // Records pView now; a null view leaves the snapshot empty.
    void Take(const OdGsView* pView);
    bool IsEmpty() const { return !m_bTaken; }

    bool IsEqual(const CTqViewportSnapShot& other) const;
    bool operator==(const CTqViewportSnapShot& other) const { return IsEqual(other); }
    bool operator!=(const CTqViewportSnapShot& other) const { return !IsEqual(other); }

    // Gives pView the recorded camera; an empty snapshot or a null view
    // changes nothing. The view keeps its own size in pixels.
    void ApplyToView(OdGsView* pView) const;

    const OdGePoint3d& Target() const { return m_target; }
    double FieldHeight() const { return m_fieldHeight; }

private:
    bool m_bTaken = false;
    OdGePoint3d m_target;
    double m_fieldHeight = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    OdGeMatrix3d m_worldToDevice;
};
