#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

class CTqEdInputTracker;
class QPainter;
class QPointF;

// The tracker of one pass of an input request: it hands the cursor's
// drawing point to the command's own tracker (its preview), when the
// command gave one.
// TODO(rendering): the cursor it draws.
class TQ_EXPORT CTqUserIOTracker : public CTqTracker
{
public:
    explicit CTqUserIOTracker(CTqEdInputTracker* pUserTracker);
    ~CTqUserIOTracker() override;

    // The command's tracker; null for none. Not owned.
    CTqEdInputTracker* GetUserTracker() const { return m_pUserTracker; }
    // The cursor is at point.
    virtual void Track(const OdGePoint3d& point);
    // The view tells every tracker where the cursor is.
    void SetValue(const OdGePoint3d& point) override { Track(point); }

    // The snap markers DrawTrackIcon draws.
    enum TrackIcon
    {
        kIntersectionIcon = 5,           // a cross
        kApparentIntersectionIcon = 7,   // a cross in a square
    };
    // The marker icon centred at center (pixels), size pixels across; a
    // plain square for any other number.
    static void DrawTrackIcon(QPainter& painter, const QPointF& center, int icon, int size);

protected:
    CTqUserIOTracker(const QString& name, CTqEdInputTracker* pUserTracker);

private:
    CTqEdInputTracker* m_pUserTracker;
};
