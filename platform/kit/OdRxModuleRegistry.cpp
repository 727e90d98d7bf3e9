#include "OdRxModuleRegistry.h"

#include "OdError.h"
#include "OdRxKitState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>

#include <utility>

namespace {

bool endsWithNoCase(const OdString& text, const OdChar* suffix)
{
    const OdString tail(suffix);
    return text.getLength() >= tail.getLength()
        && text.right(tail.getLength()).iCompare(tail) == 0;
}

OdString executableFolder()
{
    if (QCoreApplication::instance())
        return OdString(QCoreApplication::applicationDirPath());
    return OdString(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path());
}

} // namespace

namespace {
// Module objects may outlive the registry at process exit.
bool s_bRegistryAlive = false;
} // namespace

OdRxModuleRegistry& OdRxModuleRegistry::instance()
{
    static OdRxModuleRegistry registry;
    s_bRegistryAlive = true;
    return registry;
}

OdRxModuleRegistry::~OdRxModuleRegistry()
{
    s_bRegistryAlive = false;
}

OdString OdRxModuleRegistry::folded(const OdString& name)
{
    OdString key = moduleKey(name);
    key.makeUpper();
    return key;
}

OdString OdRxModuleRegistry::moduleKey(const OdString& name)
{
    OdString key = name;
    const int slash = key.reverseFind(L'/');
    if (slash >= 0)
        key = key.mid(slash + 1);
    if (endsWithNoCase(key, L".tx")) {
        key = key.left(key.getLength() - 3);
    } else if (endsWithNoCase(key, L".so")) {
        key = key.left(key.getLength() - 3);
        if (key.getLength() > 3 && key.left(3) == OdString(L"lib"))
            key = key.mid(3);
    }
    return key;
}

void OdRxModuleRegistry::registerBuiltIn(const OdString& name, OdRxModuleCreator creator)
{
    if (!creator)
        throw OdError(eInvalidInput, OdString(L"built-in module without a creator: ") + name);
    if (!m_builtIns.emplace(folded(name), std::move(creator)).second)
        throw OdError(eAlreadyRegistered, name);
}

void OdRxModuleRegistry::unregisterBuiltIn(const OdString& name)
{
    if (m_builtIns.erase(folded(name)) == 0)
        throw OdError(eNotRegistered, name);
}

bool OdRxModuleRegistry::isBuiltIn(const OdString& name) const
{
    return m_builtIns.count(folded(name)) != 0;
}

void OdRxModuleRegistry::setModuleFolder(const OdString& folder)
{
    m_folder = folder;
}

OdString OdRxModuleRegistry::moduleFolder() const
{
    return m_folder.isEmpty() ? executableFolder() : m_folder;
}

OdString OdRxModuleRegistry::findModuleFile(const OdString& name) const
{
    const OdString key = moduleKey(name);
    if (key.isEmpty())
        return OdString();
    const QString given = name.toQString();
    const bool hasFolder = given.contains(QLatin1Char('/'));
    const QDir folder(hasFolder ? QFileInfo(given).path() : moduleFolder().toQString());

    QStringList candidates;
    if (key != OdString(QFileInfo(given).fileName()))   // the name already is a file name
        candidates << QFileInfo(given).fileName();
    const QString base = key.toQString();
    candidates << base + QStringLiteral(".tx")
               << QStringLiteral("lib") + base + QStringLiteral(".so")
               << base + QStringLiteral(".so");

    for (const QString& candidate : candidates) {
        const QFileInfo file(folder.filePath(candidate));
        if (file.isFile())
            return OdString(file.absoluteFilePath());
    }
    // Callers spell module names in more than one case; the files keep one.
    const QStringList present = folder.entryList(QDir::Files);
    for (const QString& candidate : candidates) {
        for (const QString& file : present) {
            if (file.compare(candidate, Qt::CaseInsensitive) == 0)
                return OdString(QFileInfo(folder.filePath(file)).absoluteFilePath());
        }
    }
    return OdString();
}

void OdRxModuleRegistry::setAbsent(const OdString& name, bool absent)
{
    if (absent)
        m_absent.insert(folded(name));
    else
        m_absent.erase(folded(name));
}

void OdRxModuleRegistry::clearAbsent()
{
    m_absent.clear();
}

bool OdRxModuleRegistry::isPresent(const OdString& name) const
{
    if (m_absent.count(folded(name)))
        return false;
    return isBuiltIn(name) || !findModuleFile(name).isEmpty();
}

void OdRxModuleRegistry::fail(OdResult code, const OdString& reason)
{
    m_lastFailureCode = code;
    m_lastFailure = reason;
}

