// The hub's part of the drawing kit's start and stop: the program's run-time
// classes, hooks, editor and view protocols, and the order in which modules,
// profiles and commands join.
#include "TqSystemServicesImpl.h"

#include "TqHostAppServicesImpl.h"
#include "TqKitModuleLoader.h"
#include "TqDDExtensionImpl.h"
#include "TqNetworkAccessManagerImpl.h"
#include "TqRasterImageExplodeOverrule.h"
#include "TqUnixCodePage.h"
#include "settings/TqProfileSwitches.h"
#include "settings/TqUserVersions.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCIPExceptionRecorder.h>

#include <commandsbase/TqLayoutControl.h>
#include <commandsbase/TqScaleList.h>
#include <commandsbase/TqSetVarValidator.h>

#include <export/TqPlPreviewEngine.h>
#include <export/TqPlotMain.h>
#include <export/TqPlotSettingsBase.h>

#include <kernel/TqCIPVariableRecorder.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqDocumentStartup.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqFileBuf.h>
#include <kernel/TqFileData.h>
#include <kernel/TqIO.h>
#include <kernel/TqLispHelperUtils.h>
#include <kernel/TqPlotSettingsManager.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqKVAPIHelper.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqModule.h>
#include <kernel/TqGeomUtilsImpl.h>
#include <kernel/TqObjectManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSHXUtils.h>
#include <kernel/TqTTFDatabase.h>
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
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

using KitClass = CTqSystemServicesParts::KitClass;

// A run-time class that kit start registers and kit stop unregisters: one of
// the kernel's, or one the assembly hands over in the hub's parts (then only
// part is set).
struct RxClassRow
{
    void (*rxInit)();
    void (*rxUninit)();
    OdRxClass* (*desc)();
    KitClass CTqSystemServicesParts::*part;
};

#define TQ_RX_CLASS(ClassName) {&ClassName::rxInit, &ClassName::rxUninit, &ClassName::desc, nullptr}
#define TQ_RX_PART(member) {nullptr, nullptr, nullptr, &CTqSystemServicesParts::member}

// The registrations of kit start, in its order. The database, document and
// undo-controller classes of the shell come with the hub's parts.
const RxClassRow kModuleAndDocumentClasses[] = {
    TQ_RX_CLASS(CTqModule),
    TQ_RX_CLASS(CTqHairlineModule),
    TQ_RX_CLASS(CTqView),
    TQ_RX_CLASS(CTqViewImpl),
    TQ_RX_CLASS(CTqVectorizeDevice),
    TQ_RX_CLASS(CTqDatabase),
    TQ_RX_PART(databaseClass),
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
    TQ_RX_PART(undoControllerClass),
    TQ_RX_PART(xeUndoControllerClass),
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
    TQ_RX_PART(documentClass),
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
    TQ_RX_PART(documentClass),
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
    TQ_RX_PART(xeUndoControllerClass),
    TQ_RX_PART(undoControllerClass),
    TQ_RX_CLASS(CTqUndoController),
    TQ_RX_CLASS(CTqFileBuf),
    TQ_RX_CLASS(CTqSelectionSetReactor2),
    TQ_RX_CLASS(CTqSelectionSetReactor),
    TQ_RX_CLASS(CTqEditorReactor),
    TQ_RX_CLASS(CTqEditor),
};

#undef TQ_RX_CLASS
#undef TQ_RX_PART

// The row's class; one the parts lack has no functions.
KitClass classOf(const RxClassRow& row, const CTqSystemServicesParts& parts)
{
    if (row.part)
        return parts.*row.part;
    return {row.rxInit, row.rxUninit, row.desc};
}

template <std::size_t N>
void registerClasses(const RxClassRow (&rows)[N], const CTqSystemServicesParts& parts)
{
    for (const RxClassRow& row : rows) {
        if (const KitClass kitClass = classOf(row, parts); kitClass.rxInit)
            kitClass.rxInit();
    }
}

