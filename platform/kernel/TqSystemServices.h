#pragma once

#include <kit/TqExport.h>

#include "TqString.h"
#include "TqUserIO.h"

#include <kit/OdArray.h>
#include <kit/OdCodePageId.h>
#include <kit/OdGiDrawable.h>
#include <kit/OdGiRasterImage.h>
#include <kit/OdResBuf.h>

#include <cstdarg>
#include <vector>

class CTqAPI;
class CTqActionMacroManager;
class CTqApplications;
class CTqApplicationsImpl;
class CTqBagFiler;
class CTqDocument;
class CTqDocumentManager;
class CTqExtendedApi;
class CTqFileData;
class CTqGeometryClipperImpl;
class CTqGeomUtilsImpl;
class CTqHostAppServices;
class CTqInferencePointManager;
class CTqIO;
class CTqLISPModule;
class CTqMainFrame;
class CTqMFCUIImpl;
class CTqNetworkAccessManager;
class CTqObjectManager;
class CTqOutputDevice;
class CTqProfileManager;
class CTqRasterImage;
class CTqVectorizeDevice;
class CTqViewDrawInfo;
class CTqUI;
class CTqVSTA;
class OdAuditInfo;
class OdDbDatabase;
class OdDbHostAppServices;
class OdDbObjectId;
class OdRxObject;
class OdRxSystemServices;
class QMimeData;

namespace OdDb
{
enum DwgVersion : int;
}

// The shell's services hub as the kernel and the maker's libraries see it.
// The shell implements it and registers the one instance with
// SetTqSystemServices while the drawing kit runs. The maker's libraries
// call it by slot, so the operations keep one fixed order; an operation
// added later takes its own place in that order.
class TQ_EXPORT CTqSystemServices
{
public:
    // The settings of one send of command input: thirteen switches, all off
    // when made; a sender sets the ones it needs and the send copies them
    // onto its parser.
    class CTqExpressionParserData
    {
    public:
        enum Byte
        {
            kSuppressSystemOutput = 0,
            kSuppressCommandOutput = 1,
            kSuppressCommandNames = 2,
            kIgnoreLISP = 3,
            kRawInput = 4,   // read only by the text form of SendStringToExecute
            kDisableHistory = 5,
            kProhibitSelectionSetModifications = 6,
            kIgnoreDoubleQuotes = 7,
            kHiddenCommandAllowed = 8,
            kUCS = 9,
            kLispResultWanted = 10,
            kIgnoreWhiteSpace = 11,
            kContinuousCommand = 12,
            kByteCount = 13,
        };

        void Set(Byte byte, bool bOn = true) { m_bytes[byte] = bOn ? 1 : 0; }
        bool Get(Byte byte) const { return m_bytes[byte] != 0; }

    private:
        unsigned char m_bytes[kByteCount] = {};
    };

    // The file dialogs whose starting folder is remembered, each in its own
    // variable (LASTOPENFOLDER ...); saving shares the open dialog's.
    enum InitialDir
    {
        kOpenDrawingDir = 0,
        kAttachXrefDir = 1,
        kInsertBlockDir = 2,
        kShapeFileDir = 3,
        kScriptDir = 4,
        kLispFileDir = 5,
        kSaveDrawingDir = 6,
    };

    virtual ~CTqSystemServices();

