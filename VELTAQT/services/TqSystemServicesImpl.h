#pragma once

#include <kit/TqExport.h>

#include "CODASystemServices.h"
#include "TqAutoModuleLoader.h"
#include "TqDocumentManagerReactorImpl.h"
#include "TqGsDataSerializeReactor.h"
#include "TqPendingOutput.h"
#include "TqPreviewDialogImp.h"
#include "TqRunLock.h"
#include "TqSystemServicesParts.h"
#include "api/ZPKWrapper.h"
#include "documents/TqLayoutPaper.h"
#include "documents/TqXrefSymbolsReactor.h"
#include "settings/TqResolvedFileData.h"

#include <kernel/TqAbstractViewPE.h>
#include <kernel/TqEditor.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdCodePageId.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdSmartPtr.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QMessageBox>

#include <map>
#include <memory>
#include <vector>

class CTqDatabase;
class CTqDocumentManagerImpl;
class CTqExecutionContext;
class CTqHostAppServicesImpl;
class CTqKitModuleLoader;
class CTqNetworkAccessManagerImpl;
class CTqKVAPIHelper;
class CTqPreviewDialog;
class CTqProfileManagerImpl;
class CTqProfileSwitches;
class CTqUIImpl;
class OdDbLayoutPaperPE;
class OdDbTransformOverrule;
class OdEditorReactor;
class OdError;
class OdRxDLinkerReactor;

// The one object through which the program reaches its program-wide
// services: kit start-up and shut-down, command-line output, message boxes
// and file dialogs, application exit and the program-wide objects. Its
// member functions are defined by concern in TqSystemServicesImpl*.cpp (Kit,
// FindFile, Output, Dialogs, Exit; the rest in TqSystemServicesImpl.cpp). The
// application object holds it for the whole run; it registers itself with
// the kernel (SetTqSystemServices) while the drawing kit runs.
//
// The subsystems it holds and the application's hooks come from the
// program's assembly (CTqSystemServicesParts). Objects whose subsystem is not
// built yet, or that the assembly did not hand over, are null pointers here;
// every step that needs one is skipped while it is null, and every accessor
// hands out null, so callers cope with a hub that lacks them.
class TQ_EXPORT CTqSystemServicesImpl : public CTqSystemServices
{
    Q_DECLARE_TR_FUNCTIONS(CTqSystemServicesImpl)

public:
    // The exit code of a start-up that cannot go on.
    static constexpr int kFatalExitCode = 1;

    // A hub without parts: no document or profile manager, no import
    // service, no reactors of its own and no application to reach.
    CTqSystemServicesImpl();
    explicit CTqSystemServicesImpl(CTqSystemServicesParts parts);
    ~CTqSystemServicesImpl() override;

    CTqSystemServicesImpl(const CTqSystemServicesImpl&) = delete;
    CTqSystemServicesImpl& operator=(const CTqSystemServicesImpl&) = delete;

    // Kit start-up and shut-down. Starts nest: only the first start works and
    // only the matching last stop undoes it; every start stores the extended
    // interface and the modules it is handed (not owned). A kit error during
    // the first start is shown and ends the program
    // (ExitApplication(kFatalExitCode)); the start still counts, so the
    // matching stop shuts the kit down in order. A stop without a start does
    // nothing.
    void InitializeDWGDirect(CTqExtendedApi* pExtendedApi, CTqMFCUIImpl* pMFCUIImpl,
                             CTqLISPModule* pLISPModule);
    void UninitializeDWGDirect();
    bool IsKitStarted() const { return m_nKitStartDepth != 0; }

    // The start-up switches the kit start obeys (hidden start) and hands to
    // the profiles; by default those of the program's application object,
    // none without one.
    void SetStartupSwitches(const CTqProfileSwitches* pSwitches)
    {
        m_pStartupSwitches = pSwitches;
    }

