#include "TqSystemServicesImpl.h"

#include "TqDbExtensionImpl.h"
#include "TqHostAppServicesImpl.h"
#include "TqKitModuleLoader.h"
#include "TqRootExtensionImpl.h"
#include "TqUnixCodePage.h"
#include "TqVersion.h"
#include "app/TqApplication.h"
#include "app/TqStartupSwitches.h"
#include "commands/TqCommandsHistoryImpl.h"
#include "commands/TqExecutionContextImpl.h"
#include "commands/TqLispHelperUtilsImpl.h"
#include "documents/TqDatabaseImpl.h"
#include "documents/TqDocumentImpl.h"
#include "settings/TqPrivateFolder.h"
#include "settings/TqProfileImpl.h"
#include "settings/TqSystemFilesImpl.h"
#include "settings/TqUserVersions.h"
#include "sysvars/TqVariableImpl.h"

#include <commands/TqBuiltInCommands.h>

#include <commandsbase/TqLayoutControl.h>
#include <commandsbase/TqScaleList.h>
#include <commandsbase/TqSetVarValidator.h>

#include <export/TqPlPreviewEngine.h>
#include <export/TqPlotMain.h>
#include <export/TqPlotSettingsBase.h>

#include <kernel/TqCIPVariableRecorder.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqHistoryStack.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDialog.h>
#include <kernel/TqFileBuf.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFindFileDatabaseData.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqOsmeriaBrowser.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqKVAPIHelper.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqModule.h>
#include <kernel/TqOutputDevice.h>
#include <kernel/TqResources.h>
#include <kernel/TqSHXUtils.h>
#include <kernel/TqTTFDatabase.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>
#include <kernel/TqView.h>

#include <kit/OdAbstractViewPE.h>
#include <kit/OdAssert.h>
#include <kit/OdCharMapper.h>
#include <kit/OdDb3dSolid.h>
#include <kit/OdDbAbstractViewportData.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutPaperPE.h>
#include <kit/OdDbMTextFragments.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbTransformOverrule.h>
#include <kit/OdDbViewTableRecord.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdDgnUnderlayModule.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdGsInit.h>
#include <kit/OdGsView.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxOverrule.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdaFileModes.h>

#include <renderbase/TqDriverBlacklist.h>
#include <renderbase/TqGLTiledTexture.h>
#include <renderbase/TqPlotStyleCache.h>
#include <renderbase/TqRenderBase.h>

#include <ui/TqFileDialog.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <iterator>

void (*g_pRegisterCOM)() = nullptr;
void (*g_pUnRegisterCOM)() = nullptr;

