#include "OdRxStandardModules.h"

#include "OdDgnUnderlayModule.h"
#include "OdRxModuleRegistry.h"
#include "OdRxObjectImpl.h"
#include "OdRxRasterServices.h"
#include "OdRxThreadPoolService.h"
#include "TqAecPropertiesModule.h"

namespace {

// A module that only has to be there: it registers nothing yet.
class OdRxStandardModule : public OdRxModule
{
public:
    void initApp() override {}
    void uninitApp() override {}
};

enum class ModuleKind
{
    Plain,
    DgnUnderlay,
    ThreadPool,
    RasterServices,
};

struct StandardModule
{
    const OdChar* name;
    ModuleKind kind;
};

// Load order of the kit start; names match without regard to case, so
// "TQCIP" and "TqEvalWatcher", as the stop spells them, are these modules.
const StandardModule kStandardModules[] = {
    {L"PDFiumModule", ModuleKind::Plain},
    {L"PdfModuleVI", ModuleKind::Plain},
    {L"TD_DgnUnderlay", ModuleKind::DgnUnderlay},
    {L"ExtCommands", ModuleKind::Plain},
    {L"TQGripPoints", ModuleKind::Plain},
    {L"TQProperties", ModuleKind::Plain},
    {L"TqMechanical", ModuleKind::Plain},
    {L"TQCurves", ModuleKind::Plain},
    {L"TD_DynBlocks", ModuleKind::Plain},
    {L"TQEvalWatcher", ModuleKind::Plain},
    {L"TqCIP", ModuleKind::Plain},
    {L"kvApi", ModuleKind::Plain},
    {L"TqCustomizableBlocks", ModuleKind::Plain},
    {L"TqConstraints", ModuleKind::Plain},
    {L"TQCommands", ModuleKind::Plain},
    {L"TD_3DSolidHistory", ModuleKind::Plain},
    {L"TQDimCommands", ModuleKind::Plain},
    {L"DGNImport", ModuleKind::Plain},
    {L"ArcText", ModuleKind::Plain},
    {L"ComUnix", ModuleKind::Plain},
    {L"XtraTools", ModuleKind::Plain},
    {L"LispExtension", ModuleKind::Plain},
    {L"TqStandards", ModuleKind::Plain},
    {L"TqDesignResources", ModuleKind::Plain},
    {L"TqCenterline", ModuleKind::Plain},
    {L"AcDbPointCloudObj", ModuleKind::Plain},
    {L"TqPointCloudHost", ModuleKind::Plain},
    {L"ThreadPool", ModuleKind::ThreadPool},
    {L"RxRasterServices", ModuleKind::RasterServices},
    {L"OdOleSsItemHandler", ModuleKind::Plain},
    // Unloaded by the stop, never loaded by the start.
    {L"TqPL", ModuleKind::Plain},
    {L"HBCentermark", ModuleKind::Plain},
    {L"HBAutoSplitDimension", ModuleKind::Plain},
};

OdRxModuleCreator creatorOf(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::DgnUnderlay:
        return [] { return OdRxModulePtr(OdRxObjectImpl<OdDgnUnderlayModule>::createObject()); };
    case ModuleKind::ThreadPool:
        return [] { return OdRxModulePtr(OdRxObjectImpl<OdRxThreadPoolService>::createObject()); };
    case ModuleKind::RasterServices:
        return [] { return OdRxModulePtr(OdRxObjectImpl<OdRxRasterServices>::createObject()); };
    case ModuleKind::Plain:
        break;
    }
    return [] { return OdRxModulePtr(OdRxObjectImpl<OdRxStandardModule>::createObject()); };
}

// Loaded on demand, never by the start: the AEC module loader asks for it
// when the first module of an AEC family arrives.
const OdChar* const kAecPropertiesModuleName = L"TqAecProperties";

OdRxModulePtr createAecPropertiesModule()
{
    return OdRxModulePtr(OdRxObjectImpl<CTqAecPropertiesModule>::createObject());
}

} // namespace

std::vector<OdString> odrxStandardModuleNames()
{
    std::vector<OdString> names;
    for (const StandardModule& module : kStandardModules)
        names.emplace_back(module.name);
    return names;
}

void odrxRegisterStandardModules()
{
    OdRxModuleRegistry& registry = odrxModuleRegistry();
    for (const StandardModule& module : kStandardModules) {
        if (!registry.isBuiltIn(module.name))
            registry.registerBuiltIn(module.name, creatorOf(module.kind));
    }
    if (!registry.isBuiltIn(kAecPropertiesModuleName))
        registry.registerBuiltIn(kAecPropertiesModuleName, createAecPropertiesModule);
}

void odrxUnregisterStandardModules()
{
    OdRxModuleRegistry& registry = odrxModuleRegistry();
    for (const StandardModule& module : kStandardModules) {
        if (registry.isBuiltIn(module.name))
            registry.unregisterBuiltIn(module.name);
    }
    if (registry.isBuiltIn(kAecPropertiesModuleName))
        registry.unregisterBuiltIn(kAecPropertiesModuleName);
}
