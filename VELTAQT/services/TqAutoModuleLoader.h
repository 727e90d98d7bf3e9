#pragma once

#include <kit/TqExport.h>

#include <kit/OdRxDLinkerReactor.h>

#include <QString>

class OdRxModule;

// Loads "TqAecProperties" when a base module of an AEC family has loaded and
// tells it which family arrived; tells it before such a module unloads that
// the family goes. It watches every load and unload of the kit's linker,
// whoever asked for the module. The family is chosen by the beginning of
// the module's name, case-sensitively: "AecArchBase" 2, "AecBase" 1,
// "AecStructureBase" 4, "AecArchDACHBase" 8, the first that matches.
//
// It keeps no state: each notification looks "TqAecProperties" up anew, so
// one object serves the whole run (the services hub holds it by value and
// adds it to the linker while the kit runs) and needs no lock.
class TQ_EXPORT CTqAutoModuleLoader : public OdRxDLinkerReactor
{
public:
    void rxAppLoaded(OdRxModule* pModule) override;
    void rxAppWillBeUnloaded(OdRxModule* pModule) override;

    // The name the module reports, without folder and last extension.
    static QString GetModuleName(OdRxModule* pModule);
    // The family bit of a module name; 0 for a module of no AEC family.
    static int GetFamilyBit(const QString& moduleName);

    // Loads "TqAecProperties" (silently: a missing one is passed over) and
    // tells it the family arrived.
    static void LoadAecModule(int familyBit);
    // Tells an already loaded "TqAecProperties" the family goes; loads
    // nothing.
    static void UnloadAecModule(int familyBit);
};