namespace {

// A run-time class of the kernel that kit start registers and kit stop
// unregisters.
struct RxClassRow
{
    void (*rxInit)();
    void (*rxUninit)();
    OdRxClass* (*desc)();
};

#define TQ_RX_CLASS(ClassName) {&ClassName::rxInit, &ClassName::rxUninit, &ClassName::desc}

// The registrations of kit start, in its order. The database, document and
// undo-controller implementations of the shell join these lists with the
// documents.
const RxClassRow kModuleAndDocumentClasses[] = {
    TQ_RX_CLASS(CTqModule),
    TQ_RX_CLASS(CTqHairlineModule),
    TQ_RX_CLASS(CTqView),
    TQ_RX_CLASS(CTqViewImpl),
    TQ_RX_CLASS(CTqVectorizeDevice),
    TQ_RX_CLASS(CTqDatabase),
    TQ_RX_CLASS(CTqDatabaseImpl),
    TQ_RX_CLASS(CTqDatabaseReactor),
    TQ_RX_CLASS(CTqDocument),
    TQ_RX_CLASS(CTqDocumentIterator),
    TQ_RX_CLASS(CTqCommandContext),
    TQ_RX_CLASS(CTqInputPointManager),
    TQ_RX_CLASS(CTqBitmapDevice),
    TQ_RX_CLASS(CTqInputContextReactor),
    TQ_RX_CLASS(CTqDocumentManagerReactor),
    TQ_RX_CLASS(CTqLayoutManagerReactor),
};

const RxClassRow kEditorClasses[] = {
    TQ_RX_CLASS(CTqEditorReactor),
    TQ_RX_CLASS(CTqEditor),
    TQ_RX_CLASS(CTqSelectionSetReactor),
    TQ_RX_CLASS(CTqSelectionSetReactor2),
    TQ_RX_CLASS(CTqFileBuf),
    TQ_RX_CLASS(CTqUndoController),
    TQ_RX_CLASS(CTqGeometryClipper),
    TQ_RX_CLASS(CTqGeometryClipperImpl),
    TQ_RX_CLASS(CTqAppInfo),
    TQ_RX_CLASS(CTqGripMenu),
    TQ_RX_CLASS(CTqGripMenuEx),
};

const RxClassRow kViewClasses[] = {
    TQ_RX_CLASS(CTqGsViewGate),
    TQ_RX_CLASS(CTqGiLayerTraits),
    TQ_RX_CLASS(CTqGiContextForDbDatabase),
    TQ_RX_CLASS(CTqAbstractViewPE),
    TQ_RX_CLASS(CTqAbstractViewportPE),
    TQ_RX_CLASS(CTqAbstractViewportTableRecordPE),
    TQ_RX_CLASS(CTqAbstractViewTableRecordPE),
};

const RxClassRow kEditingClasses[] = {
    TQ_RX_CLASS(CTqBagFiler),
    TQ_RX_CLASS(CTqBagFilerImpl),
    TQ_RX_CLASS(CTqSubentPath),
    TQ_RX_CLASS(CTqSubentRxPath),
    TQ_RX_CLASS(CTqDocumentImpl),
    TQ_RX_CLASS(CTqDraggingPreview),
    TQ_RX_CLASS(CTqDraggingPreviewOverride),
    TQ_RX_CLASS(CTqEntityDraggingPreview),
    TQ_RX_CLASS(CTqMultiModesGripPE),
    TQ_RX_CLASS(CTqEntityDimensionInfoPE),
    TQ_RX_CLASS(CTqCommandDimExt),
};

// The unregistrations of kit stop, in its order, which is not always the
// reverse of the start's.
const RxClassRow kEditingClassesStop[] = {
    TQ_RX_CLASS(CTqMultiModesGripPE),
    TQ_RX_CLASS(CTqEntityDimensionInfoPE),
    TQ_RX_CLASS(CTqCommandDimExt),
    TQ_RX_CLASS(CTqEntityDraggingPreview),
    TQ_RX_CLASS(CTqDraggingPreviewOverride),
    TQ_RX_CLASS(CTqDraggingPreview),
    TQ_RX_CLASS(CTqDocumentImpl),
    TQ_RX_CLASS(CTqSubentRxPath),
    TQ_RX_CLASS(CTqSubentPath),
    TQ_RX_CLASS(CTqBagFilerImpl),
    TQ_RX_CLASS(CTqBagFiler),
};

const RxClassRow kViewProtocolClassesStop[] = {
    TQ_RX_CLASS(CTqAbstractViewTableRecordPE),
    TQ_RX_CLASS(CTqAbstractViewportTableRecordPE),
    TQ_RX_CLASS(CTqAbstractViewportPE),
    TQ_RX_CLASS(CTqAbstractViewPE),
    TQ_RX_CLASS(CTqGsViewGate),
    TQ_RX_CLASS(CTqGiLayerTraits),
};

const RxClassRow kEditorClassesStop[] = {
    TQ_RX_CLASS(CTqAppInfo),
    TQ_RX_CLASS(CTqGripMenuEx),
    TQ_RX_CLASS(CTqGripMenu),
    TQ_RX_CLASS(CTqGeometryClipperImpl),
    TQ_RX_CLASS(CTqGeometryClipper),
    TQ_RX_CLASS(CTqUndoController),
    TQ_RX_CLASS(CTqFileBuf),
    TQ_RX_CLASS(CTqSelectionSetReactor2),
    TQ_RX_CLASS(CTqSelectionSetReactor),
    TQ_RX_CLASS(CTqEditorReactor),
    TQ_RX_CLASS(CTqEditor),
};

#undef TQ_RX_CLASS

template <std::size_t N>
void registerClasses(const RxClassRow (&rows)[N])
{
    for (const RxClassRow& row : rows)
        row.rxInit();
}

// A start that failed half-way registered only part of the classes; the
// stop takes away what is there.
void unregisterIfRegistered(const RxClassRow& row)
{
    if (row.desc())
        row.rxUninit();
}

template <std::size_t N>
void unregisterClasses(const RxClassRow (&rows)[N])
{
    for (const RxClassRow& row : rows)
        unregisterIfRegistered(row);
}

// The seven (class, protocol) pairs whose view protocol the program
// supplies, in the order they are replaced and removed.
enum class ViewProtocolObject
{
    View,
    Viewport,
    ViewportTableRecord,
    ViewTableRecord,
};

struct ViewProtocolRow
{
    OdRxClass* (*cls)();
    OdRxClass* (*protocol)();
    ViewProtocolObject object;
};

const ViewProtocolRow kViewProtocols[] = {
    {&OdGsView::desc, &OdAbstractViewPE::desc, ViewProtocolObject::View},
    {&OdDbViewport::desc, &OdAbstractViewPE::desc, ViewProtocolObject::Viewport},
    {&OdDbViewportTableRecord::desc, &OdAbstractViewPE::desc,
     ViewProtocolObject::ViewportTableRecord},
    {&OdDbViewTableRecord::desc, &OdAbstractViewPE::desc, ViewProtocolObject::ViewTableRecord},
    {&OdDbViewport::desc, &OdDbAbstractViewportData::desc, ViewProtocolObject::Viewport},
    {&OdDbViewportTableRecord::desc, &OdDbAbstractViewportData::desc,
     ViewProtocolObject::ViewportTableRecord},
    {&OdDbViewTableRecord::desc, &OdDbAbstractViewportData::desc,
     ViewProtocolObject::ViewTableRecord},
};

// The classic message-box buttons by the low four bits of the type code;
// any code not listed shows OK without a default button.
struct MessageBoxButtonsRow
{
    unsigned int code;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

const MessageBoxButtonsRow kMessageBoxButtons[] = {
    {0, QMessageBox::Ok, QMessageBox::Ok},
    {1, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
    {2, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry},
    {3, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes},
    {4, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
    {5, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry},
    {9, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save},
};

// By the next four bits of the type code; 5 to 15 show none.
const QMessageBox::Icon kMessageBoxIcons[] = {
    QMessageBox::NoIcon,
    QMessageBox::Critical,
    QMessageBox::Question,
    QMessageBox::Warning,
    QMessageBox::Information,
};

// The answer codes callers compare with; every button keeps its own code
// so that Abort and Ignore are not mistaken for OK.
struct MessageBoxAnswerRow
{
    QMessageBox::StandardButton button;
    int answer;
};

const MessageBoxAnswerRow kMessageBoxAnswers[] = {
    {QMessageBox::Ok, 1},     {QMessageBox::Cancel, 2}, {QMessageBox::Abort, 3},
    {QMessageBox::Retry, 4},  {QMessageBox::Ignore, 5}, {QMessageBox::Yes, 6},
    {QMessageBox::Save, 6},   {QMessageBox::No, 7},     {QMessageBox::Discard, 7},
};

constexpr int kAnswerOk = 1;

// The open dialog's first extension by OPENFILTERINDEX; 5 is the native
// format's, when the product has one.
const OdChar* const kOpenExtensions[] = {L".dwg", L".dxf", L".dwf", L".dws", L".dwt"};
constexpr int kNativeFormatFilterIndex = 5;

// OPENFILTERINDEX joins the variable store with the system variables; until
// then nothing can change it from its initial value.
constexpr int kInitialOpenFilterIndex = 0;

// The variables the main window's creation announces to the editor's
// reactors, as if each had just been set.
const OdChar* const kVariablesAnnouncedAtMainFrame[] = {L"DYNASNAP", L"OSMODE", L"DYNMODE"};
constexpr const OdChar* kLockUiVariable = L"LOCKUI";
constexpr const OdChar* kLanguageVariable = L"LANGUAGE";

// DEBUGMODE2 bit that chooses the PDFium underlay over the default one.
constexpr int kDebugMode2Pdfium = 64;

constexpr const OdChar* kPdfUnderlayCommandGroup = L"PdfUnderlay";

// The variable the usage-data recorder watches.
constexpr const OdChar* kColorThemeVariable = L"COLORTHEME";

// RENDERENGINE values: the default engine, and the simple one for drivers
// that cannot run it.
constexpr short kDefaultRenderEngine = 2;
constexpr short kSimpleRenderEngine = 1;

CTqApplication* programApplication()
{
    return qobject_cast<CTqApplication*>(QCoreApplication::instance());
}

} // namespace

CTqSystemServicesImpl::CTqSystemServicesImpl()
{
    m_systemCodePage = OdCharMapper::ansiCpToAcadCp(GetUnixACP());
    // Layouts keep print configurations of their own only where print
    // settings are kept as files. The kernel's layout-settings callback
    // joins here once the kernel has one.
    CTqLayoutControl::SetFeaturePrintConfigurations(
        CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage,
        nullptr);
}

CTqSystemServicesImpl::~CTqSystemServicesImpl()
{
    RemoveTemporaryFiles();
}

// ---------------------------------------------------------------------------
// Kit start-up and shut-down

OdSmartPtr<CTqHostAppServicesImpl> CTqSystemServicesImpl::CreateHostAppServices()
{
    return OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
}

const CTqStartupSwitches* CTqSystemServicesImpl::StartupSwitches() const
{
    if (m_pStartupSwitches)
        return m_pStartupSwitches;
    if (const CTqApplication* pApplication = programApplication())
        return &pApplication->GetStartupSwitches();
    return nullptr;
}

CTqKitModuleLoader& CTqSystemServicesImpl::ModuleLoader()
{
    if (!m_pModuleLoader) {
        CTqKitModuleLoader::Context context;
        context.isExiting = [this] { return m_bExiting; };
        const CTqStartupSwitches* pSwitches = StartupSwitches();
        context.bHidden = pSwitches && pSwitches->IsHidden();
        if (const CTqResources* pResources = GetTqResources()) {
            context.bAutomation = pResources->IsAutomationEnabled();
            context.resourceModuleName = pResources->GetResourceModuleName().toQString();
        }
        context.applicationDir = CTqUtils::applicationDirPath();
        if (m_pHostAppServices)
            context.mtMode = static_cast<unsigned>(m_pHostAppServices->getMtMode());
        m_pModuleLoader = std::make_unique<CTqKitModuleLoader>(std::move(context));
    }
    return *m_pModuleLoader;
}

void CTqSystemServicesImpl::InitializeDWGDirect(CTqExtendedApiModule* pExtendedApiModule,
                                                CTqMFCUIImpl* pMFCUIImpl,
                                                CTqLISPModule* pLISPModule)
{
    m_pExtendedApiModule = pExtendedApiModule;
    m_pMFCUIImpl = pMFCUIImpl;
    m_pLISPModule = pLISPModule;
    if (m_nKitStartDepth == 0) {
        try {
            SetTqSystemServices(this);
            odInitialize(&m_systemServices);
            odgsInitialize();
            InitializeTqRenderBase();
            OnDWGDirectInitialized();

            qputenv("TEMP", QDir::tempPath().toLocal8Bit());

            const bool bPdfium =
                m_pHostAppServices && (m_pHostAppServices->getDEBUGMODE2() & kDebugMode2Pdfium);
            OdRxModulePtr pPdfModule = ModuleLoader().LoadPdfModule(bPdfium);
            // The commands the PDF underlay registers are not offered.
            if (OdEdCommandStack* pCommands = odedRegCmds())
                pCommands->removeGroup(kPdfUnderlayCommandGroup);

            if (const OdDgnUnderlayModulePtr pDgn =
                    OdDgnUnderlayModule::cast(ModuleLoader().LoadDgnUnderlay().get()))
                pDgn->setHostAppServices(m_pHostAppServices.get());
            pPdfModule.release();
        } catch (const OdError& error) {
            // Without the kit nothing the program does can work: say why and
            // end, rather than run on with a half-started kit. The start
            // still counts, so the stop shuts down what did start.
            ReportKitStartFailure(error);
            ExitApplication(kFatalExitCode);
        }
    }
    ++m_nKitStartDepth;
}

void CTqSystemServicesImpl::OnDWGDirectInitialized()
{
    oddbSetEnableMergeMTextFragments(false);
    // The program's kit extension hooks, database first and root last; the
    // geometry and database-root hooks join them here once they exist.
    m_pDbExtension = std::make_unique<CTqDbExtensionImpl>();
    SetTqDbExtension(m_pDbExtension.get());
    m_pRootExtension = std::make_unique<CTqRootExtensionImpl>(ExceptionLogFolder());
    SetTqRootExtension(m_pRootExtension.get());
    odSetAssertFunc(AssertFunc);

    m_pHostAppServices = CreateHostAppServices();
    CTqVariableImpl::Initialize();

    registerClasses(kModuleAndDocumentClasses);

    OdRxOverrule::setIsOverruling(true);
    if (m_pRasterImageExplodeOverrule)
        OdRxOverrule::addOverrule(OdDbRasterImage::desc(), m_pRasterImageExplodeOverrule, false);

    registerClasses(kEditorClasses);
    ReplaceEditor();

    if (m_pLayoutPaper)
        OdDbLayout::desc()->addX(OdDbLayoutPaperPE::desc(), m_pLayoutPaper);

    registerClasses(kViewClasses);
    AttachViewProtocols();
    registerClasses(kEditingClasses);

    if (CTqApplication* pApplication = programApplication()) {
        if (CTqResources* pResources = GetTqResources())
            pResources->SetActiveXAdmitted(pApplication->IsActiveX());
    }
    CTqSetVarValidator::CreateValidator();

    // The network service is created here, with its proxy settings, once
    // it exists.

    CTqKitModuleLoader& loader = ModuleLoader();
    loader.LoadModules(3, 3);
    if (m_pAutoModuleLoader)
        odrxDynamicLinker()->addReactor(m_pAutoModuleLoader);
    loader.LoadModules(4, 10);

    // The add-in list joins the profile manager here, before the start loads
    // the current profile, once the add-in applications exist.
    if (!m_bExiting) {
        m_profileManager.SetStartupSwitches(StartupSwitches());
        m_profileManager.OnDWGDirectInitialized();
    }
    CTqPlotMain::init();

    loader.LoadModules(11, 11);
    // The LISP library's unknown-command recorder is asked here with the
    // LISP engine.
    if (CTqCIPVariableRecorder* pRecorder = CTqCIPVariableRecorder::GetRecorder())
        pRecorder->RegisterVariable(kColorThemeVariable);
    if (!m_bExiting)
        EnsureScaleList();

    if (m_pEditorReactor)
        odedEditor()->addReactor(m_pEditorReactor);
    // The document windows' reactor joins the document manager here once
    // they exist; drawings attached from now on lose unused references.
    m_documentManager.AddReactor(&m_xrefSymbolsReactor);

    // A profile last used under another system language would show menus
    // and help of that language: they are chosen anew, and LANGUAGE is set
    // again so that its setter follows the new language. The announcement
    // goes out at every start, changed or not, so that everything that
    // depends on the language looks at it again.
    if (CTqProfileImpl* pProfile = m_profileManager.GetCurrentProfile()) {
        const int savedLanguage =
            pProfile->GetPreferencesImpl()->System()->GetSavedSystemLanguage();
        if (savedLanguage != static_cast<int>(QLocale::system().language())) {
            pProfile->GetSystemFilesImpl()->SetMenuFile(CTqString());
            pProfile->GetSystemFilesImpl()->SetHelpFile(CTqString());
            if (m_pHostAppServices)
                m_pHostAppServices->setLANGUAGE(m_pHostAppServices->getLANGUAGE());
        }
    }
    if (const OdEditorImplPtr pEditor = odedEditor()) {
        pEditor->fire_sysVarWillChange(nullptr, kLanguageVariable);
        pEditor->fire_sysVarChanged(nullptr, kLanguageVariable);
    }

    const CTqStartupSwitches* pSwitches = StartupSwitches();
    const bool bHidden = pSwitches && pSwitches->IsHidden();
    const CTqResources* pResources = GetTqResources();
    if (!bHidden && pResources && pResources->IsAutomationEnabled()) {
        loader.LoadModules(12, 12);
        if (m_pKVAPIHelper)
            SetKVAPIHelper(m_pKVAPIHelper);
    }

    if (CTqUtils::isDynamicUcsEnabled() && OdDb3dSolid::desc())
        OdRxOverrule::addOverrule(OdDb3dSolid::desc(), &m_solidSelectionOverrule, false);

    loader.LoadModules(13, 13);
    loader.LoadModules(14, 14);
    loader.LoadModules(15, 24);

    const QString characterMap = QDir::cleanPath(
        QStringLiteral("%1/../Fonts/charmap.bin").arg(CTqUtils::applicationDirPath()));
    if (OdRxSystemServices* pKitServices = odrxSystemServices()) {
        if (pKitServices->accessFile(OdString(characterMap), Oda::kFileRead))
            OdCharMapper::initialize(OdString(characterMap));
    }

    loader.LoadModules(25, 27);

    CTqSystemFilesImpl::OnDWGDirectInitialized();
    CTqFileDialog::Create();

    // A listed driver that must not draw with the default engine falls back
    // to the simple one.
    const CTqDriverBlacklist blacklist;
    const bool bFallBack = blacklist.IsDriverBlackListed() && blacklist.DriverFlags() == 0;
    if (m_pHostAppServices)
        m_pHostAppServices->setRENDERENGINE(bFallBack ? kSimpleRenderEngine
                                                      : kDefaultRenderEngine);
    CTqPlPreviewEngine::SetPreviewDialog(m_pPreviewDialog);

    if (g_pRegisterCOM)
        g_pRegisterCOM();

    // The user-interface manager's and the add-in list's document-manager
    // reactors, and the graphics-cache reactor, join the document manager
    // with it.

    // The object manager and the geometry utilities are created here with
    // the kernel's classes for them.
    CTqGiXForm::rxInit();

    if (loader.HasFatalFailure()) {
        ReportFatal(tr("Failed to load modules. The application will close.") + QLatin1Char('\n')
                    + tr("Please reinstall the application."));
        ExitApplication(kFatalExitCode);
    }

    if (!CTqTTFDatabase::instance().loadFontConfig())
        ReportWarning(tr("Failed to load the \"fontconfig\" module.") + QLatin1Char('\n')
                      + tr("The consequence is that some fonts are not available.")
                      + QLatin1Char('\n'));
    TqSHXUtils::LoadBigFontsCodepages();

    if (m_pGripUpdateReactor)
        odedEditor()->addReactor(m_pGripUpdateReactor);
    // The mouse-hook command and the action macros are registered here with
    // the extension interface and the action recorder. The program's own
    // commands join the command stack with them, so that no command input
    // runs before every module that might answer it has loaded.
    TqRegisterBuiltInCommands();
    CTqLispHelperUtils::Set(&CTqLispHelperUtilsImpl::Instance());
    // Every send of command input runs here from now on.
    m_pExecutionContext =
        std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);

    loader.LoadModules(28, 28);
    loader.LoadModules(29, 29);
    if (m_pHostAppServices)
        CTqGLTiledTexture::kTextureSizeLimit = m_pHostAppServices->getOPENGLTEXTURESIZEMAX();
    loader.LoadModules(30, 30);
}

void CTqSystemServicesImpl::UninitializeDWGDirect()
{
    // A stop without a start does nothing, rather than wrap the count.
    if (m_nKitStartDepth == 0)
        return;
    if (--m_nKitStartDepth != 0)
        return;
    try {
        if (odrxDynamicLinker())
            ModuleLoader().UnloadPdfAndDgn();
        OnDWGDirectUninitialized();
        UninitializeTqRenderBase();
        odgsUninitialize();
        odUninitialize();
        m_pEditor.release();
        // The application object's translators are removed here with the
        // application object.
    } catch (const OdError& error) {
        // Nothing is left to save at this point; the rest of the shut-down
        // goes on without the kit.
        qWarning("Drawing kit shut-down stopped early: %s",
                 qUtf8Printable(error.description().toQString()));
        // The kit must not keep hooks that go with this object.
        RemoveKitHooks();
    }
    m_pModuleLoader.reset();
}

void CTqSystemServicesImpl::OnDWGDirectUninitialized()
{
    const bool bLinker = odrxDynamicLinker() != nullptr;
    if (bLinker)
        ModuleLoader().UnloadFirst();
    m_pExecutionContext.reset();
    TqUnregisterBuiltInCommands();
    CTqLispHelperUtils::Set(nullptr);
    // The web-widget module, the plot-settings manager, the action macros
    // and the mouse-hook command go here once they exist.
    CTqCommandsHistoryImpl::Destroy();

    unregisterIfRegistered({&CTqGiXForm::rxInit, &CTqGiXForm::rxUninit, &CTqGiXForm::desc});
    CTqSetVarValidator::DestroyValidator();
    // The geometry utilities and the object manager go here once they exist.
    if (CTqProfileImpl* pProfile = m_profileManager.GetCurrentProfile()) {
        pProfile->GetPreferencesImpl()->System()->SetSavedSystemLanguage(
            static_cast<int>(QLocale::system().language()));
    }
    CTqPlotMain::uninit();
    m_profileManager.OnDWGDirectUninitialized();
    // The add-in list leaves the profile manager here, and the document-
    // manager reactors the document manager, once they exist.

    if (g_pUnRegisterCOM)
        g_pUnRegisterCOM();

    if (m_pEditorReactor) {
        if (const OdEditorImplPtr pEditor = odedEditor())
            pEditor->removeReactor(m_pEditorReactor);
    }
    RestoreEditor();
    m_documentManager.RemoveReactor(&m_xrefSymbolsReactor);
    if (m_pGripUpdateReactor) {
        if (const OdEditorImplPtr pEditor = odedEditor())
            pEditor->removeReactor(m_pGripUpdateReactor);
    }
    // The network service saves its proxy settings and goes here once it
    // exists. The import service lets go of its libraries before the
    // modules go, as a module may still hold a drawing one of them read.
    m_io.Unload();

    if (bLinker) {
        ModuleLoader().UnloadStopList();
        if (m_pAutoModuleLoader)
            odrxDynamicLinker()->removeReactor(m_pAutoModuleLoader);
        ModuleLoader().UnloadExtCommandsAndResourceModule();
    }
    CTqFileDialog::Destroy();

    unregisterClasses(kEditingClassesStop);
    DetachViewProtocols();
    unregisterClasses(kViewProtocolClassesStop);
    if (CTqPlotStyleCache* pCache = CTqPlotStyleCache::GetCache())
        pCache->Reset();
    unregisterIfRegistered({&CTqGiContextForDbDatabase::rxInit,
                            &CTqGiContextForDbDatabase::rxUninit,
                            &CTqGiContextForDbDatabase::desc});
    if (m_pLayoutPaper && OdDbLayout::desc())
        OdDbLayout::desc()->delX(OdDbLayoutPaperPE::desc());
    unregisterClasses(kEditorClassesStop);
    if (m_pRasterImageExplodeOverrule && OdDbRasterImage::desc())
        OdRxOverrule::removeOverrule(OdDbRasterImage::desc(), m_pRasterImageExplodeOverrule);
    // Whatever the switch says now: it may have changed since the start, and
    // removing an overrule that is not there does nothing.
    if (OdDb3dSolid::desc())
        OdRxOverrule::removeOverrule(OdDb3dSolid::desc(), &m_solidSelectionOverrule);
    for (auto it = std::rbegin(kModuleAndDocumentClasses);
         it != std::rend(kModuleAndDocumentClasses); ++it)
        unregisterIfRegistered(*it);

    ReleaseHostAppServices();
    SetTqSystemServices(nullptr);
    // Last of all: everything above may still make the kit ask its hooks.
    RemoveKitHooks();
}

void CTqSystemServicesImpl::RemoveKitHooks()
{
    SetTqDbExtension(nullptr);
    m_pDbExtension.reset();
    SetTqRootExtension(nullptr);
    m_pRootExtension.reset();
}

QString CTqSystemServicesImpl::ExceptionLogFolder() const
{
    return GetTempLocation().toQString();
}

void CTqSystemServicesImpl::ReplaceEditor()
{
    m_pEditor = CTqEditor::createObject();
    m_pKitEditor = odedEditor();
    if (m_pKitEditor)
        m_pEditor->CopyFrom(m_pKitEditor.get());
    // From here the kit finds the program's editor wherever it looks for
    // its editor or its event source.
    OdRxDictionary* pRegistry = odrxSysRegistry();
    pRegistry->putAt(OdEd::kEditorKey, m_pEditor.get());
    pRegistry->putAt(OdEd::kRxEventKey, m_pEditor.get());
}

void CTqSystemServicesImpl::RestoreEditor()
{
    if (!m_pEditor)
        return;
    if (m_pKitEditor)
        m_pEditor->CopyTo(m_pKitEditor.get());
    m_pEditor->Clear();
    m_pEditor.release();
    if (OdRxDictionary* pRegistry = odrxSysRegistry()) {
        if (m_pKitEditor) {
            pRegistry->putAt(OdEd::kEditorKey, m_pKitEditor.get());
            pRegistry->putAt(OdEd::kRxEventKey, m_pKitEditor.get());
        }
    }
    m_pKitEditor.release();
}

void CTqSystemServicesImpl::AttachViewProtocols()
{
    OdRxObject* const objects[] = {&m_viewPE, &m_viewportPE, &m_viewportTableRecordPE,
                                   &m_viewTableRecordPE};
    // The kit's own extensions go first, so that no subclass keeps one that
    // would hide the program's.
    for (const ViewProtocolRow& row : kViewProtocols)
        row.cls()->delX(row.protocol());
    for (const ViewProtocolRow& row : kViewProtocols)
        row.cls()->addX(row.protocol(), objects[static_cast<int>(row.object)]);
}

void CTqSystemServicesImpl::DetachViewProtocols()
{
    for (const ViewProtocolRow& row : kViewProtocols) {
        if (row.cls() && row.protocol())
            row.cls()->delX(row.protocol());
    }
}

void CTqSystemServicesImpl::ReleaseHostAppServices()
{
    if (!m_pHostAppServices)
        return;
    // The hub holds the only reference: anything else still holding one
    // would read through host services that the program considers gone.
    ODA_ASSERT(m_pHostAppServices->numRefs() == 1);
    m_pHostAppServices.release();
}

void CTqSystemServicesImpl::ReportFatal(const QString& text) const
{
    CTqMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                            text);
}

void CTqSystemServicesImpl::ReportWarning(const QString& text) const
{
    CTqMessageBox::warning(QApplication::activeWindow(), QCoreApplication::applicationName(),
                           text);
}

QString CTqSystemServicesImpl::ScaleListPath() const
{
    const QString root =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                    CTqSystemFilesImpl::NoPathOptions)
            .toQString();
    const QString version = CTqUserVersions::Current().toQString();
    if (root.isEmpty() || version.isEmpty())
        return QString();
    const QChar separator = QDir::separator();
    return QDir::toNativeSeparators(QDir::cleanPath(root + separator + version + separator
                                                    + QStringLiteral("Support") + separator
                                                    + QStringLiteral("scalelist.xml")));
}

