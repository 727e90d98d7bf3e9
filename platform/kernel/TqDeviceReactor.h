#pragma once

#include <kit/TqExport.h>

class OdGsView;

// Told what a document's display device does with its views and when it
// draws. Every notification does nothing by default; a device holds its
// reactors without owning them.
class TQ_EXPORT CTqDeviceReactor
{
public:
    virtual ~CTqDeviceReactor() = default;

    // A view was made, then put on the device.
    virtual void ViewCreated(OdGsView* /*pView*/) {}
    virtual void ViewAdded(OdGsView* /*pView*/) {}
    // A view was taken off the device, then destroyed.
    virtual void ViewRemoved(OdGsView* /*pView*/) {}
    virtual void ViewDestroyed(OdGsView* /*pView*/) {}
    virtual void RedrawStarted() {}
    virtual void RedrawFinished() {}
    virtual void RegenStarted() {}
    virtual void RegenFinished() {}
    virtual void UpdateStarted() {}
    virtual void UpdateFinished() {}
};
