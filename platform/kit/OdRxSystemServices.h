#pragma once

#include "TqExport.h"

#include "OdCodePageId.h"
#include "OdResult.h"
#include "OdRxObject.h"
#include "OdStreamBuf.h"
#include "OdString.h"
#include "OdaFileModes.h"

#include <cstdarg>

class OdRxModule;

// What the kit asks of its host: files, file facts, module loading, message
// texts and warnings. The host passes one to odInitialize; every operation
// has a working default, so a host overrides only what it does its own way.
class TQ_EXPORT OdRxSystemServices : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxSystemServices);

public:
    // A stream on the file. Throws OdError eNoFileName for an empty name and
    // eCantOpenFile when the file cannot be opened as asked. The share mode
    // is accepted but not enforced.
    virtual OdSmartPtr<OdStreamBuf> createFile(
        const OdString& fileName, Oda::FileAccessMode accessMode = Oda::kFileRead,
        Oda::FileShareMode shareMode = Oda::kShareDenyNo,
        Oda::FileCreationDisposition disposition = Oda::kOpenExisting);
    // Whether the file exists and allows the access bits (Oda::kFileRead,
    // Oda::kFileWrite; none: exists).
    virtual bool accessFile(const OdString& fileName, int accessMode);
    // Seconds since 1970 (creation falls back to the last status change
    // where the file system keeps no creation time); bytes; -1 when missing.
    virtual OdInt64 getFileCTime(const OdString& fileName);
    virtual OdInt64 getFileMTime(const OdString& fileName);
    virtual OdInt64 getFileSize(const OdString& fileName);

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case, new every call.
    virtual OdString createGuid();
    // The 8-bit code page of the system's locale.
    virtual OdCodePageId systemCodePage() const;

    // The text of a numbered kit message; with arguments, the text is a
    // printf-style pattern for them. Default: the kit's own English text.
    virtual OdString formatMessage(unsigned int code, va_list* pArgs = nullptr);
    OdString formatMsg(unsigned int code, ...);

    // Default: the text on stderr.
    virtual void warning(const OdString& message);
    // A warning of a named group; the default passes the message on.
    virtual void warning(const char* group, const OdString& message);

    // The module loader the dynamic linker calls (default: the kit's own,
    // OdRxModuleRegistry). loadModule returns null when the module is
    // absent or cannot load; the linker holds its own reference, so an
    // override may return a module it keeps without a reference.
    virtual OdRxModule* loadModule(const OdString& moduleName, bool silent);
    virtual void unloadModule(OdRxModule* pModule);
    // The file a module name resolves to, empty when none.
    virtual OdString findModule(const OdString& moduleName);
};

using OdRxSystemServicesPtr = OdSmartPtr<OdRxSystemServices>;

// The services odInitialize was given; null while the kit is stopped.
TQ_EXPORT OdRxSystemServices* odrxSystemServices();

// The text of a result code: the registered services' formatMessage while
// the kit is started, else odResultDefaultText.
TQ_EXPORT OdString odrxFormatResult(OdResult code);
