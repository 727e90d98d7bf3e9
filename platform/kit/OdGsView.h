#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdRxObject.h"

#include <functional>
#include <vector>

class OdGeBoundBlock3d;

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
    // The drawing width the device shows: the field height times the
    // device's width over its height.
    double fieldWidth() const { return m_fieldHeight * m_width / m_height; }

    // The plan camera looks down the Z axis from above the target, the
    // drawing's y up on the screen, with a parallel projection.
    enum Projection
    {
        kParallel = 0,
        kPerspective = 1,
    };
    OdGeVector3d upVector() const { return OdGeVector3d::kYAxis; }
    bool isPerspective() const { return false; }
    // Where the camera stands: above the target by its distance (1 until a
    // set-view gives another).
    OdGePoint3d position() const { return m_target + OdGeVector3d::kZAxis * m_distance; }

    // The whole camera at once. Only a plan camera can be set: the position
    // straight above the target, the up vector along the drawing's y (any
    // length), a parallel projection and fields above zero; anything else
    // answers false and leaves the camera as it was. The device keeps its
    // shape, so the field height becomes the larger of fieldHeight and
    // fieldWidth over the device's aspect: the view shows at least both.
    bool setView(const OdGePoint3d& position, const OdGePoint3d& target,
                 const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                 Projection projection = kParallel);

    // The extents of what the view shows, in its own coordinates
    // (viewingMatrix): the extents its drawing records for the space of its
    // viewport (the paper's for a layout's paper viewport, the model's for
    // any other), as the drawing's last measure left them. False, with
    // extents untouched, for a view of no drawing or a space with no
    // extents recorded.
    bool viewExtents(OdGeBoundBlock3d& extents) const;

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

    // The view's own (eye) coordinates: drawing units, the origin at the
    // target, x to the right and y up on the screen, z towards the viewer.
    // Maps drawing points there.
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
    double m_distance = 1.0;
    int m_width = 1;
    int m_height = 1;
    bool m_bValid = true;
    int m_nUpdates = 0;
    int m_nChangeDepth = 0;
    int m_nNextListenerKey = 1;
    std::vector<std::pair<int, ChangeListener>> m_listeners;
};

using OdGsViewPtr = OdSmartPtr<OdGsView>;
