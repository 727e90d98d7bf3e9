#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

// The square cursor of a pick: where it stands and its half size in
// pixels (PICKBOX). It paints the square around the cursor, whatever the
// zoom.
class TQ_EXPORT CTqPickboxCursor : public CTqTracker
{
public:
    static constexpr int kDefaultSize = 3;

    CTqPickboxCursor();

    void SetValue(const OdGePoint3d& point) override { m_position = point; }
    const OdGePoint3d& GetPosition() const { return m_position; }
    // Negative sizes are taken as 0 (a single pixel).
    void SetSize(int pixels) { m_nSize = pixels < 0 ? 0 : pixels; }
    int GetSize() const { return m_nSize; }

    void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const override;

private:
    OdGePoint3d m_position;
    int m_nSize = kDefaultSize;
};
