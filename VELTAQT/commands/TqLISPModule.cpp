#include "TqLISPModule.h"

#include <kernel/TqLISP.h>
#include <kernel/TqUtils.h>

#include <QDir>
#include <QFile>

#include <dlfcn.h>

CTqLISPModule::CTqLISPModule(const QString& folder) : m_folder(folder) {}

CTqLISPModule::~CTqLISPModule()
{
    if (m_hLibrary)
        dlclose(m_hLibrary);
}

QString CTqLISPModule::GetFolder() const
{
    return m_folder.isEmpty() ? CTqUtils::applicationDirPath() : m_folder;
}

bool CTqLISPModule::Load()
{
    if (!m_hLibrary)
        m_hLibrary = LoadLibraryInternal(kLibraryName);
    return m_hLibrary != nullptr;
}

void CTqLISPModule::Unload()
{
    if (!m_hLibrary)
        return;
    dlclose(m_hLibrary);
    m_hLibrary = nullptr;
}

void* CTqLISPModule::Symbol(const char* name) const
{
    return m_hLibrary ? dlsym(m_hLibrary, name) : nullptr;
}

CTqLISP* CTqLISPModule::CreateTqLISP()
{
    const auto create = reinterpret_cast<TqCreateLISPFunction>(Symbol("CreateTqLISP"));
    return create ? create() : nullptr;
}

void CTqLISPModule::ReleaseTqLISP(CTqLISP* pEngine)
{
    const auto release = reinterpret_cast<TqDeleteLISPFunction>(Symbol("DeleteTqLISP"));
    if (release && pEngine)
        release(pEngine);
}

void* CTqLISPModule::LoadLibraryInternal(const wchar_t* name)
{
    if (!name || !*name)
        return nullptr;
    const QString given = QString::fromWCharArray(name);
    if (given.startsWith(QLatin1Char('/')))
        return OpenLibrary(given);
    const QString folder = QDir::cleanPath(GetFolder());
    if (folder.isEmpty())
        return nullptr;
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + given);
    // Only the folder's own files and those below it.
    if (!path.startsWith(folder + QLatin1Char('/')) || path.size() <= folder.size() + 1)
        return nullptr;
    return OpenLibrary(path);
}

void* CTqLISPModule::OpenLibrary(const QString& path)
{
    // Lazy binding and local symbols: the engine's names must not meet
    // those of other libraries loaded later.
    return dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
}