    // CTqSystemServices
    bool GetPassword(const CTqString& fileName, bool isXref, CTqString& password) override;
    void AuditPrintReport(OdAuditInfo* pAuditInfo, const CTqString& text) override;
    // The program's file search: the found file's absolute native path, or
    // empty. Earlier results come from the file-name cache (and, for images
    // and external references of a drawing, hints 4 and 5, from that
    // drawing's own cache); then the kit's own search; then, with the
    // hint's default extension, the drawing's folder and the current
    // profile's folders, first exactly, then ignoring case. A miss with
    // report set writes "File not found" once per run while the cache is on,
    // at every miss while it is off.
    CTqString FindFile(const CTqString& name, bool report, OdRxObject* pHintObject,
                       int hint) override;
    // True when a file of that name exists or could be created there.
    bool IsValidFileName(const CTqString& name) override;
    void Write(const CTqString& text, CTqDocument* pDocument = nullptr) override;
    void WriteLine(const CTqString& text, CTqDocument* pDocument = nullptr) override;
    CTqMainFrame* GetMainFrame() override;
    int MessageBox(const CTqString& text, const CTqString& caption, unsigned int type) override;
    CTqDocumentManager* GetTqDocumentManager() override { return m_parts.pDocumentManager.get(); }
    CTqHostAppServices* GetHostAppServices() override;
    OdRxSystemServices* GetSystemServices() override { return &m_systemServices; }
    CTqProfileManager* GetTqProfileManager() override { return m_parts.pProfileManager.get(); }
    CTqIO* GetTqIO() override { return m_parts.pIO.get(); }
    CTqApplications* GetTqApplications() override { return m_pApplications; }
    bool ActivateRibbon(bool bActivate) override;
    void* GetIApplication() override;
    int FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult, int nDialogId,
                   CTqUserIO::_FileNameType type, const CTqString& caption,
                   const CTqString& defaultExtension, const CTqString& filter,
                   const CTqString& initialName, int* pFilterIndex, CTqString* pChosenFilter,
                   CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
    int FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, std::vector<CTqString>* pResults,
                   int nDialogId, CTqUserIO::_FileNameType type, const CTqString& caption,
                   const CTqString& defaultExtension, const CTqString& filter,
                   const CTqString& initialName, int* pFilterIndex, CTqString* pChosenFilter,
                   CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
    CTqUI* GetTqUI() override { return m_pUI; }
    void Help(const CTqString& topic) override;
    // Asks the editor's reactors (beginQuit; a veto sends quitAborted to all
    // and changes nothing), then quitWillStart and ends the event loop with
    // the code. Asked before any loop runs, the loop ends as soon as it is
    // entered.
    void ExitApplication(int code) override;
    bool IsApplicationExiting() override { return m_bExiting; }
    // The program is crashing: once per process, offers for each open
    // drawing to save a recovery copy beside it ("<name>_recover_<date>");
    // GUI thread only (it asks with message boxes).
    void SaveEmergency();
    // Lets the next SaveEmergency of this process act again; for tests.
    static void ResetSaveEmergency() { s_bEmergencySaveDone = false; }
    // The name a recovery copy of fileName gets in folder (ending with a
    // separator) on date, with extension: the first of "<base>_recover_
    // <date>.<extension>", "<base>_recover_0_<date>.<extension>", ... that
    // does not exist. The base name ends at the last dot.
    static QString RecoveryName(const QString& folder, const QString& fileName,
                                const QString& extension, const QString& date);
    // The code the last accepted ExitApplication asked for; 0 before one.
    int GetExitCode() const { return m_nExitCode; }
    CTqNetworkAccessManager* GetTqNetworkAccessManager() override;
    // The proxy settings file of the HTTP service; empty while there is none.
    QString GetProxySettingsFile() const;
    OdSmartPtr<CTqGeometryClipperImpl> CreateGeometryClipper() override;
    // The remembered folder is the kind's variable, or, with REMEMBERFOLDERS
    // 1 before any folder was remembered in this run, the working folder;
    // an empty one falls back to the current profile's paths. Saving starts
    // in the drawing's own folder (made when missing); a drawing without a
    // file of its own, or a template, starts in the last folder used for
    // drawings in this run, or in the first drawings folder when none was,
    // when the template asks for it or the preferences say so.
    void GetInitialDirPath(InitialDir kind, CTqString& folder,
                           const CTqFileData* pFileData) override;
    // Stores the absolute folder of path, with a trailing separator, in the
    // kind's variable (empty for an empty path); opening and saving also
    // make it the last folder used for drawings, and saving stores path in
    // SAVENAME. Any call counts as remembering a folder.
    void SetInitialDirPath(InitialDir kind, const CTqString& path) override;
    CTqObjectManager* GetObjectManager() override { return m_pObjectManager; }
    OdSmartPtr<CTqBagFiler> CreateBagFiler(OdDbDatabase* pDatabase, OdDb::DwgVersion version,
                                           OdResBuf* pList, bool bIncludeDefaults) override;
    bool userBreak() override;
    void SetUserBreak(bool bBreak) override { m_bUserBreak = bBreak; }
    void DisableUI(bool bDisable, bool bIncludeCommandWindow, bool bUnused) override;
    // How many disables wait for their enable, for the whole program.
    static unsigned GetDisableUICount();
    // Appends a copy of the chain to the application's posted expressions,
    // which run in order once the program is idle: the first from an event
    // posted to the main window as the queue fills, each next one as a
    // command ends. A null chain queues nothing.
    void QueueExpr(const OdResBuf* pExpr) override;
    // The same from a (type, value) list ending with 5000 or 0.
    void QueueExpr(int firstType, ...);
    OdResBufPtr SendStringToExecute(const CTqString& text,
                                    const CTqExpressionParserData* pData) override;
    OdResBufPtr SendStringToExecute(const CTqExpressionParserData* pData, int firstType,
                                    ...) override;
    OdResBufPtr SendStringToExecute(const CTqExpressionParserData* pData, int firstType,
                                    va_list rest) override;
    OdResBufPtr SendStringToExecute(const CTqExpressionParserData* pData,
                                    const OdResBufPtr& pChain) override;
    OdResBufPtr SendStringToExecute(CTqDocument* pDocument, const CTqExpressionParserData* pData,
                                    const OdResBufPtr& pChain) override;
    CTqInferencePointManager* GetInferencePointManager() override { return nullptr; }
    OdCodePageId GetSystemCodepage() override { return m_systemCodePage; }
    void SetSystemCodepage(OdCodePageId codePage) override { m_systemCodePage = codePage; }
    bool DoVerb(const OdDbObjectId& objectId) override;
    bool AddOleDataToClipboard(QMimeData* pMimeData, OdDbDatabase* pDatabase, int x,
                               int y) override;
    CTqGeomUtilsImpl* GetGeomUtils() override { return m_pGeomUtils; }
    // By the class name of the modeller service registered in the kit.
    int GetModelerManufacture() override;
    bool GetVersion(int* pMajor, int* pMinor, int* pPatch, int* pBuild) override;
    CTqString GetVersion() override;
    void SetOEMVersion(const CTqString& version) override { m_oemVersion = version; }
    CTqString GetOEMVersion() override { return m_oemVersion; }
    CTqString GetAppDataVersion() override;
    CTqString GetOpenDefaultExtension() override;
    CTqActionMacroManager* GetTqActionMacroManager() override { return m_pActionMacroManager; }
    const CTqActionMacroManager* GetTqActionMacroManager() const override
    {
        return m_pActionMacroManager;
    }
    CTqAPI* GetTqAPI(CTqDocument* pDocument) override;
    int GetRibbonTheme() override { return m_nRibbonTheme; }
    void SetRibbonTheme(int style) override { m_nRibbonTheme = style; }
    void AddOutputDevice(CTqOutputDevice* pDevice) override;
    void RemoveOutputDevice(CTqOutputDevice* pDevice) override;
    void ShowPropertiesWindow(bool bShow) override;
    CTqExtendedApi* GetTqExtendedApi() override;
    CTqMFCUIImpl* GetTqMFCUIImpl() override { return m_pMFCUIImpl; }
    CTqLISPModule* GetTqLISPModule() override { return m_pLISPModule; }
    CTqApplicationsImpl* GetTqApplicationsImpl() override { return m_pApplicationsImpl; }
    CTqVSTA* GetVSTA() override { return nullptr; }
    void OnIdle() override;
    void StopATFBomb() override;
    void OnDWGDirectInitialized() override;
    void OnDWGDirectUninitialized() override;
    void OnMainFrameCreated() override;
    void OnMainFrameAboutToDestroy() override;
    void OnArxDllInitialized() override;
    void OnArxDllUninitialized() override;
    // Pictures, devices and fonts (TqSystemServicesImplPreview.cpp). The
    // raster image of a preview wraps its picture directly.
    OdSmartPtr<CTqRasterImage> CreateDrawablePreview(unsigned int width, unsigned int height,
                                                     OdDbDatabase* pDatabase,
                                                     const OdGiDrawablePtrArray& drawables,
                                                     const CTqViewDrawInfo* pSetup) override;
    OdGiRasterImagePtr CreateRasterImage() override;
    OdSmartPtr<CTqVectorizeDevice> GetTqGDIDevice() override;
    // The SHX files of the current profile's font folders, folder by folder
    // in path order and by name within one (a name in two folders is listed
    // twice), then the TrueType families last loaded.
    OdArray<CTqString> GetAvailableFonts(_FontType type) override;

