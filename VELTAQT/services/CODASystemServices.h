#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <kit/OdResult.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdString.h>

#include <QCoreApplication>

#include <map>

class OdRxModule;

// The program's answers to the drawing kit's system calls: files through the
// kernel's file classes, modules loaded once per name with the status bar
// naming them, kit warnings on the command line, and the kit's numbered
// messages from the program's translatable table. The services hub holds the
// one instance and hands it to odInitialize.
//
// Every module that loaded is remembered under the name it was asked for
// (exact comparison, so "Name" and "NAME" are two entries) until the kit
// unloads it; the cache holds no reference. Loads and unloads must not run on
// two threads at once.
class TQ_EXPORT CODASystemServices : public OdRxSystemServices
{
    Q_DECLARE_TR_FUNCTIONS(CODASystemServices)

public:
    // Seeds the C library's pseudo-random generator with the time.
    CODASystemServices();
    ~CODASystemServices() override;

    // A CTqFileBuf opened with the kit's values; throws OdError eNoFileName
    // for an empty name and eCantOpenFile when the file cannot be opened so.
    OdSmartPtr<OdStreamBuf> createFile(
        const OdString& fileName, Oda::FileAccessMode accessMode = Oda::kFileRead,
        Oda::FileShareMode shareMode = Oda::kShareDenyNo,
        Oda::FileCreationDisposition disposition = Oda::kOpenExisting) override;
    // CTqFile::access with the access bits as a Qt open mode: none → NotOpen,
    // read → ReadOnly, write → WriteOnly | Append, both → ReadWrite | Append.
    bool accessFile(const OdString& fileName, int accessMode) override;
    // Seconds since 1970 as an unsigned 32-bit count (4294967295 for a date
    // it cannot hold); bytes; -1 for a missing file.
    OdInt64 getFileCTime(const OdString& fileName) override;
    OdInt64 getFileMTime(const OdString& fileName) override;
    OdInt64 getFileSize(const OdString& fileName) override;

    // The hub's code page; the kit's guess from the locale while no hub is
    // registered.
    OdCodePageId systemCodePage() const override;

    // The numbered text, translated; formatted with the arguments when there
    // are any, else the template itself. From 856 on: "Unknown message
    // (code: <code>)".
    OdString formatMessage(unsigned int code, va_list* pArgs = nullptr) override;

    using OdRxSystemServices::warning;
    // The message and a line feed on the command line, with "AcDb" removed and
    // "AUDIT" read as "CHECK"; font substitutions ("FNTSUBST") are not shown.
    // Dropped off the GUI thread and while no hub is registered.
    void warning(const char* group, const OdString& message) override;

    // Null for an empty name or when the kit's loader fails; a failure is not
    // remembered. While the kit's loader runs, the status bar's main text
    // reads "Loading <name>..." (GUI thread only) and the kit's assertion
    // handler is off.
    OdRxModule* loadModule(const OdString& moduleName, bool silent) override;
    // Forgets the module (under its own name, else under its file name) and
    // has the kit unload it.
    void unloadModule(OdRxModule* pModule) override;

    // The name a module is loaded and forgotten under.
    CTqString createModuleName(const CTqString& name) const;

    // The program links no solid modeller.
    OdResult initModelerLibrary();
    OdResult uninitModelerLibrary();

private:
    std::map<OdString, OdRxModule*> m_modules;   // by requested name; not owned
};
