#include "TqIOImpl.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <kit/OdError.h>

#include <QFile>

#include <dlfcn.h>

namespace {

// The DWF library's two operations, by their exported names.
constexpr const char* kReadDWF = "_Z17DWFIO_READDWFFILEPKw";
constexpr const char* kWriteDWF = "_Z18DWFIO_WRITEDWFFILEP12OdDbDatabasePKw";

using ReadDWF = CTqDatabasePtr (*)(const wchar_t*);
using WriteDWF = bool (*)(OdDbDatabase*, const wchar_t*);

template <typename Function>
Function entryPoint(void* pLibrary, const char* name)
{
    return pLibrary ? reinterpret_cast<Function>(dlsym(pLibrary, name)) : nullptr;
}

// A read of a format the program has no reader for: the opener shows the
// words, which name the format, instead of a bare "cannot open".
[[noreturn]] void refuse(const QString& format, const CTqString& path)
{
    throw OdError(eUnsupportedFileFormat,
                  OdString(format + QStringLiteral(" cannot be read by this program: ")
                           + path.toQString()));
}

int debugMode2()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost ? pHost->getDEBUGMODE2() : 0;
}

} // namespace

CTqIOImpl::~CTqIOImpl()
{
    Unload();
    if (m_pCOLLADALibrary)
        dlclose(m_pCOLLADALibrary);
}

QString CTqIOImpl::DWFLibraryPath()
{
    return CTqUtils::applicationDirPath() + QStringLiteral("/libTQDWFIO.so");
}

bool CTqIOImpl::LoadDWF()
{
    if (m_pDWFLibrary)
        return true;
    m_pDWFLibrary = dlopen(QFile::encodeName(DWFLibraryPath()).constData(), RTLD_LAZY);
    return m_pDWFLibrary != nullptr;
}

bool CTqIOImpl::LoadCOLLADA()
{
    if (!(debugMode2() & 1))
        return false;
    if (m_pCOLLADALibrary)
        return true;
    // No COLLADA library comes with the program: the path is the
    // application folder itself, which never opens as a library.
    m_pCOLLADALibrary = dlopen(QFile::encodeName(CTqUtils::applicationDirPath()).constData(),
                               RTLD_LAZY);
    return m_pCOLLADALibrary != nullptr;
}

void CTqIOImpl::Unload()
{
    if (m_pDWFLibrary)
        dlclose(m_pDWFLibrary);
    m_pDWFLibrary = nullptr;
}

CTqDatabasePtr CTqIOImpl::ReadVYRFile(const CTqString& path,
                                      CTqFileData::VyrVersion& /*version*/)
{
    if (!LoadVYR())
        refuse(QStringLiteral("Drawings of the native format"), path);
    return CTqDatabasePtr();
}

bool CTqIOImpl::WriteVYRFile(OdDbDatabasePtr /*pDb*/, const CTqString& /*path*/,
                             CTqFileData::VyrVersion /*version*/)
{
    return false;
}

CTqDatabasePtr CTqIOImpl::ReadDWFFile(const CTqString& path)
{
    if (!LoadDWF())
        return CTqDatabasePtr();
    const ReadDWF read = entryPoint<ReadDWF>(m_pDWFLibrary, kReadDWF);
    return read ? read(path.c_str()) : CTqDatabasePtr();
}

bool CTqIOImpl::WriteDWFFile(OdDbDatabasePtr pDb, const CTqString& path)
{
    if (!LoadDWF())
        return false;
    const WriteDWF write = entryPoint<WriteDWF>(m_pDWFLibrary, kWriteDWF);
    return write && write(pDb.get(), path.c_str());
}

CTqDatabasePtr CTqIOImpl::ReadSHPFile(const CTqString& path)
{
    if (!LoadSHP())
        refuse(QStringLiteral("SHP files"), path);
    return CTqDatabasePtr();
}

bool CTqIOImpl::WriteSHPFile(OdDbDatabasePtr /*pDb*/, const CTqString& /*path*/)
{
    return false;
}

CTqDatabasePtr CTqIOImpl::ReadCOLLADAFile(const CTqString& /*path*/)
{
    // The library's entry points have no names, so nothing can be read
    // even where the library opens.
    LoadCOLLADA();
    return CTqDatabasePtr();
}

bool CTqIOImpl::WriteCOLLADAFile(OdDbDatabasePtr /*pDb*/, const CTqString& /*path*/)
{
    LoadCOLLADA();
    return false;
}