    // Output to the command window only (prompts): no output device, no echo
    // test. ExactWriteLine frames the text with line feeds.
    void ExactWrite(const CTqString& text, const CTqDocument* pDocument) override;
    void ExactWriteLine(const CTqString& text, const CTqDocument* pDocument) override;
    void FlushKeptOutput() override;
    // Output to the output devices only, in registration order; no thread
    // test, no echo test, no command window.
    void fire_Write(const CTqString& text, const CTqDocument* pDocument);
    void fire_WriteLine(const CTqString& text, const CTqDocument* pDocument);

    // The program's editor with one more reference; null while the kit is
    // stopped.
    CTqEditorPtr GetEditor() const { return m_pEditor; }
    // The user-interface manager the program registered; null while none is.
    CTqUIImpl* GetTqUIImpl() const;
    // No .NET runtime exists on this system; the answer is kept once asked.
    bool DotNetInstalled();
    CTqHostAppServicesImpl* GetHostAppServicesImpl() const;
    CTqProfileManagerImpl* GetTqProfileManagerImpl() { return m_parts.pProfileManagerImpl; }
    CTqDocumentManagerImpl* GetTqDocumentManagerImpl() { return m_parts.pDocumentManagerImpl; }

    // The file-name part of the cleaned path, in upper case.
    static CTqString GetCleanFileName(const CTqString& path);

