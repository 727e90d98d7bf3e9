#include "OdRxDynamicLinker.h"

#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxKitState.h"
#include "OdRxModuleRegistry.h"
#include "OdRxSystemServices.h"
#include "TqRootExtension.h"

#include <algorithm>
#include <exception>
#include <utility>

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxDynamicLinker, OdRxObject)

namespace {

OdRxModule* loadThroughServices(const OdString& moduleName, bool silent)
{
    if (OdRxSystemServices* pServices = odrxSystemServices())
        return pServices->loadModule(moduleName, silent);
    return OdRxModuleRegistry::instance().load(moduleName);
}

void unloadThroughServices(OdRxModule* pModule)
{
    if (OdRxSystemServices* pServices = odrxSystemServices())
        pServices->unloadModule(pModule);
    else
        OdRxModuleRegistry::instance().unload(pModule);
}

} // namespace

OdRxDynamicLinker::OdRxDynamicLinker() = default;

OdRxDynamicLinker::~OdRxDynamicLinker() = default;

template <class Notify>
void OdRxDynamicLinker::notify(Notify notification)
{
    // A copy: a reactor may remove itself (or add another) while told.
    const std::vector<OdRxDLinkerReactorPtr> reactors = m_reactors;
    for (const OdRxDLinkerReactorPtr& pReactor : reactors)
        notification(pReactor.get());
}

void OdRxDynamicLinker::addReactor(OdRxDLinkerReactor* pReactor)
{
    if (!pReactor || std::find(m_reactors.begin(), m_reactors.end(), pReactor) != m_reactors.end())
        return;
    m_reactors.emplace_back(pReactor);
}

void OdRxDynamicLinker::removeReactor(OdRxDLinkerReactor* pReactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor),
                     m_reactors.end());
}

