#pragma once

#include "TqExport.h"

#include "OdGsDevice.h"
#include "OdRxModule.h"

// A graphics module: loaded by name (a ".txv" module) and asked for the
// devices it makes. This kit ships none; a host or a test registers one.
class TQ_EXPORT OdGsModule : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(OdGsModule);

public:
    void initApp() override {}
    void uninitApp() override {}

    // A new device drawing into a window, and one drawing off screen; null
    // when the module makes no device of that kind.
    virtual OdGsDevicePtr createDevice() = 0;
    virtual OdGsDevicePtr createBitmapDevice() = 0;
};

using OdGsModulePtr = OdSmartPtr<OdGsModule>;
