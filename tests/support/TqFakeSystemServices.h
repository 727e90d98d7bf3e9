#pragma once

#include <kernel/TqRasterImage.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <utility>
#include <vector>

// A services hub for tests: it finds files from a table, records message
// boxes, file dialogs, command-line output and exit requests, and answers
// what a test set beforehand. The program-wide objects are whatever the test
// put in the public members (null by default). Register it with
// SetTqSystemServices and unregister it before it goes.
class CTqFakeSystemServices : public CTqSystemServices
{
public:
    // One Write or WriteLine call.
    struct Output
    {
        QString text;
        CTqDocument* pDocument = nullptr;
        bool bLine = false;     // WriteLine
    };

    bool GetPassword(const CTqString& fileName, bool isXref, CTqString& password) override;
    // Recorded as a WriteLine without document.
    void AuditPrintReport(OdAuditInfo* pAuditInfo, const CTqString& text) override;
    // Looks the name up in m_files (exact name → full path); empty when absent.
    CTqString FindFile(const CTqString& name, bool report, OdRxObject* pHintObject,
                       int hint) override;
    // Valid when the name is in m_files or its folder exists.
    bool IsValidFileName(const CTqString& name) override;
    // Marks nothing.
    bool LockTempFolder(const CTqString& /*folder*/) override { return false; }
    void Write(const CTqString& text, CTqDocument* pDocument = nullptr) override;
    void WriteLine(const CTqString& text, CTqDocument* pDocument = nullptr) override;
    // Recorded in m_exactOutput; the line framed with line feeds.
    void ExactWrite(const CTqString& text, const CTqDocument* pDocument) override;
    void ExactWriteLine(const CTqString& text, const CTqDocument* pDocument) override;
    // When set, each of the four writes also reaches the registered command
    // window as the program's hub hands it on: a line framed by line feeds,
    // a message without document for the window's current one.
    bool m_bToCommandWindow = false;
    void FlushKeptOutput() override {}
    CTqMainFrame* GetMainFrame() override { return m_pMainFrame; }
    // Records "caption|text|type" and answers with the next of m_answers, or
    // 1 (OK) when none is left.
    int MessageBox(const CTqString& text, const CTqString& caption, unsigned int type) override;

    CTqDocumentManager* GetTqDocumentManager() override { return m_pDocumentManager; }
    CTqHostAppServices* GetHostAppServices() override { return m_pHostAppServices; }
    OdRxSystemServices* GetSystemServices() override { return m_pSystemServices; }
    CTqProfileManager* GetTqProfileManager() override { return m_pProfileManager; }
    CTqIO* GetTqIO() override { return m_pIO; }
    CTqApplications* GetTqApplications() override { return nullptr; }
    bool ActivateRibbon(bool /*bActivate*/) override { return false; }
    void* GetIApplication() override { return nullptr; }

    // Records "caption|filter" and answers with the next of m_fileAnswers
    // (its names go to the outputs), or -5002 (cancelled) when none is left;
    // a null output gives -5001. With m_bProgramFileDialogs the one-name
    // request is the program's own file dialog instead, for a test to drive.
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

