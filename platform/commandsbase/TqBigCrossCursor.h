#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

// The cross-hair cursor whose lines span the whole view: where it stands.
class TQ_EXPORT CTqBigCrossCursor : public CTqTracker
{
public:
    CTqBigCrossCursor();

    void SetValue(const OdGePoint3d& point) override { m_position = point; }
    const OdGePoint3d& GetPosition() const { return m_position; }

    // A horizontal and a vertical line through the cursor, from edge to
    // edge of what the painter paints.
    void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const override;

private:
    OdGePoint3d m_position;
};
