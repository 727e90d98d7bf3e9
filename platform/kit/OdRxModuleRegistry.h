#pragma once

#include "TqExport.h"

#include "OdResult.h"
#include "OdRxModule.h"
#include "OdString.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

// Makes the module object of a built-in module.
using OdRxModuleCreator = std::function<OdRxModulePtr()>;

// Where modules come from and the kit's own loader. A module name is present
// when a built-in module is registered under it or a module file for it lies
// in the module folder: "<name>.tx", "lib<name>.so" or "<name>.so", exporting
// odrxCreateModuleObject (ODRX_DEFINE_DYNAMIC_MODULE). Names match without
// regard to case, and "Name", "Name.tx" and a path to it are the same module.
//
// Process-wide and independent of the kit's start: built-in registrations,
// the folder, the absent names and the log survive odUninitialize; what it
// has loaded does not. Not locked: loads and unloads run on one thread.
class TQ_EXPORT OdRxModuleRegistry
{
public:
    static OdRxModuleRegistry& instance();

    // Throws OdError eAlreadyRegistered when the name is taken.
    void registerBuiltIn(const OdString& name, OdRxModuleCreator creator);
    // Throws OdError eNotRegistered when nothing is registered under the name.
    void unregisterBuiltIn(const OdString& name);
    bool isBuiltIn(const OdString& name) const;

    // Empty (the default) means the folder of the running executable.
    void setModuleFolder(const OdString& folder);
    OdString moduleFolder() const;
    // The module file for the name, or empty when there is none.
    OdString findModuleFile(const OdString& name) const;

    // Lets a test take a name away (or give it back) whatever is registered
    // or on disk.
    void setAbsent(const OdString& name, bool absent = true);
    void clearAbsent();
    bool isPresent(const OdString& name) const;

    // The loader behind OdRxSystemServices::loadModule: a new module object
    // named after the name's key, held here until unload(), or null with the
    // reason in lastFailure(). Exceptions of a module's own code pass.
    OdRxModule* load(const OdString& name);
    // Drops the reference load() keeps (other modules are ignored). A shared
    // library closes once its module object is gone (closeUnusedLibraries);
    // classes it left registered are unregistered first, with a warning.
    void unload(OdRxModule* pModule);
    // Closes the libraries of unloaded modules whose objects are gone.
    void closeUnusedLibraries();
    // Drops every module load() made; kit stop.
    void unloadAll();
    OdResult lastFailureCode() const { return m_lastFailureCode; }
    const OdString& lastFailure() const { return m_lastFailure; }
    void clearLastFailure() { fail(eOk, OdString()); }

    // Called by ~OdRxModule.
    static void moduleDestroyed(const OdRxModule* pModule);

    // "load <name>" and "unload <name>" in the order the dynamic linker
    // loaded and unloaded modules, for tests to read.
    const std::vector<OdString>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    void addToLog(const OdString& event) { m_log.push_back(event); }

    // The name without folder and module extension: "/a/libX.so" -> "X".
    static OdString moduleKey(const OdString& name);

private:
    struct Loaded
    {
        OdRxModulePtr pModule;              // null once unloaded
        const OdRxModule* pObject = nullptr;
        OdString name;
        void* pLibrary = nullptr;           // null for a built-in module
        const void* pLibraryBase = nullptr;
        bool bObjectAlive = true;
    };

    OdRxModuleRegistry() = default;
    ~OdRxModuleRegistry();

    static OdString folded(const OdString& name);
    void fail(OdResult code, const OdString& reason);

    std::map<OdString, OdRxModuleCreator> m_builtIns;    // by folded name
    std::set<OdString> m_absent;                         // folded names
    OdString m_folder;
    std::vector<Loaded> m_loaded;
    std::vector<OdString> m_log;
    OdResult m_lastFailureCode = eOk;
    OdString m_lastFailure;
};

inline OdRxModuleRegistry& odrxModuleRegistry()
{
    return OdRxModuleRegistry::instance();
}

// Shorthands for the host, which registers its built-in modules at start.
TQ_EXPORT void odrxRegisterBuiltInModule(const OdString& name, OdRxModuleCreator creator);
TQ_EXPORT void odrxUnregisterBuiltInModule(const OdString& name);