    CTqUI* GetTqUI() override { return nullptr; }
    // Written down in m_helpTopics.
    void Help(const CTqString& topic) override { m_helpTopics.push_back(topic.toQString()); }
    std::vector<QString> m_helpTopics;
    // Records the code and sets the exiting flag; no event loop is touched.
    void ExitApplication(int code) override;
    bool IsApplicationExiting() override { return m_bExiting; }
    // The HTTP service a test set; none by default.
    CTqNetworkAccessManager* GetTqNetworkAccessManager() override
    {
        return m_pNetworkAccessManager;
    }
    void SetTqNetworkAccessManager(CTqNetworkAccessManager* pManager)
    {
        m_pNetworkAccessManager = pManager;
    }
    // Made through the registered classes, like the program's hub.
    OdSmartPtr<CTqGeometryClipperImpl> CreateGeometryClipper() override;
    // The folder last set for the kind (the path's folder), else folder
    // unchanged.
    void GetInitialDirPath(InitialDir kind, CTqString& folder,
                           const CTqFileData* pFileData) override;
    void SetInitialDirPath(InitialDir kind, const CTqString& path) override;
    std::map<int, QString> m_initialDirs;
    CTqObjectManager* GetObjectManager() override { return m_pObjectManager; }
    OdSmartPtr<CTqBagFiler> CreateBagFiler(OdDbDatabase* pDatabase, OdDb::DwgVersion version,
                                           OdResBuf* pList, bool bIncludeDefaults) override;
    bool userBreak() override;
    void SetUserBreak(bool bBreak) override { m_bUserBreak = bBreak; }
    // Written down as "disable" or "enable", with "+command window".
    void DisableUI(bool bDisable, bool bIncludeCommandWindow, bool) override
    {
        m_interfaceSwitches.push_back(
            QString::fromLatin1(bDisable ? "disable" : "enable")
            + QString::fromLatin1(bIncludeCommandWindow ? "+command window" : ""));
    }
    std::vector<QString> m_interfaceSwitches;
    // TODO(application): the posted-expression queue runs them; until it
    // exists they are kept, in order, copied.
    void QueueExpr(const OdResBuf* pExpr) override
    {
        m_queuedExprs.push_back(pExpr ? pExpr->cloneChain() : OdResBufPtr());
    }
    const std::vector<OdResBufPtr>& GetQueuedExprs() const { return m_queuedExprs; }

    // Sends are written down, not run: the document (the kernel's active
    // one where the form takes none), a copy of the chain (the text form:
    // (1000, text)), and whether it was raw input. The list forms keep
    // only their first type, as a chain of that one type.
    struct Send
    {
        CTqDocument* pDocument;
        OdResBufPtr pChain;
        bool bRaw;
    };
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
    std::vector<Send> m_sends;
    // Null, as the program's hub answers, unless a test hands one out.
    CTqInferencePointManager* GetInferencePointManager() override
    {
        return m_pInferencePointManager;
    }
    CTqInferencePointManager* m_pInferencePointManager = nullptr;
    OdCodePageId GetSystemCodepage() override { return m_codePage; }
    void SetSystemCodepage(OdCodePageId codePage) override { m_codePage = codePage; }
    bool DoVerb(const OdDbObjectId& /*objectId*/) override { return false; }
    bool AddOleDataToClipboard(QMimeData* /*pMimeData*/, OdDbDatabase* /*pDatabase*/,
                               int /*x*/, int /*y*/) override
    {
        return false;
    }
    CTqGeomUtilsImpl* GetGeomUtils() override { return nullptr; }
    int GetModelerManufacture() override { return 0; }
    // m_version's four numbers.
    bool GetVersion(int* pMajor, int* pMinor, int* pPatch, int* pBuild) override;
    CTqString GetVersion() override;
    void SetOEMVersion(const CTqString& version) override { m_oemVersion = version; }
    CTqString GetOEMVersion() override { return m_oemVersion; }
    CTqString GetAppDataVersion() override { return m_appDataVersion; }
    CTqString GetOpenDefaultExtension() override { return m_openDefaultExtension; }
    CTqActionMacroManager* GetTqActionMacroManager() override { return nullptr; }
    const CTqActionMacroManager* GetTqActionMacroManager() const override { return nullptr; }
    // The document's own; none for calls without a document.
    CTqAPI* GetTqAPI(CTqDocument* pDocument) override;
    int GetRibbonTheme() override { return m_nRibbonTheme; }
    void SetRibbonTheme(int style) override { m_nRibbonTheme = style; }
    void AddOutputDevice(CTqOutputDevice* pDevice) override;
    void RemoveOutputDevice(CTqOutputDevice* pDevice) override;
    // Forwarded to m_pMainFrame when there is one.
    void ShowPropertiesWindow(bool bShow) override;
    CTqExtendedApi* GetTqExtendedApi() override { return nullptr; }
    CTqMFCUIImpl* GetTqMFCUIImpl() override { return nullptr; }
    CTqLISPModule* GetTqLISPModule() override { return m_pLISPModule; }
    CTqApplicationsImpl* GetTqApplicationsImpl() override { return m_pApplicationsImpl; }
    CTqVSTA* GetVSTA() override { return nullptr; }
    // The document manager's idle work, when the test gave one.
    void OnIdle() override;
    // The hooks only count their calls.
    void OnDWGDirectInitialized() override { ++m_nHookCalls; }
    void OnDWGDirectUninitialized() override { ++m_nHookCalls; }
    void OnMainFrameCreated() override { ++m_nHookCalls; }
    void OnMainFrameAboutToDestroy() override { ++m_nHookCalls; }
    void OnArxDllInitialized() override { ++m_nHookCalls; }
    void OnArxDllUninitialized() override { ++m_nHookCalls; }
    // No pictures, devices or fonts: a fake draws nothing.
    OdSmartPtr<CTqRasterImage> CreateDrawablePreview(unsigned int width, unsigned int height,
                                                     OdDbDatabase* pDatabase,
                                                     const OdGiDrawablePtrArray& drawables,
                                                     const CTqViewDrawInfo* pSetup) override;
    // A picture holder, as the program's raster services make them.
    OdGiRasterImagePtr CreateRasterImage() override { return OdRxObjectImpl<CTqRasterImage>::createObject(); }
    OdSmartPtr<CTqVectorizeDevice> GetTqGDIDevice() override;
    OdArray<CTqString> GetAvailableFonts(_FontType) override { return {}; }