    // Always false, text unchanged: the program supplies no drawing password.
    virtual bool GetPassword(const CTqString& fileName, bool isXref, CTqString& password) = 0;
    // One line of a drawing check's report on the command line.
    virtual void AuditPrintReport(OdAuditInfo* pAuditInfo, const CTqString& text) = 0;
    // Full native path of a file found by name, or empty. hint: the kit's
    // file hint (0 = default).
    virtual CTqString FindFile(const CTqString& name, bool report, OdRxObject* pHintObject,
                               int hint) = 0;
    // Whether a file of that name exists or could be created.
    virtual bool IsValidFileName(const CTqString& name) = 0;
    // Marks the folder as used by this run (a lock file in it, locked for
    // as long as the run lives) in place of the previous mark, and removes
    // the marks of runs that are gone; false, and no mark, for a folder
    // that is not the user's own or that refuses the file.
    virtual bool LockTempFolder(const CTqString& folder) = 0;
    // Command-line output of a document (null: the one the command window
    // shows, else the active one): Write without a line break, WriteLine as
    // a line of its own. Registered output devices get the text first. Calls
    // off the GUI thread are made on it, later, in their order.
    virtual void Write(const CTqString& text, CTqDocument* pDocument = nullptr) = 0;
    virtual void WriteLine(const CTqString& text, CTqDocument* pDocument = nullptr) = 0;
    // Output to the command window only (prompts): no output device, no
    // echo test. ExactWriteLine frames the text with line feeds.
    virtual void ExactWrite(const CTqString& text, const CTqDocument* pDocument) = 0;
    virtual void ExactWriteLine(const CTqString& text, const CTqDocument* pDocument) = 0;
    // Writes to the registered command window what was written while there
    // was none, oldest first; the main window calls it once it registered
    // its window. Texts of no document wait until the window shows one.
    virtual void FlushKeptOutput() = 0;
    // The program's main window; null before it exists and after it is gone.
    virtual CTqMainFrame* GetMainFrame() = 0;
    // Classic type code (buttons in the low 4 bits, icon in the next 4) →
    // answer code (OK 1, Cancel 2, Abort 3, Retry 4, Ignore 5, Yes 6, No 7).
    virtual int MessageBox(const CTqString& text, const CTqString& caption, unsigned int type) = 0;

    // The program-wide objects; each is null until the subsystem that owns
    // it runs, so every caller tests the result.
    virtual CTqDocumentManager* GetTqDocumentManager() = 0;
    virtual CTqHostAppServices* GetHostAppServices() = 0;    // while the kit runs
    virtual OdRxSystemServices* GetSystemServices() = 0;
    virtual CTqProfileManager* GetTqProfileManager() = 0;
    virtual CTqIO* GetTqIO() = 0;
    virtual CTqApplications* GetTqApplications() = 0;

    // There is no ribbon: whether the graphical interface is enabled.
    virtual bool ActivateRibbon(bool bActivate) = 0;
    // The automation object of the module registered in
    // g_pGetIApplication; null while none is. Opaque to the program.
    virtual void* GetIApplication() = 0;

