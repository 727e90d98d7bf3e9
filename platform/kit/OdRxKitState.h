#pragma once

#include "OdRxClass.h"
#include "OdRxDictionary.h"

#include <vector>

class OdRxDynamicLinker;
class OdRxSystemServices;

// The kit's process-wide state between odInitialize and odUninitialize: the
// start depth, the host's services, the system registry with the class
// dictionary, the dynamic linker, and every class registered so far. Kept in
// one place so the stop can undo all of it. Internal to the kit.
class OdRxKitState
{
public:
    static OdRxKitState& instance();

    bool isStarted() const { return !m_pSysRegistry.isNull(); }
    OdRxDictionary* sysRegistry() const { return m_pSysRegistry.get(); }
    OdRxDictionary* classDictionary() const { return m_pClassDictionary.get(); }
    OdRxSystemServices* services() const { return m_pServices.get(); }
    OdRxDynamicLinker* linker() const { return m_pLinker; }

    // Through the host's services while started, else to stderr.
    void warn(const OdString& text) const;
    // Unregisters, with a warning, the classes whose desc() storage or
    // constructor lies in the shared library loaded at libraryBase: their
    // code is about to be unmapped.
    void unregisterClassesOf(const void* libraryBase, const OdString& moduleName);

    int m_nDepth = 0;
    OdSmartPtr<OdRxSystemServices> m_pServices;
    OdRxDictionaryPtr m_pSysRegistry;
    OdRxDictionaryPtr m_pClassDictionary;
    OdRxDynamicLinker* m_pLinker = nullptr;      // held by the system registry
    std::vector<OdRxClassPtr> m_registeredClasses;   // in registration order
};
