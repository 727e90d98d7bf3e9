#include "OdRxKitState.h"

#include "OdRxSystemServices.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

const void* libraryBaseOf(const void* address)
{
    Dl_info info{};
    return address && dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

OdRxKitState& OdRxKitState::instance()
{
    static OdRxKitState state;
    return state;
}

void OdRxKitState::warn(const OdString& text) const
{
    if (OdRxSystemServices* pServices = services())
        pServices->warning(text);
    else
        std::fprintf(stderr, "%s\n", text.toUtf8().c_str());
}

void OdRxKitState::unregisterClassesOf(const void* libraryBase, const OdString& moduleName)
{
    std::vector<OdRxClassPtr> leftovers;
    for (const OdRxClassPtr& pClass : m_registeredClasses) {
        const void* pSlot = pClass->m_ppDescSlot;
        const void* pConstructor = reinterpret_cast<const void*>(pClass->m_pOwnConstructor);
        if (libraryBaseOf(pSlot) == libraryBase || libraryBaseOf(pConstructor) == libraryBase)
            leftovers.push_back(pClass);
    }
    for (auto it = leftovers.rbegin(); it != leftovers.rend(); ++it) {
        warn(OdString(L"module ") + moduleName + L" left class " + (*it)->name()
             + L" registered; unregistered as the module unloads");
        deleteOdRxClass(it->get());
    }
}
