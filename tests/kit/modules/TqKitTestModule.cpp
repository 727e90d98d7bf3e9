// A shared module for the dynamic linker's tests: while loaded it registers
// the class TqKitTestModuleObject. With "TqKitTestModule.keepClass" in the
// system registry its uninitApp forgets to unregister it, as a careless
// module would.
#include <kit/OdRxClassMacros.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxModule.h>

class TqKitTestModuleObject : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(TqKitTestModuleObject);
};

ODRX_DEFINE_MEMBERS(TqKitTestModuleObject, OdRxObject)

class TqKitTestModule : public OdRxModule
{
public:
    void initApp() override { TqKitTestModuleObject::rxInit(); }

    void uninitApp() override
    {
        if (!odrxSysRegistry()->has(L"TqKitTestModule.keepClass"))
            TqKitTestModuleObject::rxUninit();
    }
};

ODRX_DEFINE_DYNAMIC_MODULE(TqKitTestModule)
