#pragma once

#include "TqExport.h"

#include "OdRxDLinkerReactor.h"
#include "OdRxModule.h"
#include "OdRxObject.h"
#include "OdString.h"

#include <vector>

// Loads and unloads modules by name for the whole program and tells its
// reactors. A module loaded n times stays until the n-th unload; its initApp
// runs at the first load and its uninitApp at the last unload. The modules
// themselves come from the host's OdRxSystemServices::loadModule (by default
// OdRxModuleRegistry: built-in modules and module files). Names match
// without regard to case; "Name" and "Name.tx" are the same module.
//
// One exists while the kit is started (odrxDynamicLinker()); the kit's stop
// unloads whatever is still loaded, newest first.
class TQ_EXPORT OdRxDynamicLinker : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxDynamicLinker);

public:
    OdRxDynamicLinker();
    ~OdRxDynamicLinker() override;

    // The linker holds a reference to each reactor until it is removed.
    virtual void addReactor(OdRxDLinkerReactor* pReactor);
    virtual void removeReactor(OdRxDLinkerReactor* pReactor);

    // The module, loaded now or earlier. An absent module or one that fails
    // to load gives null when silent; otherwise it throws OdError naming
    // the module (eFileNotFound when absent, eUnknownFileType when it is no
    // module). An OdError from the module's initApp aborts the load and is
    // passed on unless silent; when silent it goes to the root hook's
    // ExceptionCallback instead.
    virtual OdRxModulePtr loadModule(const OdString& moduleName, bool silent = true);
    // Applications and modules share one name space here.
    virtual OdRxModulePtr loadApp(const OdString& appName, bool silent = true);

    // Undoes one load; false when the module is not loaded or its uninitApp
    // refused (threw OdError), in which case it stays loaded.
    virtual bool unloadModule(const OdString& moduleName);
    virtual bool unloadApp(const OdString& appName);

    // The loaded module of that name, or null; never loads.
    virtual OdRxModulePtr getModule(const OdString& moduleName) const;
    // Loaded modules in load order; a module whose initApp is running
    // already counts, and goes behind the modules its initApp loads.
    virtual unsigned int getModuleCount() const;
    // Throws OdError_InvalidIndex outside 0..getModuleCount()-1.
    virtual OdString getModuleName(unsigned int index) const;
    // How many loads of the module are outstanding; 0 when not loaded.
    unsigned int loadCount(const OdString& moduleName) const;

    // Unloads every module, newest first, whatever its load count; an
    // uninitApp that throws is reported and the module goes anyway. Used
    // by the kit's stop.
    void unloadAll();

private:
    struct Loaded
    {
        OdString name;
        OdRxModulePtr pModule;
        unsigned int nLoads = 0;
    };

    int indexOf(const OdString& key) const;
    int indexOf(const OdRxModule* pModule) const;
    OdRxModulePtr failLoad(const OdString& key, bool silent);
    bool unloadNow(OdRxModule* pModule, bool force);
    template <class Notify>
    void notify(Notify notification);

    std::vector<Loaded> m_modules;
    std::vector<OdRxDLinkerReactorPtr> m_reactors;
};

using OdRxDynamicLinkerPtr = OdSmartPtr<OdRxDynamicLinker>;

// The kit's dynamic linker; null while the kit is stopped.
TQ_EXPORT OdRxDynamicLinker* odrxDynamicLinker();