void CTqSystemServicesImpl::EnsureScaleList()
{
    const QString path = ScaleListPath();
    // The user's own list is never replaced; without a user folder there is
    // nowhere to keep one.
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    CTqScaleList scaleList;
    if (!scaleList.SaveScaleList(path))
        qWarning("The default scale list was not written: %s",
                 qUtf8Printable(scaleList.LastError()));
}

void CTqSystemServicesImpl::ReportKitStartFailure(const OdError& error) const
{
    QString reason = error.description().toQString();
    if (!error.context().isEmpty())
        reason += QStringLiteral(" (%1)").arg(error.context().toQString());
    ReportFatal(tr("The drawing kit could not be started: %1").arg(reason) + QLatin1Char('\n')
                + tr("The application will close."));
}

// ---------------------------------------------------------------------------
// Main window and extension modules

void CTqSystemServicesImpl::OnMainFrameCreated()
{
    m_profileManager.OnMainFrameCreated();
    // The document windows' settings, the
    // customisation with its menus, toolbars and layouts, and the main
    // window's state come here with the main window and the user-interface
    // manager.
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return;
    for (const OdChar* name : kVariablesAnnouncedAtMainFrame) {
        pEditor->fire_sysVarWillChange(nullptr, name);
        pEditor->fire_sysVarChanged(nullptr, name);
    }
    pEditor->fire_sysVarChanged(nullptr, kLockUiVariable);
}

