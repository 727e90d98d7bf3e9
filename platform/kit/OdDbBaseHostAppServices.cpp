#include "OdDbBaseHostAppServices.h"

#include "OdDbDatabase.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdError.h"
#include "OdGsModule.h"
#include "OdRxClassMacros.h"
#include "OdRxDynamicLinker.h"
#include "OdRxSystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbBaseHostAppServices, OdRxObject)

namespace {

const OdChar* defaultExtension(OdDbBaseHostAppServices::FindFileHint hint)
{
    switch (hint) {
    case OdDbBaseHostAppServices::kFontFile:
    case OdDbBaseHostAppServices::kCompiledShapeFile:
        return L".shx";
    case OdDbBaseHostAppServices::kTrueTypeFontFile:
        return L".ttf";
    case OdDbBaseHostAppServices::kXRefDrawing:
        return L".dwg";
    case OdDbBaseHostAppServices::kPatternFile:
        return L".pat";
    case OdDbBaseHostAppServices::kTXApplication:
        return L".tx";
    case OdDbBaseHostAppServices::kFontMapFile:
        return L".fmp";
    default:
        return nullptr;
    }
}

QString existingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()))
                         : QString();
}

} // namespace

OdDbBaseHostAppServices::OdDbBaseHostAppServices()
    : m_pProgressMeter(std::make_unique<OdDbHostAppProgressMeter>())
{
}

OdDbBaseHostAppServices::~OdDbBaseHostAppServices() = default;

OdString OdDbBaseHostAppServices::findFile(const OdString& fileName, OdDbBaseDatabase* pDb,
                                           FindFileHint hint)
{
    if (fileName.isEmpty())
        return OdString();
    QString name = fileName.toQString();
    const OdChar* extension = defaultExtension(hint);
    if (extension && QFileInfo(name).suffix().isEmpty())
        name += OdString(extension).toQString();

    QString found = existingFile(name);
    const QString bareName = QFileInfo(name).fileName();
    // The drawing's own folder: a drawing and the files it names usually
    // move together, whatever folder the names still carry.
    if (found.isEmpty()) {
        const OdDbDatabase* pDrawing = dynamic_cast<const OdDbDatabase*>(pDb);
        const QFileInfo drawingFile(pDrawing ? pDrawing->getFilename().toQString() : QString());
        if (drawingFile.isAbsolute())
            found = existingFile(drawingFile.dir().filePath(bareName));
    }
    if (found.isEmpty()) {
        for (const OdString& folder : m_supportFolders) {
            found = existingFile(QDir(folder.toQString()).filePath(bareName));
            if (!found.isEmpty())
                break;
        }
    }
    return OdString(found);
}

void OdDbBaseHostAppServices::setSupportFolders(const std::vector<OdString>& folders)
{
    m_supportFolders = folders;
}

OdString OdDbBaseHostAppServices::program()
{
    return OdString(L"Drawing Kit");
}

OdString OdDbBaseHostAppServices::product()
{
    return OdString(L"Drawing Kit");
}

OdString OdDbBaseHostAppServices::companyName()
{
    return OdString();
}

OdString OdDbBaseHostAppServices::releaseMajorMinorString()
{
    return OdString(L"1.0");
}

int OdDbBaseHostAppServices::releaseMajorVersion()
{
    return 1;
}

int OdDbBaseHostAppServices::releaseMinorVersion()
{
    return 0;
}

OdString OdDbBaseHostAppServices::versionString()
{
    return OdString(L"1.0.0");
}

void OdDbBaseHostAppServices::warning(const OdString& message)
{
    warning(static_cast<const char*>(nullptr), message);
}

void OdDbBaseHostAppServices::warning(const char* warnVisGroup, const OdString& message)
{
    // The group goes along: the system services are where a host filters
    // warnings by group.
    if (OdRxSystemServices* pServices = odrxSystemServices())
        pServices->warning(warnVisGroup, message);
    else
        std::fprintf(stderr, "%s\n", message.toUtf8().c_str());
}

void OdDbBaseHostAppServices::warning(OdResult warningCode)
{
    warning(getErrorDescription(static_cast<unsigned int>(warningCode)));
}

void OdDbBaseHostAppServices::warning(const char* warnVisGroup, OdResult warningCode)
{
    warning(warnVisGroup, getErrorDescription(static_cast<unsigned int>(warningCode)));
}

