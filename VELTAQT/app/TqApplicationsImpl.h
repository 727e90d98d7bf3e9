#pragma once

#include "TqAppInfoImpl.h"

#include <kit/TqExport.h>

#include <commands/TqCIPPluginRecorder.h>

#include <kernel/TqApplications.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqProfileManagerReactor.h>
#include <kernel/TqString.h>

#include <QCoreApplication>
#include <QString>

#include <utility>
#include <vector>

class CTqDocument;
class CTqSettings;
class CTqStartupSwitches;
class OdDbDatabase;

// The add-in applications the program knows of: one record per LISP file,
// native library, kit module or extended-interface module that the user,
// the saved profile or a start-up file named, in the order they were
// added. It owns its records. It remembers in which documents a load of
// each record was tried, writes itself into the current profile's
// settings and reads itself back when the profile is loaded, unloads and
// reloads the start-up records when the profile changes, and unloads a
// document's records when the document closes.
//
// It also runs the start-up of every drawing: the LISP engine's start-up,
// the start-up LISP records, the modules of "startup.rx", the drawing's
// LSPALOAD file, the start-up script (first drawing only) and the menu
// LISP files.
//
// The system services hold the one list of the program while it runs and
// register it with the profile and document managers while the kit runs;
// it is owned there, so its reference counting does nothing.
class TQ_EXPORT CTqApplicationsImpl : public CTqApplications,
                                      public CTqProfileManagerReactor,
                                      public CTqDocumentManagerReactor
{
    Q_DECLARE_TR_FUNCTIONS(CTqApplicationsImpl)

public:
    // (document, record) pairs: a load of the record into the document was
    // tried. Each pair at most once, in the order they came; the document
    // may be null.
    class App2DocMapping
    {
    public:
        using Pair = std::pair<CTqDocument*, CTqAppInfoImpl*>;

        void add(CTqDocument* pDocument, CTqAppInfoImpl* pRecord);
        bool contains(const CTqDocument* pDocument, const CTqAppInfoImpl* pRecord) const;
        // The first equal pair.
        void remove(const CTqDocument* pDocument, const CTqAppInfoImpl* pRecord);
        void clear() { m_pairs.clear(); }
        std::vector<CTqAppInfoImpl*> findAppsByDoc(const CTqDocument* pDocument) const;
        std::vector<CTqDocument*> findDocsByApp(const CTqAppInfoImpl* pRecord) const;
        // Every pair of the record, or of the document.
        void removeApp(const CTqAppInfoImpl* pRecord);
        void removeDoc(const CTqDocument* pDocument);
        const std::vector<Pair>& pairs() const { return m_pairs; }

    private:
        std::vector<Pair> m_pairs;
    };

    CTqApplicationsImpl();
    ~CTqApplicationsImpl() override;
    CTqApplicationsImpl(const CTqApplicationsImpl&) = delete;
    CTqApplicationsImpl& operator=(const CTqApplicationsImpl&) = delete;

    void addRef() override {}
    void release() override {}

    // Nothing is loaded or unloaded before the extension modules are up.
    void Initialize() { m_bInitialized = true; }
    // Takes the active document's add-ins out, then stops loading.
    void Uninitialize();
    bool IsInitialized() const { return m_bInitialized; }

    // Loads, in list order, the records whose type and load reasons have a
    // bit in common with the masks, and remembers that each was tried in
    // the document, whatever the outcome. Nothing before Initialize.
    void LoadModules(CTqDocument* pDocument, int typeMask, int reasonsMask);
    // Unloads the same way and forgets that each was tried there.
    void UnloadModules(CTqDocument* pDocument, int typeMask, int reasonsMask);

    // A record made from the file name (see CTqAppInfoImpl), appended.
    CTqAppInfoImpl* Add(const CTqString& fileName, CTqDocument* pDocument = nullptr);
    // Deletes the record and its pairs when it is in the list.
    void Remove(CTqAppInfoImpl* pRecord, CTqDocument* pDocument = nullptr);
    // Deletes, with their pairs, the records whose reasons share a bit with
    // the mask.
    void RemoveAll(int reasonsMask);
    void Clear();

    const App2DocMapping& GetMapping() const { return m_mapping; }
    void updateMapping(CTqDocument* pDocument, CTqAppInfoImpl* pRecord);
    void removeFromMapping(const CTqAppInfoImpl* pRecord);
    void removeFromMapping(const CTqDocument* pDocument);

    // The recorder of loaded add-ins, added to the usage-data collector and
    // started the first time; null without a collector.
    CTqCIPPluginRecorder* GetPluginRecorder();

    // The group of the profile's settings the list lives in.
    static CTqString GetKeyName() { return CTqString(L"/Applications"); }
    // Writes every record not loaded by command as key/Item1, key/Item2 ...
    // after dropping what was there.
    bool Save(CTqSettings* pSettings, const CTqString& key);
    // Replaces every record not loaded by command by those of the settings,
    // then adds the modules of "startup.rx".
    bool Load(CTqSettings* pSettings, const CTqString& key);

    // CTqApplications
    void GetStartupSuite(std::vector<CTqAppInfo*>& apps) override;
    void GetApplicationsByDocument(CTqDocument* pDocument,
                                   std::vector<CTqAppInfo*>& apps) override;
    void GetExtendedApiModules(std::vector<CTqAppInfo*>& apps) override;
    // A record made for a new name is marked as loaded by command, so the
    // profile does not keep it. A successful load is reported to the
    // usage-data collector.
    CTqAppInfoImpl* LoadApplication(CTqDocument* pDocument, const CTqString& name) override;
    bool UnloadApplication(CTqDocument* pDocument, const CTqString& name) override;
    // The first record whose file name is name, letter case ignored; else
    // the first kit module whose application name is name or name + ".TX".
    CTqAppInfoImpl* FindApplication(const CTqString& name) const override;
    int GetAppCount() const override { return static_cast<int>(m_records.size()); }
    CTqAppInfoImpl* GetAppInfo(int index) const override;
    // LISP files, and the platform's shared libraries when the product
    // offers the native interface.
    CTqString FormatsFilterString() const override;
    CTqString DefaultFormat() const override { return CTqString(L"lsp"); }
    CTqString FileDescription(const CTqString& fileName) const override;

    // CTqProfileManagerReactor: the start-up records leave every open
    // document before a profile switch or reset and come back after it;
    // the list follows the current profile's settings.
    void currentProfileWillChange(const CTqString& name) override;
    void currentProfileChanged(const CTqString& name) override;
    void currentProfileWillBeReset(const CTqString& name) override;
    void currentProfileReset(const CTqString& name) override;
    void currentProfileWillBeSaved(const CTqString& name, CTqSettings* pSettings) override;
    void currentProfileWillBeLoaded(const CTqString& name, CTqSettings* pSettings) override;

    // CTqDocumentManagerReactor
    void DocumentCreated(CTqDocument* pDocument) override;
    // Tells the extension interface the drawing closes (6) and unloads the
    // document's LISP and native records.
    void DocumentToBeDestroyed(CTqDocument* pDocument) override;
    // Forgets the document and tells the extension interface it is gone (7).
    void DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName) override;
    void OnDocumentToBeDestroyed(CTqDocument* pDocument);
    void OnDocumentCreated(CTqDocument* /*pDocument*/) {}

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
    // Unloads or loads the start-up records in every open document.
    void ForEachOpenDocument(bool bLoad);
    // Loads the file LSPALOAD names into the document.
    static void LoadDrawingLisp(CTqDocument* pDocument);

    std::vector<CTqAppInfoImpl*> m_records;   // owned
    App2DocMapping m_mapping;
    bool m_bInitialized = false;
    CTqCIPPluginRecorder m_pluginRecorder;
    bool m_bRecorderRegistered = false;
};