void CTqSystemServicesImpl::OnMainFrameAboutToDestroy()
{
    // The document windows' settings are saved here with the document
    // windows, and the customisation after the profile manager's hook.
    m_documentManager.Destroy();
    m_profileManager.OnMainFrameAboutToDestroy();
}

void CTqSystemServicesImpl::OnArxDllInitialized()
{
    // The add-in list is marked ready here with the add-in applications.
}

void CTqSystemServicesImpl::OnArxDllUninitialized()
{
    // The active document's add-ins are unloaded here with the add-in
    // applications.
}

// ---------------------------------------------------------------------------
// Command-line output

bool CTqSystemServicesImpl::IsOnGuiThread() const
{
    const QCoreApplication* pApplication = QCoreApplication::instance();
    return pApplication && QThread::currentThread() == pApplication->thread();
}

const CTqDocument* CTqSystemServicesImpl::ResolveDocument(const CTqDocument* pDocument) const
{
    // Without a document, the command window's and then the active one
    // are taken once the main window and the documents exist.
    return pDocument;
}

void CTqSystemServicesImpl::Write(const CTqString& text, CTqDocument* pDocument)
{
    if (!IsOnGuiThread())
        return;
    const CTqDocument* pResolved = ResolveDocument(pDocument);
    // The echo switch of the document's running input is tested here once
    // documents have input engines.
    fire_Write(text, pResolved);
    ExactWrite(text, pResolved);
}