    // A file-dialog answer: its status and the names it chooses.
    struct FileAnswer
    {
        int status = -5002;
        std::vector<QString> fileNames;
        QString chosenFilter;            // the filter the user took; empty: none said
    };

    std::map<QString, QString> m_files;
    int m_nLookups = 0;                  // FindFile calls
    std::vector<QString> m_boxes;        // "caption|text|type" per box shown
    std::deque<int> m_answers;
    std::vector<QString> m_fileDialogs;  // "caption|filter" per dialog shown
    std::deque<FileAnswer> m_fileAnswers;
    bool m_bProgramFileDialogs = false;
    CTqIO* m_pIO = nullptr;              // the import service; none by default
    std::vector<Output> m_output;
    // The texts written so far, in order; TakeTexts also forgets them.
    QStringList Texts() const
    {
        QStringList texts;
        for (const Output& output : m_output)
            texts << output.text;
        return texts;
    }
    QStringList TakeTexts()
    {
        QStringList texts = Texts();
        m_output.clear();
        return texts;
    }
    // Exact output (prompts and echoes): text and document of each call.
    std::vector<std::pair<QString, const CTqDocument*>> m_exactOutput;
    std::vector<int> m_exitCodes;        // ExitApplication calls
    std::vector<CTqOutputDevice*> m_devices;
    CTqMainFrame* m_pMainFrame = nullptr;
    CTqNetworkAccessManager* m_pNetworkAccessManager = nullptr;
    CTqDocumentManager* m_pDocumentManager = nullptr;
    CTqObjectManager* m_pObjectManager = nullptr;    // the per-object cache; none by default
    CTqProfileManager* m_pProfileManager = nullptr;
    CTqHostAppServices* m_pHostAppServices = nullptr;
    CTqLISPModule* m_pLISPModule = nullptr;  // documents made meanwhile get their engines here
    CTqApplicationsImpl* m_pApplicationsImpl = nullptr;   // the add-in list; none by default
    OdRxSystemServices* m_pSystemServices = nullptr;
    OdCodePageId m_codePage = CP_UNDEFINED;
    int m_version[4] = {0, 0, 0, 0};
    CTqString m_oemVersion;
    CTqString m_appDataVersion;
    CTqString m_openDefaultExtension{L".dwg"};
    int m_nRibbonTheme = 0;
    int m_nHookCalls = 0;
    bool m_bExiting = false;
    bool m_bUserBreak = false;
    std::vector<OdResBufPtr> m_queuedExprs;
};
