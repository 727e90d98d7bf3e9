#include "OdRxSystemServices.h"

#include "OdError.h"
#include "OdFileBuf.h"
#include "OdRxClassMacros.h"
#include "OdRxKitState.h"
#include "OdRxModuleRegistry.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <langinfo.h>
#include <unistd.h>

#include <cstdio>
#include <strings.h>

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxSystemServices, OdRxObject)

namespace {

OdInt64 secondsOrMissing(const QDateTime& time)
{
    return time.isValid() ? time.toSecsSinceEpoch() : -1;
}

} // namespace

OdSmartPtr<OdStreamBuf> OdRxSystemServices::createFile(const OdString& fileName,
                                                       Oda::FileAccessMode accessMode,
                                                       Oda::FileShareMode shareMode,
                                                       Oda::FileCreationDisposition disposition)
{
    if (fileName.isEmpty())
        throw OdError(eNoFileName);
    OdSmartPtr<OdFileBuf> pFile = OdRxObjectImpl<OdFileBuf>::createObject();
    if (!pFile->open(fileName, accessMode, shareMode, disposition))
        throw OdError(eCantOpenFile, fileName);
    return pFile;
}

bool OdRxSystemServices::accessFile(const OdString& fileName, int accessMode)
{
    if (fileName.isEmpty())
        return false;
    int mode = F_OK;
    if (static_cast<OdUInt32>(accessMode) & Oda::kFileRead)
        mode |= R_OK;
    if (static_cast<OdUInt32>(accessMode) & Oda::kFileWrite)
        mode |= W_OK;
    return ::access(QFile::encodeName(fileName.toQString()).constData(), mode) == 0;
}

OdInt64 OdRxSystemServices::getFileCTime(const OdString& fileName)
{
    const QFileInfo info(fileName.toQString());
    if (!info.exists())
        return -1;
    const QDateTime born = info.birthTime();
    return secondsOrMissing(born.isValid() ? born : info.metadataChangeTime());
}

OdInt64 OdRxSystemServices::getFileMTime(const OdString& fileName)
{
    const QFileInfo info(fileName.toQString());
    return info.exists() ? secondsOrMissing(info.lastModified()) : -1;
}

OdInt64 OdRxSystemServices::getFileSize(const OdString& fileName)
{
    const QFileInfo info(fileName.toQString());
    return info.exists() ? info.size() : -1;
}

OdString OdRxSystemServices::createGuid()
{
    return OdString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
}

OdCodePageId OdRxSystemServices::systemCodePage() const
{
    struct CodeSet
    {
        const char* name;
        OdCodePageId codePage;
    };
    // The locales a desktop runs with; anything else reads as unknown rather
    // than as a guess.
    static const CodeSet kCodeSets[] = {
        {"UTF-8", CP_UTF_8},           {"ANSI_X3.4-1968", CP_ASCII},
        {"ISO-8859-1", CP_ANSI_1252},  {"ISO-8859-15", CP_ANSI_1252},
        {"CP1252", CP_ANSI_1252},      {"CP1250", CP_ANSI_1250},
        {"ISO-8859-2", CP_ANSI_1250},  {"CP1251", CP_ANSI_1251},
        {"ISO-8859-5", CP_ANSI_1251},  {"KOI8-R", CP_ANSI_1251},
        {"ISO-8859-7", CP_ANSI_1253},  {"ISO-8859-9", CP_ANSI_1254},
        {"ISO-8859-8", CP_ANSI_1255},  {"EUC-JP", CP_ANSI_932},
        {"SHIFT_JIS", CP_ANSI_932},    {"EUC-KR", CP_ANSI_949},
        {"BIG5", CP_ANSI_950},
    };
    const char* codeSet = nl_langinfo(CODESET);
    for (const CodeSet& row : kCodeSets) {
        if (codeSet && strcasecmp(codeSet, row.name) == 0)
            return row.codePage;
    }
    return CP_UNDEFINED;
}

OdString OdRxSystemServices::formatMessage(unsigned int code, va_list* pArgs)
{
    const OdString text = odResultDefaultText(static_cast<OdResult>(code));
    if (!pArgs)
        return text;
    OdString formatted;
    formatted.formatV(text.c_str(), *pArgs);
    return formatted;
}

OdString OdRxSystemServices::formatMsg(unsigned int code, ...)
{
    va_list args;
    va_start(args, code);
    OdString text;
    try {
        text = formatMessage(code, &args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    return text;
}

void OdRxSystemServices::warning(const OdString& message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().c_str());
}

void OdRxSystemServices::warning(const char* /*group*/, const OdString& message)
{
    warning(message);
}

OdRxModule* OdRxSystemServices::loadModule(const OdString& moduleName, bool /*silent*/)
{
    // Silence is the dynamic linker's business: it reports, or not, from
    // the reason the registry keeps.
    return OdRxModuleRegistry::instance().load(moduleName);
}

void OdRxSystemServices::unloadModule(OdRxModule* pModule)
{
    OdRxModuleRegistry::instance().unload(pModule);
}

OdString OdRxSystemServices::findModule(const OdString& moduleName)
{
    OdRxModuleRegistry& registry = OdRxModuleRegistry::instance();
    if (!registry.isPresent(moduleName))
        return OdString();
    return registry.isBuiltIn(moduleName) ? OdRxModuleRegistry::moduleKey(moduleName)
                                          : registry.findModuleFile(moduleName);
}

OdRxSystemServices* odrxSystemServices()
{
    return OdRxKitState::instance().services();
}

OdString odrxFormatResult(OdResult code)
{
    if (OdRxSystemServices* pServices = odrxSystemServices())
        return pServices->formatMessage(static_cast<unsigned int>(code));
    return odResultDefaultText(code);
}
