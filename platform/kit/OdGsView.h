#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint3d.h"
#include "OdRxObject.h"

#include <functional>
#include <vector>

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

    // The view's own coordinates: drawing units, the origin at the target,
    // x to the right and y up on the screen. Maps drawing points there.
    OdGeMatrix3d viewingMatrix() const;

    // A change of the camera made by someone other than the widget showing
    // the view (an automatic zoom, a saved view put back) goes inside
    // beginViewChange() ... endViewChange(); brackets nest. When the
    // outermost one closes, every change listener hears of it, so whoever
    // shows or stores the camera takes it. A listener is told the view.
    using ChangeListener = std::function<void(OdGsView* pView)>;
    void beginViewChange() { ++m_nChangeDepth; }
    void endViewChange();
    bool isChanging() const { return m_nChangeDepth > 0; }
    // Returns the key removeChangeListener takes.
    int addChangeListener(ChangeListener listener);
    void removeChangeListener(int key);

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
    int m_nChangeDepth = 0;
    int m_nNextListenerKey = 1;
    std::vector<std::pair<int, ChangeListener>> m_listeners;
};

using OdGsViewPtr = OdSmartPtr<OdGsView>;
