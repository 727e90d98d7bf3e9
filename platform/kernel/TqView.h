#pragma once

#include <kit/TqExport.h>

#include <kit/OdGsDevice.h>
#include <kit/OdRxObject.h>

// Registration shells of the kernel's view, device and graphics helper
// classes. Kit start registers each class (rxInit) and kit stop unregisters
// it (rxUninit). Named after its first class; one file holds the group
// because each class is only its registration yet.
// TODO(rendering): their drawing work, with the render library.

// A view of a drawing in a document window.
class TQ_EXPORT CTqView : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqView);
};

// The kernel's view.
class TQ_EXPORT CTqViewImpl : public CTqView
{
    ODRX_DECLARE_MEMBERS(CTqViewImpl);
};

// The device that turns a drawing into screen primitives; the kit hands it
// on as one of its graphics devices.
class TQ_EXPORT CTqVectorizeDevice : public OdGsDevice
{
    ODRX_DECLARE_MEMBERS(CTqVectorizeDevice);
};

// A device that draws into an image off screen.
class TQ_EXPORT CTqBitmapDevice : public CTqVectorizeDevice
{
    ODRX_DECLARE_MEMBERS(CTqBitmapDevice);
};

// Hands a document's graphics views to the kit. While a view draws, the
// gate is the draw context the kit's drawables get, and it tells the state
// of the drawable being drawn: bits 2, 4 and 8 are highlight styles.
class TQ_EXPORT CTqGsViewGate : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqGsViewGate);

public:
    static constexpr OdUInt32 kHighlightBits = 2 | 4 | 8;

    // The state bits of the drawable being drawn; none (0) between
    // drawables.
    virtual OdUInt32 DrawableState() const { return 0; }
};

// Layer properties as the graphics interface reads them.
class TQ_EXPORT CTqGiLayerTraits : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqGiLayerTraits);
};

// The graphics context of a drawing database.
class TQ_EXPORT CTqGiContextForDbDatabase : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqGiContextForDbDatabase);
};

// Transforms primitives on their way to a device.
class TQ_EXPORT CTqGiXForm : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqGiXForm);
};

// Clips geometry against a boundary.
class TQ_EXPORT CTqGeometryClipper : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(CTqGeometryClipper);
};

// The kernel's geometry clipper; made through its class once registered.
// TODO(kernel): the clipping itself, when a caller clips.
class TQ_EXPORT CTqGeometryClipperImpl : public CTqGeometryClipper
{
    ODRX_DECLARE_MEMBERS(CTqGeometryClipperImpl);
};