void OdDbBaseHostAppServices::warning(const OdError& error)
{
    warning(error.description());
}

void OdDbBaseHostAppServices::warning(const char* warnVisGroup, const OdError& error)
{
    warning(warnVisGroup, error.description());
}

OdString OdDbBaseHostAppServices::getErrorDescription(unsigned int errorCode)
{
    return formatMessage(errorCode);
}

OdString OdDbBaseHostAppServices::formatMessage(unsigned int errorCode, va_list* pArgs)
{
    if (OdRxSystemServices* pServices = odrxSystemServices())
        return pServices->formatMessage(errorCode, pArgs);
    const OdString text = odResultDefaultText(static_cast<OdResult>(errorCode));
    if (!pArgs)
        return text;
    OdString formatted;
    formatted.formatV(text.c_str(), *pArgs);
    return formatted;
}

OdString OdDbBaseHostAppServices::getSubstituteFontByChar(const OdString& /*fontName*/,
                                                          OdChar /*character*/,
                                                          OdDbBaseDatabase* /*pDb*/)
{
    return OdString();
}

void OdDbBaseHostAppServices::getSystemFontFolders(OdStringArray& fontFolders)
{
    QStringList candidates = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    candidates << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
    QStringList seen;
    for (const QString& candidate : candidates) {
        const QString folder = QDir::cleanPath(candidate);
        if (seen.contains(folder) || !QFileInfo(folder).isDir())
            continue;
        seen << folder;
        fontFolders.append(OdString(QDir::toNativeSeparators(folder)));
    }
}

void OdDbBaseHostAppServices::collectFilePathsInDirectory(OdStringArray& files,
                                                          const OdString& directory,
                                                          const OdString& wildcard)
{
    const QDir folder(directory.toQString());
    const QStringList names =
        folder.entryList(QStringList(wildcard.toQString()), QDir::Files, QDir::Name);
    for (const QString& name : names)
        files.append(OdString(QDir::toNativeSeparators(folder.absoluteFilePath(name))));
}

OdString OdDbBaseHostAppServices::fileDialog(int /*flags*/, const OdString& /*dialogCaption*/,
                                             const OdString& /*defExt*/,
                                             const OdString& /*defFilename*/,
                                             const OdString& /*filter*/)
{
    return OdString();
}

OdString OdDbBaseHostAppServices::getTempPath()
{
    return OdString(QDir::toNativeSeparators(QDir::tempPath() + QLatin1Char('/')));
}

short OdDbBaseHostAppServices::getMtMode() const
{
    return 0;
}

int OdDbBaseHostAppServices::numThreads(int mtMode)
{
    if (mtMode == 0)
        return 1;
    return std::max(1, QThread::idealThreadCount());
}

OdDbHostAppProgressMeter* OdDbBaseHostAppServices::newProgressMeter()
{
    return m_pProgressMeter.get();
}

void OdDbBaseHostAppServices::releaseProgressMeter(OdDbHostAppProgressMeter* pMeter)
{
    if (pMeter)
        pMeter->stop();
}

bool OdDbBaseHostAppServices::getPassword(const OdString& /*drawingName*/, bool /*isXref*/,
                                          OdString& /*password*/)
{
    return false;
}

namespace {

// The device a graphics module of that name makes, asked for in the given
// way; null when the module does not load or is no graphics module.
OdGsDevicePtr deviceOfModule(const OdChar* name, bool bBitmap)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    if (!pLinker)
        return OdGsDevicePtr();
    const OdGsModulePtr pModule = OdGsModule::cast(pLinker->loadModule(OdString(name), true).get());
    if (pModule.isNull())
        return OdGsDevicePtr();
    return bBitmap ? pModule->createBitmapDevice() : pModule->createDevice();
}

} // namespace

OdGsDevicePtr OdDbBaseHostAppServices::gsBitmapDevice(OdRxObject* /*pViewObject*/,
                                                      OdDbBaseDatabase* /*pDb*/, OdUInt32 flags)
{
    if (flags & kGsAcceleratedDevice) {
        if (flags & kGsNoDevice)
            return OdGsDevicePtr();
        for (const OdChar* name : {L"WinOpenGL.txv", L"OdQtOpenGL.txv"}) {
            if (OdGsDevicePtr pDevice = deviceOfModule(name, false); !pDevice.isNull())
                return pDevice;
        }
    }
    return deviceOfModule(L"WinBitmap.txv", true);
}
