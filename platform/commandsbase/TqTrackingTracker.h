#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

// The tracker of one tracking step: from the current tracking point a new
// point is reached along the X or the Y axis only, whichever the cursor (or
// the point given) lies farther along.
// TODO(rendering): the tracking line it draws.
class TQ_EXPORT CTqTrackingTracker : public CTqTracker
{
public:
    explicit CTqTrackingTracker(const OdGePoint3d& from);

    const OdGePoint3d& GetFrom() const { return m_from; }
    // The cursor is at point; the distance form follows its direction.
    void SetCursor(const OdGePoint3d& point) { m_cursor = point; }

    // The point given, moved onto the axis through the tracking point that
    // it lies nearer to: only that axis's coordinate is taken from it.
    OdGePoint3d GetTrackingPoint(const OdGePoint3d& point) const;
    // The point distance away from the tracking point along the axis the
    // cursor lies nearer to, toward the cursor (away for a negative
    // distance); the tracking point itself while the cursor is on it.
    OdGePoint3d GetTrackingPoint(double distance) const;

private:
    OdGePoint3d m_from;
    OdGePoint3d m_cursor;
};
