#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdRxObjectImpl.h"
#include "OdString.h"

class OdRxModule;
using OdRxModulePtr = OdSmartPtr<OdRxModule>;

// A unit of functionality the dynamic linker loads by name: built into the
// program or a shared library. initApp runs when it is loaded, uninitApp when
// the last load is undone; what initApp registers, uninitApp removes.
class TQ_EXPORT OdRxModule : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxModule);

public:
    ~OdRxModule() override;

    virtual void initApp() = 0;
    virtual void uninitApp() = 0;
    // The name the module was loaded under, without folder or extension.
    virtual OdString moduleName() const { return m_moduleName; }

private:
    friend class OdRxModuleRegistry;
    OdString m_moduleName;
};

// The entry a shared module exports: a new module object carrying one
// reference, which the loader takes over.
using OdRxModuleEntryFunction = OdRxModule* (*)();
constexpr const char* kOdRxModuleEntryName = "odrxCreateModuleObject";

// Defines that entry for a shared module whose module class is ModuleClass.
#define ODRX_DEFINE_DYNAMIC_MODULE(ModuleClass)                                    \
    extern "C" __attribute__((visibility("default"))) OdRxModule* odrxCreateModuleObject() \
    {                                                                              \
        return OdRxObjectImpl<ModuleClass>::createObject().detach();               \
    }
