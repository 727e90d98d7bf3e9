#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint3d.h"
#include "OdRxObject.h"

// What the client of the graphics system told a view about itself when it
// made it: which of its viewports the view shows. A caller presets
// viewportId to -1 and everything else to zero before it asks.
struct OdGsClientViewInfo
{
    OdIntPtr viewportId = -1;               // the client's own number of the view
    OdIntPtr acadWindowId = 0;
    OdDbObjectId viewportObjectId;          // the viewport object the view shows
    OdUInt32 viewportFlags = 0;
};

// A view of the graphics system onto a drawing: a plan view (looking down
// the Z axis) whose camera is the drawing point at the centre of the
// device and the drawing height the device shows, on a device of a size in
// pixels. Device y grows downwards, drawing y upwards. It keeps the
// client's information given when the view was made.
class TQ_EXPORT OdGsView : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdGsView);

public:
    void setClientViewInfo(const OdGsClientViewInfo& info) { m_clientInfo = info; }
    void clientViewInfo(OdGsClientViewInfo& info) const { info = m_clientInfo; }

    // The camera: target is the drawing point shown at the device's centre,
    // fieldHeight the drawing height the device shows (a value not above
    // zero is ignored).
    void setView(const OdGePoint3d& target, double fieldHeight);
    const OdGePoint3d& target() const { return m_target; }
    double fieldHeight() const { return m_fieldHeight; }
    // The device size in pixels; sizes below 1 count as 1.
    void onSize(int width, int height);
    int deviceWidth() const { return m_width; }
    int deviceHeight() const { return m_height; }

    // Drawing units per pixel.
    double unitsPerPixel() const { return m_fieldHeight / m_height; }
    // Maps drawing points to device pixels (z kept as it is), and back.
    OdGeMatrix3d worldToDeviceMatrix() const;
    OdGeMatrix3d deviceToWorldMatrix() const { return worldToDeviceMatrix().inverse(); }

    // The drawing shown factor times larger, keeping the point at the
    // device's centre (a factor not above zero is ignored).
    void zoom(double factor);
    // The camera moves by a drawing vector.
    void dolly(double dx, double dy);
    // Shows the rectangle min..max whole, with a small margin (an empty
    // rectangle keeps the field height and centres on it): the rectangle
    // fills the device's height or width divided by kExtentsMargin.
    void zoomExtents(const OdGePoint3d& min, const OdGePoint3d& max);
    static constexpr double kExtentsMargin = 1.1;

    // Refreshing: invalidate marks the view's picture out of date, update
    // brings an out-of-date picture up to date. The drawing widget paints
    // from the drawing itself, so update only counts the pictures it would
    // draw.
    // TODO(rendering): a picture of the view's own to bring up to date.
    void invalidate() { m_bValid = false; }
    void update()
    {
        if (!m_bValid)
            ++m_nUpdates;
        m_bValid = true;
    }
    bool isValid() const { return m_bValid; }
    int updateCount() const { return m_nUpdates; }

private:
    OdGsClientViewInfo m_clientInfo;
    OdGePoint3d m_target;
    double m_fieldHeight = 10.0;
    int m_width = 1;
    int m_height = 1;
    bool m_bValid = true;
    int m_nUpdates = 0;
};

using OdGsViewPtr = OdSmartPtr<OdGsView>;