void CTqSystemServicesImpl::WriteLine(const CTqString& text, CTqDocument* pDocument)
{
    if (!IsOnGuiThread())
        return;
    const CTqDocument* pResolved = ResolveDocument(pDocument);
    fire_WriteLine(text, pResolved);
    ExactWriteLine(text, pResolved);
}

void CTqSystemServicesImpl::ExactWrite(const CTqString& text, const CTqDocument* /*pDocument*/)
{
    if (!IsOnGuiThread())
        return;
    // TODO(command window): the text goes to the command window's prompt.
    // Until there is one it goes to standard error, so that what commands
    // and the kit report is not lost.
    const QByteArray bytes = text.toQString().toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

void CTqSystemServicesImpl::ExactWriteLine(const CTqString& text, const CTqDocument* pDocument)
{
    ExactWrite(CTqString(QLatin1Char('\n') + text.toQString() + QLatin1Char('\n')), pDocument);
}

void CTqSystemServicesImpl::fire_Write(const CTqString& text, const CTqDocument* pDocument)
{
    // A copy: a device that writes again from inside must not see the list
    // move under it.
    const std::vector<CTqOutputDevice*> devices = m_outputDevices;
    for (CTqOutputDevice* pDevice : devices)
        pDevice->Write(text, pDocument);
}

void CTqSystemServicesImpl::fire_WriteLine(const CTqString& text, const CTqDocument* pDocument)
{
    const std::vector<CTqOutputDevice*> devices = m_outputDevices;
    for (CTqOutputDevice* pDevice : devices)
        pDevice->WriteLine(text, pDocument);
}

void CTqSystemServicesImpl::AddOutputDevice(CTqOutputDevice* pDevice)
{
    if (!pDevice)
        return;
    if (std::find(m_outputDevices.begin(), m_outputDevices.end(), pDevice)
        == m_outputDevices.end())
        m_outputDevices.push_back(pDevice);
}

void CTqSystemServicesImpl::RemoveOutputDevice(CTqOutputDevice* pDevice)
{
    m_outputDevices.erase(std::remove(m_outputDevices.begin(), m_outputDevices.end(), pDevice),
                          m_outputDevices.end());
}

bool CTqSystemServicesImpl::GetPassword(const CTqString& /*fileName*/, bool /*isXref*/,
                                        CTqString& /*password*/)
{
    return false;
}

void CTqSystemServicesImpl::AuditPrintReport(OdAuditInfo* /*pAuditInfo*/, const CTqString& text)
{
    WriteLine(text, nullptr);
}

// ---------------------------------------------------------------------------
// Message boxes and file dialogs

void CTqSystemServicesImpl::ConfigureMessageBox(QMessageBox& box, unsigned int type)
{
    const unsigned int buttonsCode = type & 15u;
    const auto row = std::find_if(std::begin(kMessageBoxButtons), std::end(kMessageBoxButtons),
                                  [buttonsCode](const MessageBoxButtonsRow& candidate) {
                                      return candidate.code == buttonsCode;
                                  });
    if (row != std::end(kMessageBoxButtons)) {
        box.setStandardButtons(row->buttons);
        box.setDefaultButton(row->defaultButton);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const unsigned int iconCode = (type >> 4) & 15u;
    box.setIcon(iconCode < std::size(kMessageBoxIcons) ? kMessageBoxIcons[iconCode]
                                                       : QMessageBox::NoIcon);
}

int CTqSystemServicesImpl::MessageBoxAnswer(QMessageBox::StandardButton button)
{
    for (const MessageBoxAnswerRow& row : kMessageBoxAnswers) {
        if (row.button == button)
            return row.answer;
    }
    return kAnswerOk;
}

int CTqSystemServicesImpl::MessageBox(const CTqString& text, const CTqString& caption,
                                      unsigned int type)
{
    CTqMainFrame* pMainFrame = GetMainFrame();
    CTqMessageBox box(pMainFrame ? pMainFrame->GetQWidget() : nullptr);
    box.setText(text.toQString());
    box.setWindowTitle(caption.isEmpty() ? tr("Alert") : caption.toQString());
    ConfigureMessageBox(box, type);
    // The active document's view shows the arrow cursor while the box is
    // open once documents have views.
    box.exec();
    return MessageBoxAnswer(box.standardButton(box.clickedButton()));
}

int CTqSystemServicesImpl::FileDialog(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult,
                                      int nDialogId, CTqUserIO::_FileNameType type,
                                      const CTqString& caption,
                                      const CTqString& defaultExtension,
                                      const CTqString& filter, const CTqString& initialName,
                                      int* pFilterIndex, CTqString* pChosenFilter,
                                      CTqUserIO::_FileNameFlags flags,
                                      OdCodePageId** ppCodePage)
{
    if (!pResult)
        return kFileDialogError;
    *pResult = CTqString();
    const int status = CTqFileDialog::GetFileName(
        pRetVal, pResult, static_cast<OdInt64>(nDialogId), type, caption, defaultExtension, filter,
        initialName, pFilterIndex, pChosenFilter, flags, ppCodePage);
    ReactivateModalDialogs();
    return status;
}

int CTqSystemServicesImpl::FileDialog(CTqUserIO::_FileNameRetVal* pRetVal,
                                      std::vector<CTqString>* pResults, int nDialogId,
                                      CTqUserIO::_FileNameType type, const CTqString& caption,
                                      const CTqString& defaultExtension,
                                      const CTqString& filter, const CTqString& initialName,
                                      int* pFilterIndex, CTqString* pChosenFilter,
                                      CTqUserIO::_FileNameFlags flags,
                                      OdCodePageId** ppCodePage)
{
    if (!pResults)
        return kFileDialogError;
    return CTqFileDialog::GetFileNames(pRetVal, pResults, static_cast<OdInt64>(nDialogId), type,
                                       caption, defaultExtension, filter, initialName,
                                       pFilterIndex, pChosenFilter, flags, ppCodePage);
}

// A modal dialog that opened the file dialog is back in front afterwards.
void CTqSystemServicesImpl::ReactivateModalDialogs()
{
    CTqMainFrame* pMainFrame = GetMainFrame();
    QWidget* pWindow = pMainFrame ? pMainFrame->GetQWidget() : nullptr;
    if (!pWindow)
        return;
    for (CTqDialog* pDialog : pWindow->findChildren<CTqDialog*>()) {
        if (pDialog->windowModality() != Qt::NonModal) {
            pDialog->activateWindow();
            pDialog->raise();
        }
    }
}

CTqMainFrame* CTqSystemServicesImpl::GetMainFrame()
{
    // The application object hands out its main window once it has one.
    return nullptr;
}

// ---------------------------------------------------------------------------
// Application exit

void CTqSystemServicesImpl::ExitApplication(int code)
{
    if (const OdEditorImplPtr pEditor = odedEditor()) {
        // true: a reactor vetoed, and every reactor has heard quitAborted.
        if (pEditor->fire_beginQuit())
            return;
        pEditor->fire_quitWillStart();
    }
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(code);
    } else if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        // Qt's exec() forgets an exit asked for before it runs; asked again
        // from inside the loop, it ends as soon as it is entered.
        QMetaObject::invokeMethod(
            pApplication, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }
    m_bExiting = true;
}

// ---------------------------------------------------------------------------
// Small services

CTqHostAppServices* CTqSystemServicesImpl::GetHostAppServices()
{
    return m_pHostAppServices.get();
}

CTqHostAppServicesImpl* CTqSystemServicesImpl::GetHostAppServicesImpl() const
{
    return m_pHostAppServices.get();
}

bool CTqSystemServicesImpl::ActivateRibbon(bool /*bActivate*/)
{
    return CTqTestUtils::IsGUIEnabled();
}

bool CTqSystemServicesImpl::userBreak()
{
    if (m_bUserBreak) {
        m_bUserBreak = false;
        return true;
    }
    // The user-input monitor's own test joins here with it.
    return false;
}

bool CTqSystemServicesImpl::DoVerb(const OdDbObjectId& /*objectId*/)
{
    return false;
}

bool CTqSystemServicesImpl::AddOleDataToClipboard(QMimeData* /*pMimeData*/,
                                                  OdDbDatabase* /*pDatabase*/, int /*x*/,
                                                  int /*y*/)
{
    return false;
}

void CTqSystemServicesImpl::ParseVersion(const QString& text, int numbers[4])
{
    std::fill(numbers, numbers + 4, 0);
    const QStringList parts = text.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return;
    numbers[0] = parts[0].right(2).toInt();
    for (int i = 1; i < 4; ++i)
        numbers[i] = parts[i].toInt();
}

bool CTqSystemServicesImpl::GetVersion(int* pMajor, int* pMinor, int* pPatch, int* pBuild)
{
    int numbers[4];
    ParseVersion(QStringLiteral(TQ_PRODUCT_VERSION_TEXT), numbers);
    int* const outputs[] = {pMajor, pMinor, pPatch, pBuild};
    for (int i = 0; i < 4; ++i) {
        if (outputs[i])
            *outputs[i] = numbers[i];
    }
    return true;
}

CTqString CTqSystemServicesImpl::GetVersion()
{
    int numbers[4];
    ParseVersion(QStringLiteral(TQ_PRODUCT_VERSION_TEXT), numbers);
    return CTqString(QStringLiteral("%1.%2.%3.%4")
                         .arg(numbers[0])
                         .arg(numbers[1])
                         .arg(numbers[2])
                         .arg(numbers[3]));
}

CTqString CTqSystemServicesImpl::GetAppDataVersion()
{
    return CTqUserVersions::ReadShippedVersion();
}

CTqString CTqSystemServicesImpl::OpenExtensionOfFilterIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(std::size(kOpenExtensions)))
        return CTqString(kOpenExtensions[index]);
    if (index == kNativeFormatFilterIndex) {
        const CTqResources* pResources = GetTqResources();
        if (pResources && pResources->IsNativeFormatEnabled())
            return pResources->GetNativeDrawingExtension();
    }
    return CTqString(kOpenExtensions[0]);
}

