#pragma once

#include <kit/TqExport.h>

#include <kernel/TqTracker.h>

#include <kit/OdGePoint3d.h>

#include <vector>

// The rubber-band frame of a window, crossing, polygon or fence selection.
// It keeps the corners given at construction and follows the cursor with
// one more point; it paints its outline from them: solid for a window,
// dashed for a crossing, open for a fence.
class TQ_EXPORT CTqFrameTracker : public CTqTracker
{
public:
    enum _FrameMode
    {
        kRectangle = 0,   // two corners
        kPolygon = 1,     // closed, through every point
        kFence = 2,       // open line through every point
    };
    enum _ColorMode
    {
        kNoColor = -1,     // a fence selects by touching only
        kByDirection = 0,  // window to the right of the first corner, crossing to the left
        kWindow = 1,
        kCrossing = 2,
    };

    // points holds at least the first corner; an empty list starts at the
    // origin.
    CTqFrameTracker(_FrameMode mode, _ColorMode colour, const std::vector<OdGePoint3d>& points);
    explicit CTqFrameTracker(const OdGePoint3d& first);

    _FrameMode GetFrameMode() const { return m_frameMode; }
    _ColorMode GetColorMode() const { return m_colorMode; }
    const OdGePoint3d& GetFirstCorner() const { return m_firstCorner; }
    const std::vector<OdGePoint3d>& GetPoints() const { return m_points; }

    // The cursor moved to point.
    void SetValue(const OdGePoint3d& point) override;
    const OdGePoint3d& GetCursorPoint() const { return m_cursor; }

    // The outline it would draw, in order: the four corners of a rectangle
    // (in the XY plane of the first corner), or the points and then the
    // cursor point for a polygon (closed) or fence (open).
    std::vector<OdGePoint3d> GetOutline() const;
    bool IsClosed() const { return m_frameMode != kFence; }
    // Whether what it frames is selected by crossing (dashed outline).
    bool IsCrossing() const;

    void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const override;

private:
    _FrameMode m_frameMode;
    _ColorMode m_colorMode;
    OdGePoint3d m_firstCorner;
    std::vector<OdGePoint3d> m_points;
    OdGePoint3d m_cursor;
};