    // The pieces of the file search.
    // The result code of a failed reference download (E_FAIL).
    static constexpr int kFindFileFail = static_cast<int>(0x80004005u);
    // The key of the file-name cache: cleaned, native separators, upper case.
    static CTqString GetCleanPath(const CTqString& name);
    // The cache record of the name's clean path; null when there is none or
    // the cache is switched off.
    CTqResolvedFileData* GetFileData(const CTqString& name);
    void SetFileNameCacheEnabled(bool bEnabled) { m_bFileNameCacheEnabled = bEnabled; }
    bool IsFileNameCacheEnabled() const { return m_bFileNameCacheEnabled; }
    // The drawing's own cache ("FINDFILEDATA") by the name's upper-case file
    // name. A lookup prefers the requested name when it is an existing file
    // other than the entry (ignoring case), and answers empty when its file
    // does not exist; no drawing or no cache: empty, nothing stored.
    static CTqString LookInDatabaseCache(CTqDatabase* pDatabase, const CTqString& name);
    static void AddToDatabaseCache(CTqDatabase* pDatabase, const CTqString& name,
                                   const CTqString& path);
    // The local copy of a reference given as a URL: 0 with localPath set,
    // or kFindFileFail with localPath the reference itself. An http or https
    // reference not downloaded yet is fetched into a new private folder in
    // the temporary folder, under the URL's file name, and remembered until
    // RemoveTemporaryFiles; a failed download leaves nothing behind, so the
    // next search tries again. Other schemes are never fetched.
    int GetFileByHTTPRef(const CTqString& reference, CTqString& localPath);
    // The folder search: the name as given, the drawing's folder, then the
    // profile's folders; exactly first, then ignoring case. 0 with the
    // found path in out, else non-zero (-1).
    int FCU_file_find(const CTqString& name, CTqString& out, int hint);
    int FCU_file_find(const CTqString& name, CTqString& out, int hint, bool bExact);
    // Exact: whether the path exists. Otherwise whether its folder holds a
    // file whose name equals the name's ignoring case (the first in order
    // of several: callers look for the exact name first); name then becomes
    // that file's absolute path.
    static bool FileExists(CTqString& name, bool bExact);
    // 0 when the name is usable (it exists, or a file of that name can be
    // created there), 5 when not. The probe creates a new file only and
    // removes only the file it created.
    static int FCUI_Valid_File_Name(const CTqString& name, bool bExact);
    // False for the support files whose absence is normal.
    static bool ShowErrorMessage(const CTqString& name);
    // The current profile's temporary folder; the system's while there is
    // no profile or it names none.
    CTqString GetTempLocation() const;
    // The temporary folder of the current profile of the registered hub;
    // empty without a hub, a profile or its file locations.
    static CTqString ProfileTempPath();
    // Marks the folder as used by this run with a locked lock file of its
    // own (CTqRunLock), which replaces the previous one and goes with the
    // hub, then removes the lock files of runs that are gone. A folder that
    // is not this user's own (a link, another owner's) is neither marked nor
    // cleaned: false then, and also when the lock could not be had; the
    // previous lock is released either way.
    bool LockTempFolder(const CTqString& folder) override;
    // Deletes the downloaded copies of web references with their folders,
    // forgets them, and releases this run's lock file.
    void RemoveTemporaryFiles();