CTqString CTqSystemServicesImpl::GetOpenDefaultExtension()
{
    return OpenExtensionOfFilterIndex(kInitialOpenFilterIndex);
}

CTqString CTqSystemServicesImpl::GetCleanFileName(const CTqString& path)
{
    return CTqString(QFileInfo(QDir::cleanPath(path.toQString())).fileName().toUpper());
}

bool CTqSystemServicesImpl::LockTempFolder(const CTqString& folder)
{
    m_pTempFolderLock.reset();
    // In a folder someone else controls, the mark would tell them about this
    // run and could be replaced under it.
    if (CTqPrivateFolder::Inspect(folder.toQString()) != CTqPrivateFolder::Private)
        return false;
    const QString pattern = QDir::toNativeSeparators(
        QDir::cleanPath(folder.toQString() + QStringLiteral("/XXXXXX.tmp")));
    auto pLock = std::make_unique<QTemporaryFile>(pattern);
    pLock->setAutoRemove(true);
    // A folder that refuses the file is simply not marked; nothing depends
    // on the mark but other runs looking for folders in use.
    if (!pLock->open())
        return false;
    // Qt may keep an open temporary file nameless until its name is asked
    // for; the mark is only seen by others once it has one.
    if (pLock->fileName().isEmpty())
        return false;
    m_pTempFolderLock = std::move(pLock);
    return true;
}

