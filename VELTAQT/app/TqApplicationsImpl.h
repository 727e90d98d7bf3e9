#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class CTqDocument;
class CTqStartupSwitches;
class OdDbDatabase;

// The add-in applications the program knows of: one record per LISP file,
// native library, kit module or extended-interface module that a start-up
// file or the user named, in the order they were added, each at most once.
// It also runs the start-up of every drawing: the LISP engine's start-up,
// the modules of "startup.rx", the drawing's LSPALOAD file, the start-up
// script (first drawing only) and the menu LISP files.
class TQ_EXPORT CTqApplicationsImpl
{
    Q_DECLARE_TR_FUNCTIONS(CTqApplicationsImpl)

public:
    // What a record stands for; one value per record.
    enum ApplicationType
    {
        kOtherType = 0,
        kExtendedApiModule = 1,   // a line of "acad.rx"
        kLispFile = 2,            // ".lsp", ".mnl"
        kNativeLibrary = 4,       // ".dylib"
        kKitModule = 8,           // ".tx", a line of "startup.rx"
    };

    // Why a record is loaded; a record holds one of them.
    enum LoadReason
    {
        kProxy = 1,
        kStartup = 2,       // LISP records: loaded into every drawing at its start-up
        kCommand = 4,       // loaded by command
        kLoad = 8,          // a new record's reason
        kDisable = 16,
        kTransparent = 32,
    };

    enum Status
    {
        kNotLoaded = 1,
        kLoaded = 2,
        kFailed = 4,
    };

    // One add-in application.
    struct Record
    {
        CTqString fileName;      // the path, unchanged
        CTqString appName;       // the last path component in upper case
        int type = kOtherType;
        int loadReasons = kLoad;
        int status = kNotLoaded;
    };

    CTqApplicationsImpl();
    ~CTqApplicationsImpl();
    CTqApplicationsImpl(const CTqApplicationsImpl&) = delete;
    CTqApplicationsImpl& operator=(const CTqApplicationsImpl&) = delete;

    // Nothing is loaded or unloaded before the extension modules are up.
    void Initialize() { m_bInitialized = true; }
    bool IsInitialized() const { return m_bInitialized; }

    // A record made from the file name, appended: the application name is
    // the name's last component in upper case, the type follows its last
    // extension.
    Record* Add(const CTqString& fileName);
    // The first record whose file name is name, letter case ignored; else
    // the first kit module whose application name is name or name + ".TX".
    // Null when there is none.
    Record* FindApplication(const CTqString& name) const;
    int GetAppCount() const { return static_cast<int>(m_records.size()); }
    // Null for an index out of range.
    Record* GetAppInfo(int index) const;

    // Loads, in list order, the records whose type and load reasons have a
    // bit in common with the masks, and remembers that each was tried in
    // the document, whatever the outcome. Nothing before Initialize.
    void LoadModules(CTqDocument* pDocument, int typeMask, int reasonsMask);
    // Whether a load of the record into the document was tried.
    bool WasLoadTried(const CTqDocument* pDocument, const Record* pRecord) const;

    // Adds the kit modules named in "startup.rx" (not loaded here); nothing
    // when the program started hidden. With a database the file search
    // reports a missing file. A module already in the list is not added
    // again.
    void LoadStartupRx(OdDbDatabase* pDatabase);
    // The same for the extended-interface modules of "acad.rx", also when
    // the program started hidden.
    void LoadAcadRx(OdDbDatabase* pDatabase);

    // The start-up of a drawing whose initialising command has ended. The
    // start-up script goes to the first drawing only: it is taken from the
    // switches as it is sent. A hidden start runs the script and nothing
    // else.
    static void ExecuteDocumentStartup(CTqDocument* pDocument);
    // Sends the loads of the menu LISP files beside the loaded customisation
    // files to the document.
    static void LoadMNL(CTqDocument* pDocument);
    // The menu LISP file of a customisation file: its folder, its name up to
    // the first dot and ".mnl", with "/" separators.
    static QString MenuLispPath(const QString& customizationFile);
    // Sends the load of the customisation file's menu LISP file to the
    // document; false, sending nothing, when that file does not exist or the
    // document cannot run LISP.
    static bool SendMenuLispLoad(CTqDocument* pDocument, const QString& customizationFile);

    // The start-up switches the drawings' start-up reads and whose script
    // it takes; null: those of the program's application object.
    static void SetStartupSwitches(CTqStartupSwitches* pSwitches);

private:
    // The modules a list file names, each added as type with the reason
    // "LOAD"; extension is the one a name must end in, appended otherwise.
    void AddModulesOf(const QString& listFile, const QString& extension, int type,
                      OdDbDatabase* pDatabase);
    void AddToMapping(CTqDocument* pDocument, Record* pRecord);
    // Loads the file LSPALOAD names into the document.
    static void LoadDrawingLisp(CTqDocument* pDocument);

    std::vector<std::unique_ptr<Record>> m_records;
    // (document, record): a load of the record into the document was tried.
    std::vector<std::pair<const CTqDocument*, const Record*>> m_mapping;
    bool m_bInitialized = false;
};
