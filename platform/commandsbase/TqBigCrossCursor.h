#pragma once

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

// The cross-hair cursor whose lines span the whole view: where it stands.
// TODO(rendering): draw the two lines to the view's edges once views are
// drawn.
class CTqBigCrossCursor : public CTqTracker
{
public:
    CTqBigCrossCursor();

    void SetValue(const OdGePoint3d& point) { m_position = point; }
    const OdGePoint3d& GetPosition() const { return m_position; }

private:
    OdGePoint3d m_position;
};