    // The pieces of MessageBox: the buttons, default button and icon of a
    // type code, and the answer code of the pressed button (NoButton: the
    // box was closed otherwise).
    static void ConfigureMessageBox(QMessageBox& box, unsigned int type);
    static int MessageBoxAnswer(QMessageBox::StandardButton button);
    // The four numbers of a version text "2019.0.1.1026 (rHEAD)" (19, 0, 1,
    // 1026); all 0 unless it has exactly four dot-separated parts.
    static void ParseVersion(const QString& text, int numbers[4]);
    // The open dialog's extension for an OPENFILTERINDEX value.
    static CTqString OpenExtensionOfFilterIndex(int index);
    // The two questions saving asks of a drawing's file record: whether the
    // drawing has no file of its own yet (made in this run, still under its
    // automatic name), and whether it is a template.
    static bool HasNoFileOfItsOwn(const CTqFileData& fileData);
    static bool IsTemplate(const CTqFileData& fileData);

protected:
    // Creates the kit host services at kit start; a test derives to set the
    // variables the start reads, or to make the start fail.
    virtual OdSmartPtr<CTqHostAppServicesImpl> CreateHostAppServices();
    // Where kit start writes the default scale list when none exists:
    // "Support/scalelist.xml" in the current version folder of the user data
    // root; empty (nothing written) while either is unknown. A test derives
    // to keep the file in a folder of its own.
    virtual QString ScaleListPath() const;

private:
    bool IsOnGuiThread() const;
    // The document a message without one belongs to: the one the command
    // window shows, else the active one; null while neither is.
    const CTqDocument* ResolveDocument(const CTqDocument* pDocument);
    // The echo switch: the input the document reads now asks for no command
    // output.
    static bool IsCommandOutputSuppressed(const CTqDocument* pDocument);
    // The four writing operations in one: off the GUI thread the call is
    // queued to it; messages resolve their document, obey the echo switch
    // and reach the devices; then the text goes to the command window.
    void Output(CTqPendingOutput::Kind kind, const CTqString& text, const CTqDocument* pDocument);
    void ToCommandWindow(const CTqString& text, const CTqDocument* pDocument);
    void WriteQueued(const CTqPendingOutput::Entry& entry);
    const CTqProfileSwitches* StartupSwitches() const;
    bool IsStartedHidden() const;
    CTqKitModuleLoader& ModuleLoader();
    // The steps of the kit start after odInitialize, in their order
    // (TqSystemServicesImplKit.cpp), and those of the kit stop.
    void InstallKitHooks();
    void RegisterProgramClasses();
    void LoadModulesAndProfiles(CTqKitModuleLoader& loader);
    void FollowSystemLanguage();
    void LoadOptionalModules(CTqKitModuleLoader& loader);
    void StartFilesAndRendering();
    void CheckModulesAndFonts(CTqKitModuleLoader& loader);
    void StartCommands();
    void LoadLastModules(CTqKitModuleLoader& loader);
    void StopCommandsAndProfiles();
    void StopReactorsAndEditor();
    void UnregisterProgramClasses();
    void ReplaceEditor();
    void RestoreEditor();
    // Takes the program's kit extension hooks out of the kit and deletes
    // them; nothing happens for hooks not installed.
    void RemoveKitHooks();
    void AttachViewProtocols();
    void DetachViewProtocols();
    void ReleaseHostAppServices();
    void ReportFatal(const QString& text) const;
    void ReportWarning(const QString& text) const;
    void EnsureScaleList();
    void ReportKitStartFailure(const OdError& error) const;
    void ReactivateModalDialogs();
    // The folder a dialog of kinds 0 to 5 falls back to: the first folder of
    // the profile's path for it; empty without a current profile.
    CTqString FallbackFolder(InitialDir kind);
    CTqString FirstDrawingsFolder();