    // The file dialogs (CTqFileDialog's arguments and status codes). A null
    // output for the name or the names gives -5001 without a dialog.
    virtual int FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult,
                           int nDialogId, CTqUserIO::_FileNameType type,
                           const CTqString& caption, const CTqString& defaultExtension,
                           const CTqString& filter, const CTqString& initialName,
                           int* pFilterIndex, CTqString* pChosenFilter,
                           CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) = 0;
    virtual int FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, std::vector<CTqString>* pResults,
                           int nDialogId, CTqUserIO::_FileNameType type,
                           const CTqString& caption, const CTqString& defaultExtension,
                           const CTqString& filter, const CTqString& initialName,
                           int* pFilterIndex, CTqString* pChosenFilter,
                           CTqUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) = 0;

    virtual CTqUI* GetTqUI() = 0;
    // Opens the program's general help; the topic is not looked at.
    virtual void Help(const CTqString& topic) = 0;

    // Ends the event loop with the code unless an editor reactor vetoes;
    // IsApplicationExiting is true from then on.
    virtual void ExitApplication(int code) = 0;
    virtual bool IsApplicationExiting() = 0;

    virtual CTqNetworkAccessManager* GetTqNetworkAccessManager() = 0;
    // A new clipper made through its registered class; OdError
    // eNotRegistered (255) while the class is not registered.
    virtual OdSmartPtr<CTqGeometryClipperImpl> CreateGeometryClipper() = 0;
    // The folder a file dialog of that kind starts in, into folder. For
    // saving it depends on the drawing's file record (pFileData); without
    // one, and for a kind not listed, folder is left as it was.
    virtual void GetInitialDirPath(InitialDir kind, CTqString& folder,
                                   const CTqFileData* pFileData) = 0;
    // Remembers the folder of path (the file a dialog of that kind chose)
    // for the next dialog of the kind.
    virtual void SetInitialDirPath(InitialDir kind, const CTqString& path) = 0;
    virtual CTqObjectManager* GetObjectManager() = 0;
    // A new bag filer over the drawing, made through its registered class
    // like the clipper, set up with the version, the list and whether
    // default values are written too.
    virtual OdSmartPtr<CTqBagFiler> CreateBagFiler(OdDbDatabase* pDatabase,
                                                   OdDb::DwgVersion version, OdResBuf* pList,
                                                   bool bIncludeDefaults) = 0;

    // Whether the user asked to break the running operation; a break set
    // with SetUserBreak is answered once.
    virtual bool userBreak() = 0;
    virtual void SetUserBreak(bool bBreak) = 0;
    // Switches the interface off (bDisable) or on again, nested: the first
    // disable and the matching last enable act, the calls between only
    // count; an enable with nothing disabled does nothing. The command
    // window goes with the rest only with bIncludeCommandWindow.
    virtual void DisableUI(bool bDisable, bool bIncludeCommandWindow, bool bUnused) = 0;
    // Runs the expression (a result-buffer chain; the caller keeps it)
    // once the program is idle.
    virtual void QueueExpr(const OdResBuf* pExpr) = 0;

    // Command input run at once, in the active document (null: the
    // application without a document) or the one given; each returns the
    // run's result chain. The text form sends the text as typed input
    // when pData's raw-input switch is on, else as a menu macro (also
    // without pData). The list forms take (type, value) pairs ending with
    // 5000 or 0. The chain forms send raw input.
    virtual OdResBufPtr SendStringToExecute(const CTqString& text,
                                            const CTqExpressionParserData* pData) = 0;
    virtual OdResBufPtr SendStringToExecute(const CTqExpressionParserData* pData, int firstType,
                                            ...) = 0;
    virtual OdResBufPtr SendStringToExecute(const CTqExpressionParserData* pData, int firstType,
                                            va_list rest) = 0;
    virtual OdResBufPtr SendStringToExecute(const CTqExpressionParserData* pData,
                                            const OdResBufPtr& pChain) = 0;
    virtual OdResBufPtr SendStringToExecute(CTqDocument* pDocument,
                                            const CTqExpressionParserData* pData,
                                            const OdResBufPtr& pChain) = 0;

    // Not handed out through this interface: always null.
    virtual CTqInferencePointManager* GetInferencePointManager() = 0;

    // The code page the kit takes 8-bit system text in.
    virtual OdCodePageId GetSystemCodepage() = 0;
    virtual void SetSystemCodepage(OdCodePageId codePage) = 0;

    // Embedded objects do not exist on this platform: both do nothing and
    // answer false.
    virtual bool DoVerb(const OdDbObjectId& objectId) = 0;
    virtual bool AddOleDataToClipboard(QMimeData* pMimeData, OdDbDatabase* pDatabase, int x,
                                       int y) = 0;

    virtual CTqGeomUtilsImpl* GetGeomUtils() = 0;
    // Who made the kit's solid modeller: 0 none, 1 and 2 the two the kit
    // knows by name, 3 any other.
    virtual int GetModelerManufacture() = 0;

    // The build's version as four numbers (year without the century first);
    // only the outputs given are written. Always true.
    virtual bool GetVersion(int* pMajor, int* pMinor, int* pPatch, int* pBuild) = 0;
    // The same numbers joined with dots.
    virtual CTqString GetVersion() = 0;
    // A version text of the distributor's, kept as given.
    virtual void SetOEMVersion(const CTqString& version) = 0;
    virtual CTqString GetOEMVersion() = 0;
    // The version of the user data folder the shipped files belong to.
    virtual CTqString GetAppDataVersion() = 0;
    // The extension, with its dot, the open dialog offers first.
    virtual CTqString GetOpenDefaultExtension() = 0;

    virtual CTqActionMacroManager* GetTqActionMacroManager() = 0;
    virtual const CTqActionMacroManager* GetTqActionMacroManager() const = 0;
    // The extension-interface object of the document, or the program's own
    // for calls without one (pDocument null).
    virtual CTqAPI* GetTqAPI(CTqDocument* pDocument) = 0;

    // The stored interface style value.
    virtual int GetRibbonTheme() = 0;
    virtual void SetRibbonTheme(int style) = 0;

    // Listeners of Write and WriteLine, told in registration order. Null and
    // a device already registered are ignored; so is removing one that is
    // not registered.
    virtual void AddOutputDevice(CTqOutputDevice* pDevice) = 0;
    virtual void RemoveOutputDevice(CTqOutputDevice* pDevice) = 0;

    // Shows or hides the main window's properties palette; nothing without
    // a main window.
    virtual void ShowPropertiesWindow(bool bShow) = 0;
    // The extended interface of the extended-interface module; null when
    // it offers none.
    virtual CTqExtendedApi* GetTqExtendedApi() = 0;

    // The application modules main hands to kit start; not owned.
    virtual CTqMFCUIImpl* GetTqMFCUIImpl() = 0;
    virtual CTqLISPModule* GetTqLISPModule() = 0;
    virtual CTqApplicationsImpl* GetTqApplicationsImpl() = 0;
    // No scripting host exists on this platform: always null.
    virtual CTqVSTA* GetVSTA() = 0;
    // The program is idle: the documents do their idle work.
    virtual void OnIdle() = 0;
    // Disarms the start-up watchdog of an automated run; nothing when none
    // is armed.
    virtual void StopATFBomb() {}

    // The halves of kit start-up and shut-down that the hub runs in between
    // its own steps.
    virtual void OnDWGDirectInitialized() = 0;
    virtual void OnDWGDirectUninitialized() = 0;
    // Around the main window and the extension modules.
    virtual void OnMainFrameCreated() = 0;
    virtual void OnMainFrameAboutToDestroy() = 0;
    virtual void OnArxDllInitialized() = 0;
    virtual void OnArxDllUninitialized() = 0;

    // Pictures, devices and fonts for the libraries' previews and choosers.
    // Which fonts GetAvailableFonts lists.
    enum _FontType
    {
        kAllFonts = 0,        // the SHX fonts, then the TrueType families
        kShxFonts = 1,
        kTrueTypeFonts = 2,
    };
    // A width x height picture of the drawables in array order, in a
    // raster image (always one, possibly of the background only; empty
    // when width or height is 0). pSetup, when given, is the view and
    // palette to draw with; otherwise the drawables are fitted into the
    // picture on the current profile's background.
    virtual OdSmartPtr<CTqRasterImage> CreateDrawablePreview(
        unsigned int width, unsigned int height, OdDbDatabase* pDatabase,
        const OdGiDrawablePtrArray& drawables, const CTqViewDrawInfo* pSetup) = 0;
    // A new, empty raster image of the kit's raster services; OdError when
    // they cannot be loaded.
    virtual OdGiRasterImagePtr CreateRasterImage() = 0;
    // A new off-screen drawing device of the render library.
    virtual OdSmartPtr<CTqVectorizeDevice> GetTqGDIDevice() = 0;
    virtual OdArray<CTqString> GetAvailableFonts(_FontType type) = 0;
};

// The registered hub; null before kit start-up and after kit shut-down, so
// every caller tests it.
TQ_EXPORT void SetTqSystemServices(CTqSystemServices* pServices);
TQ_EXPORT CTqSystemServices* GetTqSystemServices();
// The host services of the registered hub; null without a hub or while
// the kit is not running.
TQ_EXPORT CTqHostAppServices* GetTqHostAppServices();
