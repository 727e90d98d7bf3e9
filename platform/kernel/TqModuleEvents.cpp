#include "TqModuleEvents.h"

#include <kit/OdRxDynamicLinker.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Listeners
{
    int nNextKey = 1;
    std::vector<std::pair<int, CTqModuleEvents::Listener>> entries;
};

Listeners& listeners()
{
    static Listeners s_listeners;
    return s_listeners;
}

} // namespace

void CTqModuleEvents::Fire_Event(int id, const CTqModule::CTqEventData& data)
{
    // Both lists are copied first: whoever is told may load or unload
    // modules, or add and remove listeners.
    std::vector<OdSmartPtr<CTqModule>> modules;
    if (OdRxDynamicLinker* pLinker = odrxDynamicLinker()) {
        for (unsigned int i = 0; i < pLinker->getModuleCount(); ++i) {
            const OdRxModulePtr pModule = pLinker->getModule(pLinker->getModuleName(i));
            if (auto* pKernelModule = dynamic_cast<CTqModule*>(pModule.get()))
                modules.emplace_back(pKernelModule);
        }
    }
    for (const auto& pModule : modules)
        pModule->OnEvent(id, data);
    const auto entries = listeners().entries;
    for (const auto& entry : entries)
        entry.second(id, data);
}

int CTqModuleEvents::AddListener(Listener listener)
{
    Listeners& all = listeners();
    const int key = all.nNextKey++;
    all.entries.emplace_back(key, std::move(listener));
    return key;
}

void CTqModuleEvents::RemoveListener(int key)
{
    auto& entries = listeners().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [key](const auto& entry) { return entry.first == key; }),
                  entries.end());
}