void CTqSystemServicesImpl::RemoveTemporaryFiles()
{
    // A copy the user already deleted is simply not there any more.
    for (const auto& reference : m_httpReferences)
        QFile::remove(reference.second.toQString());
    m_pTempFolderLock.reset();
}

// ---------------------------------------------------------------------------
// File search

namespace {

enum SearchHint
{
    kHintDefault = 0,
    kHintFont = 1,
    kHintShape = 2,
    kHintTrueType = 3,
    kHintImage = 4,
    kHintXref = 5,
    kHintPattern = 6,
    kHintFontMap = 8,
    kHintUnderlay = 9,
    kHintLast = 11,
};

QString absoluteNative(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

bool endsWithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator());
}

QString joinFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || endsWithSeparator(folder))
        return folder + name;
    return folder + QDir::separator() + name;
}

bool isFontHint(int hint)
{
    return hint == kHintFont || hint == kHintShape || hint == kHintTrueType
        || hint == kHintFontMap;
}

void appendList(QStringList& folders, const std::vector<CTqString>& list)
{
    for (const CTqString& entry : list)
        folders << entry.toQString();
}

CTqFindFileDatabaseData* findFileData(CTqDatabase* pDatabase)
{
    auto* pProgramDb = dynamic_cast<CTqDatabaseImpl*>(pDatabase);
    CTqDatabaseHistory* pHistory = pProgramDb ? pProgramDb->GetDatabaseHistory() : nullptr;
    CTqHistoryStack* pStack = pHistory ? pHistory->Get(CTqString(L"FINDFILEDATA")) : nullptr;
    if (!pStack || pStack->IsEmpty())
        return nullptr;
    return dynamic_cast<CTqFindFileDatabaseData*>(&pStack->Top());
}

} // namespace

CTqString CTqSystemServicesImpl::GetCleanPath(const CTqString& name)
{
    CTqString clean(QDir::toNativeSeparators(QDir::cleanPath(name.toQString())));
    return clean.makeUpper();
}

CTqResolvedFileData* CTqSystemServicesImpl::GetFileData(const CTqString& name)
{
    if (!m_bFileNameCacheEnabled)
        return nullptr;
    const auto it = m_fileNameCache.find(GetCleanPath(name));
    return it == m_fileNameCache.end() ? nullptr : &it->second;
}

CTqString CTqSystemServicesImpl::FindFile(const CTqString& name, bool report,
                                          OdRxObject* pHintObject, int hint)
{
    if (name.isEmpty())
        return CTqString();
    CTqIncrementalTimerHelper timing("CTqSystemServicesImpl::FindFile", true, true, false);

    const CTqString cleanPath = GetCleanPath(name);
    const bool bPerDrawing = (hint == kHintImage || hint == kHintXref) && pHintObject;
    CTqDatabase* pHintDb = dynamic_cast<CTqDatabase*>(pHintObject);
    CTqDatabase* pXrefRoot = m_editorReactor.GetXrefRootDatabase();

    if (m_bFileNameCacheEnabled) {
        if (bPerDrawing) {
            CTqString cached = pHintDb ? LookInDatabaseCache(pHintDb, name) : CTqString();
            if (cached.isEmpty() && pXrefRoot)
                cached = LookInDatabaseCache(pXrefRoot, name);
            if (!cached.isEmpty())
                return cached;
        } else if (const CTqResolvedFileData* pRecord = GetFileData(name)) {
            if (pRecord->IsValid())
                return pRecord->ResolvedPath();
        }
    }

    // A cloud drawing's references live beside its local copy.
    CTqOsmeriaBrowser* pBrowser = GetOsmeriaBrowser();
    auto* pHintImpl = dynamic_cast<CTqDatabaseImpl*>(pHintObject);
    const CTqFileData* pFileData = pHintImpl ? pHintImpl->GetFileData() : nullptr;
    if ((hint == kHintImage || hint == kHintXref || hint == kHintUnderlay) && pBrowser
        && pFileData && pFileData->IsCloudFile()) {
        const QVariant file = pFileData->GetCloudMetadata().value(QStringLiteral("file"));
        if (file.type() != QVariant::Map)
            return CTqString();
        const QVariantMap fields = file.toMap();
        const auto idField = fields.find(QStringLiteral("_id"));
        if (idField == fields.end() || !idField->canConvert<QByteArray>())
            return CTqString();
        const QByteArray id = idField->toByteArray();
        if (pBrowser->KnowsFile(id)) {
            const QString local = pBrowser->ResolveRelativePath(id, name.toQString());
            if (!local.isEmpty()) {
                AddToDatabaseCache(pHintDb, name, CTqString(local));
                return CTqString(local);
            }
            return pBrowser->StorageHasFile(name.toQString()) ? name : CTqString();
        }
    }

    // The kit's own search, not the host services' override (which is this
    // search).
    if (CTqHostAppServicesImpl* pHost = m_pHostAppServices.get()) {
        const auto kitHint = hint >= kHintDefault && hint <= kHintLast
                                 ? static_cast<OdDbBaseHostAppServices::FindFileHint>(hint)
                                 : OdDbBaseHostAppServices::kDefault;
        const OdString kitFound = pHost->OdDbHostAppServices::findFile(name, pHintObject, kitHint);
        if (!kitFound.isEmpty()) {
            const CTqString path(absoluteNative(kitFound.toQString()));
            if (bPerDrawing) {
                AddToDatabaseCache(pHintDb, name, path);
                AddToDatabaseCache(pXrefRoot, name, path);
            } else if (m_bFileNameCacheEnabled) {
                m_fileNameCache[cleanPath] = CTqResolvedFileData(name, path, true, false);
            }
            return path;
        }
    }

    // The program's own search, with the kind's default extension.
    CTqString copy = name;
    const bool bHasExtension = !QFileInfo(name.toQString()).suffix().isEmpty();
    const auto addExtension = [&](const wchar_t* extension) {
        if (!bHasExtension)
            copy = CTqString(copy.toQString() + QString::fromWCharArray(extension));
    };
    switch (hint) {
    case kHintDefault: {
        CTqString local;
        GetFileByHTTPRef(copy, local);
        copy = local;
        break;
    }
    case kHintFont:
    case kHintShape:
        addExtension(L".SHX");
        break;
    case kHintTrueType:
        addExtension(L".TTF");
        break;
    case kHintImage: {
        // An image whose download fails is looked for by its bare name.
        CTqString local;
        if (GetFileByHTTPRef(copy, local) == kFindFileFail)
            copy = CTqString(QFileInfo(local.toQString()).fileName());
        else
            copy = local;
        break;
    }
    case kHintXref:
        addExtension(L".DWG");
        break;
    case kHintPattern:
        addExtension(L".PAT");
        break;
    case kHintFontMap:
        addExtension(L".FMP");
        break;
    default:
        break;
    }

    CTqString found;
    if (FCU_file_find(copy, found, hint) == 0) {
        if (!found.isEmpty())
            found = CTqString(absoluteNative(found.toQString()));
        // A drawing's image or reference found here goes into no cache.
        if (!bPerDrawing && m_bFileNameCacheEnabled)
            m_fileNameCache[cleanPath] = CTqResolvedFileData(name, found, true, false);
        return found;
    }

    bool bDue = false;
    if (const CTqResolvedFileData* pRecord = GetFileData(name)) {
        bDue = report && !pRecord->IsReported();
    } else {
        m_fileNameCache[cleanPath] = CTqResolvedFileData(name, CTqString(), false, report);
        bDue = report;
    }
    if (CTqResolvedFileData* pRecord = GetFileData(name))
        pRecord->SetReported(true);
    if (bDue && ShowErrorMessage(copy))
        Write(CTqString(tr("\nFile not found - %1\n").arg(name.toQString())));
    return CTqString();
}