int OdRxDynamicLinker::indexOf(const OdString& key) const
{
    for (std::size_t i = 0; i < m_modules.size(); ++i) {
        if (m_modules[i].name.iCompare(key) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int OdRxDynamicLinker::indexOf(const OdRxModule* pModule) const
{
    for (std::size_t i = 0; i < m_modules.size(); ++i) {
        if (m_modules[i].pModule.get() == pModule)
            return static_cast<int>(i);
    }
    return -1;
}

OdRxModulePtr OdRxDynamicLinker::loadModule(const OdString& moduleName, bool silent)
{
    const OdString key = OdRxModuleRegistry::moduleKey(moduleName);
    const int loaded = indexOf(key);
    if (loaded >= 0) {
        ++m_modules[loaded].nLoads;
        return m_modules[loaded].pModule;
    }

    notify([&key](OdRxDLinkerReactor* pReactor) { pReactor->rxAppWillBeLoaded(key); });
    OdRxModuleRegistry& registry = OdRxModuleRegistry::instance();
    registry.clearLastFailure();
    OdRxModulePtr pModule;
    try {
        pModule = loadThroughServices(moduleName, silent);
    } catch (...) {
        notify([&key](OdRxDLinkerReactor* pReactor) { pReactor->rxAppLoadAborted(key); });
        throw;
    }
    if (pModule.isNull())
        return failLoad(key, silent);

    const int already = indexOf(pModule.get());
    if (already >= 0) {     // the host's loader gave a module loaded under another name
        ++m_modules[already].nLoads;
        return pModule;
    }

    m_modules.push_back(Loaded{key, pModule, 1});
    auto abortLoad = [&]() {
        const int index = indexOf(pModule.get());
        if (index >= 0)
            m_modules.erase(m_modules.begin() + index);
        unloadThroughServices(pModule.get());
        pModule.release();
        registry.closeUnusedLibraries();
        notify([&key](OdRxDLinkerReactor* pReactor) { pReactor->rxAppLoadAborted(key); });
    };
    try {
        pModule->initApp();
    } catch (const OdError& error) {
        abortLoad();
        if (silent) {
            // The caller hears only that nothing loaded; the host hears why.
            if (CTqRootExtension* pHook = GetTqRootExtension())
                pHook->ExceptionCallback(&error);
            return OdRxModulePtr();
        }
        throw;
    } catch (...) {
        abortLoad();
        throw;
    }

    // Modules its initApp loaded came after it; moving it behind them makes
    // "newest first" unload dependents before what they depend on.
    const int index = indexOf(pModule.get());
    Loaded entry = std::move(m_modules[index]);
    m_modules.erase(m_modules.begin() + index);
    m_modules.push_back(std::move(entry));

    registry.addToLog(L"load " + key);
    notify([&pModule](OdRxDLinkerReactor* pReactor) { pReactor->rxAppLoaded(pModule.get()); });
    return pModule;
}

OdRxModulePtr OdRxDynamicLinker::failLoad(const OdString& key, bool silent)
{
    notify([&key](OdRxDLinkerReactor* pReactor) { pReactor->rxAppLoadAborted(key); });
    if (silent)
        return OdRxModulePtr();
    const OdRxModuleRegistry& registry = OdRxModuleRegistry::instance();
    const OdResult code =
        registry.lastFailureCode() == eOk ? eFileNotFound : registry.lastFailureCode();
    const OdString reason = registry.lastFailure().isEmpty()
        ? OdString(L"module ") + key + L" could not be loaded"
        : registry.lastFailure();
    throw OdError(code, reason);
}

OdRxModulePtr OdRxDynamicLinker::loadApp(const OdString& appName, bool silent)
{
    return loadModule(appName, silent);
}

bool OdRxDynamicLinker::unloadModule(const OdString& moduleName)
{
    const int index = indexOf(OdRxModuleRegistry::moduleKey(moduleName));
    if (index < 0)
        return false;
    if (m_modules[index].nLoads > 1) {
        --m_modules[index].nLoads;
        return true;
    }
    return unloadNow(m_modules[index].pModule.get(), false);
}

bool OdRxDynamicLinker::unloadApp(const OdString& appName)
{
    return unloadModule(appName);
}

bool OdRxDynamicLinker::unloadNow(OdRxModule* pModule, bool force)
{
    OdRxModulePtr pKeep(pModule);
    const OdString name = m_modules[indexOf(pModule)].name;
    notify([pModule](OdRxDLinkerReactor* pReactor) { pReactor->rxAppWillBeUnloaded(pModule); });
    try {
        pModule->uninitApp();
    } catch (const OdError& error) {
        if (!force) {
            notify([pModule](OdRxDLinkerReactor* pReactor) {
                pReactor->rxAppUnloadAborted(pModule);
            });
            return false;
        }
        OdRxKitState::instance().warn(OdString(L"module ") + name
                                      + L" failed to stop: " + error.description());
    } catch (const std::exception& error) {
        if (!force)
            throw;
        OdRxKitState::instance().warn(OdString(L"module ") + name + L" failed to stop: "
                                      + OdString::fromUtf8(error.what()));
    } catch (...) {
        if (!force)
            throw;
        OdRxKitState::instance().warn(OdString(L"module ") + name + L" failed to stop");
    }

    const int index = indexOf(pModule);
    if (index >= 0)
        m_modules.erase(m_modules.begin() + index);
    OdRxModuleRegistry& registry = OdRxModuleRegistry::instance();
    registry.addToLog(L"unload " + name);
    unloadThroughServices(pModule);
    pKeep.release();
    registry.closeUnusedLibraries();
    notify([&name](OdRxDLinkerReactor* pReactor) { pReactor->rxAppUnloaded(name); });
    return true;
}

void OdRxDynamicLinker::unloadAll()
{
    while (!m_modules.empty())
        unloadNow(m_modules.back().pModule.get(), true);
}

OdRxModulePtr OdRxDynamicLinker::getModule(const OdString& moduleName) const
{
    const int index = indexOf(OdRxModuleRegistry::moduleKey(moduleName));
    return index < 0 ? OdRxModulePtr() : m_modules[index].pModule;
}

unsigned int OdRxDynamicLinker::getModuleCount() const
{
    return static_cast<unsigned int>(m_modules.size());
}

OdString OdRxDynamicLinker::getModuleName(unsigned int index) const
{
    if (index >= m_modules.size())
        throw OdError_InvalidIndex();
    return m_modules[index].name;
}

unsigned int OdRxDynamicLinker::loadCount(const OdString& moduleName) const
{
    const int index = indexOf(OdRxModuleRegistry::moduleKey(moduleName));
    return index < 0 ? 0 : m_modules[index].nLoads;
}

OdRxDynamicLinker* odrxDynamicLinker()
{
    return OdRxKitState::instance().linker();
}