OdRxModule* OdRxModuleRegistry::load(const OdString& name)
{
    fail(eOk, OdString());
    const OdString key = moduleKey(name);
    if (key.isEmpty()) {
        fail(eInvalidInput, OdString(L"empty module name"));
        return nullptr;
    }
    if (m_absent.count(folded(name))) {
        fail(eFileNotFound, OdString(L"module ") + key + L" is not present");
        return nullptr;
    }

    Loaded loaded;
    const auto builtIn = m_builtIns.find(folded(name));
    if (builtIn != m_builtIns.end()) {
        loaded.pModule = builtIn->second();
        if (loaded.pModule.isNull()) {
            fail(eInvalidInput, OdString(L"built-in module ") + key + L" made no module object");
            return nullptr;
        }
    } else {
        const OdString path = findModuleFile(name);
        if (path.isEmpty()) {
            fail(eFileNotFound, OdString(L"module ") + key + L" is neither built in nor in "
                                    + moduleFolder());
            return nullptr;
        }
        loaded.pLibrary = dlopen(path.toUtf8().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded.pLibrary) {
            fail(eUnknownFileType, OdString(L"module ") + key + L": "
                                       + OdString::fromUtf8(dlerror()));
            return nullptr;
        }
        auto entry = reinterpret_cast<OdRxModuleEntryFunction>(
            dlsym(loaded.pLibrary, kOdRxModuleEntryName));
        if (!entry) {
            dlclose(loaded.pLibrary);
            fail(eUnknownFileType, OdString(L"module ") + key + L": " + path + L" has no "
                                       + OdString::fromUtf8(kOdRxModuleEntryName));
            return nullptr;
        }
        Dl_info info{};
        if (dladdr(reinterpret_cast<const void*>(entry), &info))
            loaded.pLibraryBase = info.dli_fbase;
        try {
            loaded.pModule.attach(entry());
        } catch (...) {
            dlclose(loaded.pLibrary);
            throw;
        }
        if (loaded.pModule.isNull()) {
            dlclose(loaded.pLibrary);
            fail(eUnknownFileType, OdString(L"module ") + key + L": " + path
                                       + L" made no module object");
            return nullptr;
        }
    }
    loaded.pModule->m_moduleName = key;
    loaded.pObject = loaded.pModule.get();
    loaded.name = key;
    OdRxModule* pModule = loaded.pModule.get();
    m_loaded.push_back(std::move(loaded));
    return pModule;
}

void OdRxModuleRegistry::unload(OdRxModule* pModule)
{
    for (auto it = m_loaded.begin(); it != m_loaded.end(); ++it) {
        if (it->pObject == pModule && !it->pModule.isNull()) {
            // The object may die here; ~OdRxModule then marks it gone.
            it->pModule.release();
            break;
        }
    }
    closeUnusedLibraries();
}

void OdRxModuleRegistry::closeUnusedLibraries()
{
    for (auto it = m_loaded.begin(); it != m_loaded.end();) {
        if (!it->pModule.isNull() || (it->bObjectAlive && it->pLibrary)) {
            ++it;
            continue;
        }
        const Loaded loaded = *it;
        it = m_loaded.erase(it);
        if (!loaded.pLibrary)
            continue;
        if (loaded.pLibraryBase)
            OdRxKitState::instance().unregisterClassesOf(loaded.pLibraryBase, loaded.name);
        dlclose(loaded.pLibrary);
        it = m_loaded.begin();     // a class's release may have changed the list
    }
}

void OdRxModuleRegistry::unloadAll()
{
    for (auto it = m_loaded.rbegin(); it != m_loaded.rend(); ++it)
        it->pModule.release();
    closeUnusedLibraries();
    for (Loaded& loaded : m_loaded) {
        // Someone still holds the module object; its code must stay mapped,
        // so the library stays open for the rest of the process.
        OdRxKitState::instance().warn(OdString(L"module ") + loaded.name
                                      + L" is still referenced; its library stays loaded");
        loaded.pLibrary = nullptr;
    }
    m_loaded.clear();
}

void OdRxModuleRegistry::moduleDestroyed(const OdRxModule* pModule)
{
    if (!s_bRegistryAlive)
        return;
    for (Loaded& loaded : instance().m_loaded) {
        if (loaded.pObject == pModule)
            loaded.bObjectAlive = false;
    }
}

void odrxRegisterBuiltInModule(const OdString& name, OdRxModuleCreator creator)
{
    OdRxModuleRegistry::instance().registerBuiltIn(name, std::move(creator));
}

void odrxUnregisterBuiltInModule(const OdString& name)
{
    OdRxModuleRegistry::instance().unregisterBuiltIn(name);
}