// A start that failed half-way registered only part of the classes; the
// stop takes away what is there.
void unregisterIfRegistered(const KitClass& kitClass)
{
    if (kitClass.desc && kitClass.desc())
        kitClass.rxUninit();
}

template <std::size_t N>
void unregisterClasses(const RxClassRow (&rows)[N], const CTqSystemServicesParts& parts)
{
    for (const RxClassRow& row : rows)
        unregisterIfRegistered(classOf(row, parts));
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

} // namespace

// Defined here, where the kit pieces the hub owns are complete types.
CTqSystemServicesImpl::CTqSystemServicesImpl()
    : CTqSystemServicesImpl(CTqSystemServicesParts())
{
}

CTqSystemServicesImpl::CTqSystemServicesImpl(CTqSystemServicesParts parts)
    : m_parts(std::move(parts))
{
    m_pApplicationsImpl = m_parts.pApplicationsImpl;
    m_pApplications = m_parts.pApplications.get();
    m_pInferencePointManager = m_parts.pInferencePointManager.get();
    m_systemCodePage = OdCharMapper::ansiCpToAcadCp(GetUnixACP());
    // Layouts keep print configurations of their own only where print
    // settings are kept as files.
    // TODO(kernel): the kernel's layout-settings callback joins here.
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

const CTqProfileSwitches* CTqSystemServicesImpl::StartupSwitches() const
{
    if (m_pStartupSwitches)
        return m_pStartupSwitches;
    return m_parts.applicationSwitches ? m_parts.applicationSwitches() : nullptr;
}

bool CTqSystemServicesImpl::IsStartedHidden() const
{
    const CTqProfileSwitches* pSwitches = StartupSwitches();
    return pSwitches && pSwitches->IsHidden();
}

CTqKitModuleLoader& CTqSystemServicesImpl::ModuleLoader()
{
    if (!m_pModuleLoader) {
        CTqKitModuleLoader::Context context;
        context.isExiting = [this] { return m_bExiting; };
        const CTqProfileSwitches* pSwitches = StartupSwitches();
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

void CTqSystemServicesImpl::InitializeDWGDirect(CTqExtendedApi* pExtendedApi,
                                                CTqMFCUIImpl* pMFCUIImpl,
                                                CTqLISPModule* pLISPModule)
{
    m_pExtendedApi = pExtendedApi;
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

// The order of the steps is the order modules, profiles and commands rely
// on: no command input runs before every module that might answer it has
// loaded, and the profile loads once the modules it names are there.
void CTqSystemServicesImpl::OnDWGDirectInitialized()
{
    InstallKitHooks();
    RegisterProgramClasses();
    CTqKitModuleLoader& loader = ModuleLoader();
    LoadModulesAndProfiles(loader);
    FollowSystemLanguage();
    LoadOptionalModules(loader);
    StartFilesAndRendering();
    CheckModulesAndFonts(loader);
    StartCommands();
    LoadLastModules(loader);
}

void CTqSystemServicesImpl::InstallKitHooks()
{
    oddbSetEnableMergeMTextFragments(false);
    CTqDDExtensionImpl::OnDWGDirectInitialized();
    odSetAssertFunc(m_parts.assertFunc);

    m_pHostAppServices = CreateHostAppServices();
    if (m_parts.registerVariables)
        m_parts.registerVariables();
}

void CTqSystemServicesImpl::RegisterProgramClasses()
{
    registerClasses(kModuleAndDocumentClasses, m_parts);

    OdRxOverrule::setIsOverruling(true);
    if (!m_pRasterImageExplodeOverrule)
        m_pRasterImageExplodeOverrule =
            std::make_unique<OdStaticRxObject<CTqRasterImageExplodeOverrule>>();
    OdRxOverrule::addOverrule(OdDbRasterImage::desc(), m_pRasterImageExplodeOverrule.get(), false);

    registerClasses(kEditorClasses, m_parts);
    ReplaceEditor();

    if (m_pLayoutPaper)
        OdDbLayout::desc()->addX(OdDbLayoutPaperPE::desc(), m_pLayoutPaper);

    registerClasses(kViewClasses, m_parts);
    AttachViewProtocols();
    registerClasses(kEditingClasses, m_parts);

    if (m_parts.admitActiveX)
        m_parts.admitActiveX();
    CTqSetVarValidator::CreateValidator();
    m_pNetworkAccessManager = std::make_unique<CTqNetworkAccessManagerImpl>(
        m_parts.userVersionFolder ? m_parts.userVersionFolder() : QString());
    m_pNetworkAccessManager->loadSettings();
}

void CTqSystemServicesImpl::LoadModulesAndProfiles(CTqKitModuleLoader& loader)
{
    loader.LoadModules(3, 3);
    odrxDynamicLinker()->addReactor(&m_pAutoModuleLoader);
    loader.LoadModules(4, 10);

    if (!m_bExiting && m_parts.pProfileManager) {
        if (m_parts.setProfileSwitches)
            m_parts.setProfileSwitches(StartupSwitches());
        // The add-in list reads itself from the current profile as it loads.
        if (m_parts.pApplicationsProfileReactor)
            m_parts.pProfileManager->addReactor(m_parts.pApplicationsProfileReactor);
        m_parts.pProfileManager->OnDWGDirectInitialized();
    }
    CTqPlotMain::init();

    loader.LoadModules(11, 11);
    // The LISP library's unknown-command recorder is asked here with the
    // LISP engine.
    if (CTqCIPVariableRecorder* pRecorder = CTqCIPVariableRecorder::GetRecorder())
        pRecorder->RegisterVariable(kColorThemeVariable);
    if (!m_bExiting)
        EnsureScaleList();

    if (m_parts.pEditorReactor)
        odedEditor()->addReactor(m_parts.pEditorReactor.get());
    // Drawings attached from now on lose unused references, and their
    // windows follow the documents.
    if (m_parts.pDocumentManager) {
        m_parts.pDocumentManager->AddReactor(&m_documentManagerReactor);
        m_parts.pDocumentManager->AddReactor(&m_xrefSymbolsReactor);
        m_parts.pDocumentManager->AddReactor(&m_pendingOutput);
    }
}

void CTqSystemServicesImpl::FollowSystemLanguage()
{
    // A profile last used under another system language would show menus
    // and help of that language: they are chosen anew, and LANGUAGE is set
    // again so that its setter follows the new language. The announcement
    // goes out at every start, changed or not, so that everything that
    // depends on the language looks at it again.
    CTqProfileManager* pProfiles = m_parts.pProfileManager.get();
    if (CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr) {
        const int savedLanguage = pProfile->GetPreferences()->System()->GetSavedSystemLanguage();
        if (savedLanguage != static_cast<int>(QLocale::system().language())) {
            pProfile->GetSystemFiles()->SetMenuFile(CTqString());
            pProfile->GetSystemFiles()->SetHelpFile(CTqString());
            if (m_pHostAppServices)
                m_pHostAppServices->setLANGUAGE(m_pHostAppServices->getLANGUAGE());
        }
    }
    if (const OdEditorImplPtr pEditor = odedEditor()) {
        pEditor->fire_sysVarWillChange(nullptr, kLanguageVariable);
        pEditor->fire_sysVarChanged(nullptr, kLanguageVariable);
    }
}

void CTqSystemServicesImpl::LoadOptionalModules(CTqKitModuleLoader& loader)
{
    const CTqProfileSwitches* pSwitches = StartupSwitches();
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
}

void CTqSystemServicesImpl::StartFilesAndRendering()
{
    // The file locations have nothing to start here: the profiles set them.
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

    // The user-interface manager's document-manager reactor and the
    // graphics-cache reactor join the document manager here with them.
    if (m_parts.pDocumentManager && m_parts.pApplicationsDocumentReactor)
        m_parts.pDocumentManager->AddReactor(m_parts.pApplicationsDocumentReactor);
    // The swap stays off for a program on its way out, for a product that
    // keeps its drawings' graphics in memory, and while DEBUGMODE2 asks.
    const CTqResources* pResources = GetTqResources();
    const bool bSwapOff = IsApplicationExiting() || (pResources && pResources->IsGraphicsSwapOff())
                          || (m_pHostAppServices
                              && (m_pHostAppServices->getDEBUGMODE2()
                                  & CTqGsDataSerializeReactor::kDebugSwapOff));
    if (m_parts.pDocumentManager && !bSwapOff) {
        m_parts.pDocumentManager->AddReactor(&m_gsDataSerializeReactor);
        m_gsDataSerializeReactor.init();
    }

    // The kernel's per-object cache and geometry utilities live from here
    // to the stop.
    if (!m_pObjectManager)
        m_pObjectManager = new CTqObjectManager;
    CTqGiXForm::rxInit();
    if (!m_pGeomUtils)
        m_pGeomUtils = new CTqGeomUtilsImpl;
}

void CTqSystemServicesImpl::CheckModulesAndFonts(CTqKitModuleLoader& loader)
{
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
}

void CTqSystemServicesImpl::StartCommands()
{
    if (m_parts.pGripUpdateReactor)
        odedEditor()->addReactor(m_parts.pGripUpdateReactor.get());
    // The mouse-hook command and the action macros are registered here with
    // the extension interface and the action recorder. The program's own
    // commands join the command stack with them, so that no command input
    // runs before every module that might answer it has loaded.
    TqRegisterBuiltInCommands();
    TqSetDocumentStartup(m_parts.documentStartup);
    CTqLispHelperUtils::Set(m_parts.pLispHelperUtils);
    // Every send of command input runs here from now on.
    if (m_parts.makeExecutionContext)
        m_pExecutionContext = m_parts.makeExecutionContext();
}

void CTqSystemServicesImpl::LoadLastModules(CTqKitModuleLoader& loader)
{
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
    StopCommandsAndProfiles();
    StopReactorsAndEditor();
    if (m_pNetworkAccessManager) {
        m_pNetworkAccessManager->saveSettings();
        m_pNetworkAccessManager.reset();
    }
    // The import service lets go of its libraries before the modules go, as a
    // module may still hold a drawing one of them read.
    if (m_parts.pIO)
        m_parts.pIO->Unload();

    if (bLinker) {
        ModuleLoader().UnloadStopList();
        odrxDynamicLinker()->removeReactor(&m_pAutoModuleLoader);
        ModuleLoader().UnloadExtCommandsAndResourceModule();
    }
    CTqFileDialog::Destroy();

    UnregisterProgramClasses();
    ReleaseHostAppServices();
    SetTqSystemServices(nullptr);
    // Last of all: everything above may still make the kit ask its hooks.
    RemoveKitHooks();
}

void CTqSystemServicesImpl::StopCommandsAndProfiles()
{
    m_pExecutionContext.reset();
    TqUnregisterBuiltInCommands();
    TqSetDocumentStartup(nullptr);
    CTqLispHelperUtils::Set(nullptr);
    // TODO(web-widget manager): its module is unloaded here.
    // The print settings kept apart from the drawings are written out.
    if (CTqPlotSettingsManager* pPlotSettings = CTqPlotSettingsManager::GetManager())
        pPlotSettings->Close();
    // TODO(macros): the action macros go here.
    // TODO(input engine): the mouse-hook command goes here.
    if (m_parts.destroyCommandsHistory)
        m_parts.destroyCommandsHistory();
    // The kit errors of commands are recorded no more.
    CTqCIPExceptionRecorder::Release();

    unregisterIfRegistered({&CTqGiXForm::rxInit, &CTqGiXForm::rxUninit, &CTqGiXForm::desc});
    CTqSetVarValidator::DestroyValidator();
    delete m_pObjectManager;
    m_pObjectManager = nullptr;
    delete m_pGeomUtils;
    m_pGeomUtils = nullptr;
    CTqProfileManager* pProfiles = m_parts.pProfileManager.get();
    if (CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr) {
        pProfile->GetPreferences()->System()->SetSavedSystemLanguage(
            static_cast<int>(QLocale::system().language()));
    }
    CTqPlotMain::uninit();
    if (pProfiles)
        pProfiles->OnDWGDirectUninitialized();
    if (pProfiles && m_parts.pApplicationsProfileReactor)
        pProfiles->removeReactor(m_parts.pApplicationsProfileReactor);
    if (m_parts.pDocumentManager && m_parts.pApplicationsDocumentReactor)
        m_parts.pDocumentManager->RemoveReactor(m_parts.pApplicationsDocumentReactor);
    if (m_parts.pDocumentManager)
        m_parts.pDocumentManager->RemoveReactor(&m_gsDataSerializeReactor);
    if (m_parts.pDocumentManager)
        m_parts.pDocumentManager->RemoveReactor(&m_documentManagerReactor);
}

void CTqSystemServicesImpl::StopReactorsAndEditor()
{
    if (g_pUnRegisterCOM)
        g_pUnRegisterCOM();

    if (m_parts.pEditorReactor) {
        if (const OdEditorImplPtr pEditor = odedEditor())
            pEditor->removeReactor(m_parts.pEditorReactor.get());
    }
    RestoreEditor();
    if (m_parts.pDocumentManager) {
        m_parts.pDocumentManager->RemoveReactor(&m_xrefSymbolsReactor);
        m_parts.pDocumentManager->RemoveReactor(&m_pendingOutput);
    }
    if (const OdEditorImplPtr pEditor = odedEditor()) {
        if (m_parts.pGripUpdateReactor)
            pEditor->removeReactor(m_parts.pGripUpdateReactor.get());
    }
}

void CTqSystemServicesImpl::UnregisterProgramClasses()
{
    unregisterClasses(kEditingClassesStop, m_parts);
    DetachViewProtocols();
    unregisterClasses(kViewProtocolClassesStop, m_parts);
    if (CTqPlotStyleCache* pCache = CTqPlotStyleCache::GetCache())
        pCache->Reset();
    unregisterIfRegistered({&CTqGiContextForDbDatabase::rxInit,
                            &CTqGiContextForDbDatabase::rxUninit,
                            &CTqGiContextForDbDatabase::desc});
    if (m_pLayoutPaper && OdDbLayout::desc())
        OdDbLayout::desc()->delX(OdDbLayoutPaperPE::desc());
    unregisterClasses(kEditorClassesStop, m_parts);
    if (m_pRasterImageExplodeOverrule && OdDbRasterImage::desc())
        OdRxOverrule::removeOverrule(OdDbRasterImage::desc(), m_pRasterImageExplodeOverrule.get());
    m_pRasterImageExplodeOverrule.reset();
    // Whatever the switch says now: it may have changed since the start, and
    // removing an overrule that is not there does nothing.
    if (OdDb3dSolid::desc())
        OdRxOverrule::removeOverrule(OdDb3dSolid::desc(), &m_solidSelectionOverrule);
    for (auto it = std::rbegin(kModuleAndDocumentClasses);
         it != std::rend(kModuleAndDocumentClasses); ++it)
        unregisterIfRegistered(classOf(*it, m_parts));
}

void CTqSystemServicesImpl::RemoveKitHooks()
{
    CTqDDExtensionImpl::OnDWGDirectUninitialized();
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
    const QString root = m_parts.userDataRoot ? m_parts.userDataRoot() : QString();
    const QString version = CTqUserVersions::Current().toQString();
    if (root.isEmpty() || version.isEmpty())
        return QString();
    const QChar separator = QDir::separator();
    return QDir::toNativeSeparators(QDir::cleanPath(root + separator + version + separator
                                                    + QStringLiteral("Support") + separator
                                                    + QStringLiteral("scalelist.xml")));
}

CTqNetworkAccessManager* CTqSystemServicesImpl::GetTqNetworkAccessManager()
{
    return m_pNetworkAccessManager.get();
}

QString CTqSystemServicesImpl::GetProxySettingsFile() const
{
    return m_pNetworkAccessManager ? m_pNetworkAccessManager->getConfigFilename() : QString();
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
