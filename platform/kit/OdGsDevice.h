#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdSmartPtr.h"

// A graphics device: what turns drawables into output of one kind (a
// window, an image, a file). The kit only hands devices on; each kind of
// device is its maker's class.
class TQ_EXPORT OdGsDevice : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdGsDevice);
};

using OdGsDevicePtr = OdSmartPtr<OdGsDevice>;
