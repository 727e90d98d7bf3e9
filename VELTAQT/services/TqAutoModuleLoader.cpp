#include "TqAutoModuleLoader.h"

#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModule.h>
#include <kit/TqAecPropertiesModule.h>

#include <QFileInfo>

namespace {

const OdChar* const kAecPropertiesModule = L"TqAecProperties";

struct AecFamily
{
    const char* prefix;
    int bit;
};

// Searched in this order; the first prefix that matches decides.
const AecFamily kAecFamilies[] = {
    {"AecArchBase", 2},
    {"AecBase", 1},
    {"AecStructureBase", 4},
    {"AecArchDACHBase", 8},
};

} // namespace

QString CTqAutoModuleLoader::GetModuleName(OdRxModule* pModule)
{
    if (!pModule)
        return QString();
    return QFileInfo(pModule->moduleName().toQString()).completeBaseName();
}

int CTqAutoModuleLoader::GetFamilyBit(const QString& moduleName)
{
    for (const AecFamily& family : kAecFamilies) {
        if (moduleName.startsWith(QLatin1String(family.prefix), Qt::CaseSensitive))
            return family.bit;
    }
    return 0;
}

void CTqAutoModuleLoader::rxAppLoaded(OdRxModule* pModule)
{
    if (const int bit = GetFamilyBit(GetModuleName(pModule)))
        LoadAecModule(bit);
}

void CTqAutoModuleLoader::rxAppWillBeUnloaded(OdRxModule* pModule)
{
    if (const int bit = GetFamilyBit(GetModuleName(pModule)))
        UnloadAecModule(bit);
}

void CTqAutoModuleLoader::LoadAecModule(int familyBit)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    if (!pLinker)
        return;
    const OdRxModulePtr pModule = pLinker->loadModule(kAecPropertiesModule, true);
    const CTqAecPropertiesModulePtr pProperties = CTqAecPropertiesModule::cast(pModule.get());
    if (!pProperties.isNull())
        pProperties->OnAecModuleLoaded(familyBit);
}

void CTqAutoModuleLoader::UnloadAecModule(int familyBit)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    if (!pLinker)
        return;
    const OdRxModulePtr pModule = pLinker->getModule(kAecPropertiesModule);
    const CTqAecPropertiesModulePtr pProperties = CTqAecPropertiesModule::cast(pModule.get());
    if (!pProperties.isNull())
        pProperties->OnAecModuleUnloading(familyBit);
}