    // The members in the order of construction; destruction runs backwards.
    std::map<CTqString, CTqString> m_httpReferences;          // reference → downloaded copy
    std::map<CTqString, CTqResolvedFileData> m_fileNameCache;  // by clean upper-case path
    OdUInt16 m_nKitStartDepth = 0;
    OdRxObjectImpl<CODASystemServices> m_systemServices;       // handed to odInitialize
    // Keeps the drawing windows in step with the documents; with the
    // document manager while the kit runs.
    OdStaticRxObject<CTqDocumentManagerReactorImpl> m_documentManagerReactor{
        [this] { return IsStartedHidden(); }};
    // With the document manager while the kit runs.
    OdStaticRxObject<CTqXrefSymbolsReactor> m_xrefSymbolsReactor;
    // The reactors, the document and profile managers (the profiles are
    // filled while the kit runs) and the import service.
    CTqSystemServicesParts m_parts;
    CTqPreviewDialogImp m_previewDialog;               // handed to the plot engine at kit start
    CTqPreviewDialog* m_pPreviewDialog = &m_previewDialog;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHostAppServices;   // while the kit runs
    CTqLayoutPaper m_layoutPaper;
    OdDbLayoutPaperPE* m_pLayoutPaper = &m_layoutPaper;
    OdStaticRxObject<CTqAbstractViewPE> m_viewPE;
    OdStaticRxObject<CTqAbstractViewportPE> m_viewportPE;
    OdStaticRxObject<CTqAbstractViewportTableRecordPE> m_viewportTableRecordPE;
    OdStaticRxObject<CTqAbstractViewTableRecordPE> m_viewTableRecordPE;
    CTqEditorPtr m_pEditor;                            // the program editor while the kit runs
    OdEditorImplPtr m_pKitEditor;                      // the kit's own, put back at stop
    // TODO(customization): the user-interface manager.
    CTqUI* m_pUI = nullptr;                            // null until the user-interface manager
    // The add-in list of the parts (owned there); null in a hub without parts.
    CTqApplicationsImpl* m_pApplicationsImpl = nullptr;
    CTqApplications* m_pApplications = nullptr;        // the same list through its interface
    CTqExtendedApi* m_pExtendedApi = nullptr;               // main's module's; not owned
    CTqMFCUIImpl* m_pMFCUIImpl = nullptr;                   // main's; not owned
    CTqLISPModule* m_pLISPModule = nullptr;                 // main's; not owned
    // The HTTP service, from kit start to kit stop.
    std::unique_ptr<CTqNetworkAccessManagerImpl> m_pNetworkAccessManager;
    bool m_bExiting = false;
    static bool s_bEmergencySaveDone;   // one emergency save per process
    int m_nExitCode = 0;
    bool m_bFileNameCacheEnabled = true;
    CTqString m_initialDirPath;
    CTqObjectManager* m_pObjectManager = nullptr;      // owned; from kit start to stop
    // The parts' inference-point manager (owned there); null in a hub
    // without parts. Kept, never handed out: GetInferencePointManager
    // answers none in this build, so every caller skips its step.
    CTqInferencePointManager* m_pInferencePointManager = nullptr;
    CTqGeomUtilsImpl* m_pGeomUtils = nullptr;          // owned; from kit start to stop
    bool m_bUserBreak = false;
    // TODO(extension interface): the object it hands out.
    CTqKVAPIHelper* m_pKVAPIHelper = nullptr;          // null until the extension interface
    OdCodePageId m_systemCodePage = CP_UNDEFINED;
    // Explodes raster images into their frames; made by the registration of
    // the program's classes, gone after its removal at the stop.
    std::unique_ptr<OdDbTransformOverrule> m_pRasterImageExplodeOverrule;
    OdStaticRxObject<CTqTableSelectionOverrule> m_tableSelectionOverrule;
    OdStaticRxObject<CTq3dSolidSelectionOverrule> m_solidSelectionOverrule;
    CTqRunLock m_tempFolderLock;                       // this run's lock in the temporary folder
    // TODO(macros): the action macro manager.
    CTqActionMacroManager* m_pActionMacroManager = nullptr;   // null until action macros
    bool m_bInitialDirSet = false;
    int m_nDotNetState = 0;                            // 0 not yet asked, 2 not installed
    CTqString m_oemVersion;
    CZPKWrapper m_systemApi;                           // for calls without a document
    int m_nRibbonTheme = 0;
    std::vector<CTqOutputDevice*> m_outputDevices;     // registration order; not owned
    // With the document manager while the kit runs, so that no entry
    // outlives its document.
    OdStaticRxObject<CTqPendingOutput> m_pendingOutput{
        [this](const CTqPendingOutput::Entry& entry) { WriteQueued(entry); }};
    // With the document manager while the kit runs, when the swap is on.
    OdStaticRxObject<CTqGsDataSerializeReactor> m_gsDataSerializeReactor;
    // Added to the kit's linker while the kit runs.
    OdStaticRxObject<CTqAutoModuleLoader> m_pAutoModuleLoader;

    // Built at the first kit start from the host services and the switches;
    // the matching stop unloads through it and drops it.
    std::unique_ptr<CTqKitModuleLoader> m_pModuleLoader;
    std::unique_ptr<CTqExecutionContext> m_pExecutionContext;        // kit start to kit stop
    const CTqProfileSwitches* m_pStartupSwitches = nullptr;
};

// Set by a loaded module that offers the program to automation clients; kit
// start calls the first and kit stop the second when they are set.
extern void (*g_pRegisterCOM)();
extern void (*g_pUnRegisterCOM)();
// Set by the same module: the automation object it offers, which
// GetIApplication hands out.
extern TQ_EXPORT void* (*g_pGetIApplication)();

// Debug messages of the maker's libraries; the program keeps none.
void LogDebugMessage(const CTqString& text);