bool CTqSystemServicesImpl::IsValidFileName(const CTqString& name)
{
    return FCUI_Valid_File_Name(name, true) == 0 || FCUI_Valid_File_Name(name, false) == 0;
}

bool CTqSystemServicesImpl::ShowErrorMessage(const CTqString& name)
{
    static const QStringList silent{QStringLiteral("ACAD.RX"), QStringLiteral("STARTUP.RX"),
                                    QStringLiteral("ACAD.PAT"), QStringLiteral("ACADISO.PAT"),
                                    QStringLiteral("TXT.SHX")};
    return !silent.contains(QFileInfo(name.toQString()).fileName().toUpper());
}

CTqString CTqSystemServicesImpl::GetTempLocation()
{
    return CTqString(QDir::tempPath());
}

CTqString CTqSystemServicesImpl::LookInDatabaseCache(CTqDatabase* pDatabase,
                                                     const CTqString& name)
{
    CTqFindFileDatabaseData* pData = findFileData(pDatabase);
    if (!pData)
        return CTqString();
    const auto it = pData->GetData().find(GetCleanFileName(name));
    if (it == pData->GetData().end())
        return CTqString();
    const QString requested = name.toQString();
    QString result = it->second.toQString();
    // The drawing names a file that exists as it is named: that file wins
    // over where an earlier search found one of the same name.
    if (QFileInfo::exists(requested) && requested.compare(result, Qt::CaseInsensitive) != 0) {
        it->second = name;
        result = requested;
    }
    return QFileInfo::exists(result) ? CTqString(result) : CTqString();
}

void CTqSystemServicesImpl::AddToDatabaseCache(CTqDatabase* pDatabase, const CTqString& name,
                                               const CTqString& path)
{
    if (CTqFindFileDatabaseData* pData = findFileData(pDatabase))
        pData->GetData()[GetCleanFileName(name)] = path;
}

int CTqSystemServicesImpl::GetFileByHTTPRef(const CTqString& reference, CTqString& localPath)
{
    const auto known = m_httpReferences.find(reference);
    if (known != m_httpReferences.end()) {
        localPath = known->second;
        return 0;
    }
    localPath = reference;
    const QString text = reference.toQString();
    if (!text.contains(QLatin1String("://")))
        return kFindFileFail;
    const QString upper = text.toUpper();
    const int httpAt = upper.indexOf(QLatin1String("HTTP://"));
    if (httpAt > 0)
        return kFindFileFail;
    // The copy would go to the temporary folder under the reference's file
    // name; downloads come with the program's HTTP service. Until it exists
    // every reference given as a URL is a failed download, which leaves no
    // entry, so that a later search tries again.
    return kFindFileFail;
}

int CTqSystemServicesImpl::FCU_file_find(const CTqString& name, CTqString& out, int hint)
{
    if (hint > kHintLast || name.isEmpty())
        return -1;
    const int exact = FCU_file_find(name, out, hint, true);
    return exact == 0 ? exact : FCU_file_find(name, out, hint, false);
}

int CTqSystemServicesImpl::FCU_file_find(const CTqString& name, CTqString& out, int hint,
                                         bool bExact)
{
    if (hint > kHintLast || name.isEmpty())
        return -1;

    CTqString candidate = name;
    if (FileExists(candidate, bExact)) {
        out = CTqString(QFileInfo(candidate.toQString()).absoluteFilePath());
        return 0;
    }

    // A name in a folder of another system's form that cannot be made here
    // is no file to look for in the search folders.
    const QString text = name.toQString();
    const QString folderPart = QFileInfo(text).path();
    if (!folderPart.isEmpty() && folderPart != QLatin1String(".")
        && FCUI_Valid_File_Name(name, bExact) != 0) {
        static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:[/\\\\]"));
        if (driveLetter.match(folderPart).hasMatch()
            || folderPart.startsWith(QLatin1Char('\\')))
            return -1;
    }

    // The active drawing's own folder.
    if (CTqDocument* pDocument = m_documentManager.GetActiveDocument()) {
        auto* pDatabase = dynamic_cast<CTqDatabase*>(pDocument->baseDatabase());
        const QString prefix = pDatabase ? pDatabase->getDWGPREFIX().toQString() : QString();
        if (!prefix.isEmpty()) {
            CTqString inDrawingFolder(joinFolder(prefix, text));
            if (FileExists(inDrawingFolder, bExact)) {
                out = CTqString(QFileInfo(inDrawingFolder.toQString()).absoluteFilePath());
                return 0;
            }
        }
    }

    QStringList folders;
    CTqProfile* pProfile = m_profileManager.ProfileGetCurrent();
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    if (pFiles) {
        appendList(folders, pFiles->GetDrawingsPath());
        folders << pFiles->GetTemplateDWGPath().toQString()
                << pFiles->GetPlotStyleTablesPath().toQString();
        appendList(folders, pFiles->GetSupportPath());
        folders << pFiles->GetLinetypesPath().toQString()
                << pFiles->GetMultilineStylePath().toQString() << CTqUtils::applicationDirPath();
        CTqPreferences* pPreferences = pProfile->GetPreferences();
        CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
        if (pSystem)
            folders << QString(pSystem->GetAdditionalSupportPaths())
                           .split(QLatin1Char(';'));
    }
    folders << CTqUtils::workingDirPath();
    if (pFiles) {
        appendList(folders, pFiles->GetMenusPath());
        if (hint == kHintFont || hint == kHintShape || hint == kHintTrueType
            || hint == kHintFontMap)
            appendList(folders, pFiles->GetFontsPath());
        else if (hint == kHintXref)
            folders << pFiles->GetXRefPath().toQString();
    }

    for (const QString& entry : folders) {
        for (const QString& folder : entry.split(QLatin1Char(';'))) {
            CTqString inFolder(joinFolder(folder, text));
            if (!FileExists(inFolder, bExact))
                continue;
            const QFileInfo info(inFolder.toQString());
            if (isFontHint(hint) && info.isDir())
                continue;
            out = CTqString(info.absoluteFilePath());
            return 0;
        }
    }
    return -1;
}

bool CTqSystemServicesImpl::FileExists(CTqString& name, bool bExact)
{
    const QString text = name.toQString();
    if (bExact)
        return QFile::exists(text);
    const QFileInfo info(text);
    const QDir folder = text.contains(QLatin1Char('/')) || text.contains(QDir::separator())
                            ? info.absoluteDir()
                            : QDir::current();
    const QString wanted = info.fileName();
    if (wanted.isEmpty())
        return false;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(wanted, Qt::CaseInsensitive) == 0) {
            name = CTqString(entry.absoluteFilePath());
            return true;
        }
    }
    return false;
}

int CTqSystemServicesImpl::FCUI_Valid_File_Name(const CTqString& name, bool bExact)
{
    CTqString copy = name;
    if (FileExists(copy, bExact))
        return 0;
    // Only a file this probe makes new is removed again: one that someone
    // else made in the meantime makes the open fail and stays.
    QFile probe(name.toQString());
    if (probe.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        probe.close();
        probe.remove();
        return 0;
    }
    return QFile::exists(name.toQString()) ? 0 : 5;
}
