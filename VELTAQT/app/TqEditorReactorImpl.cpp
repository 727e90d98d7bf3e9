#include "TqEditorReactorImpl.h"

#include "TqApplication.h"
#include "docwindows/TqDocumentWindow.h"
#include "documents/TqDatabaseImpl.h"
#include "documents/TqDocumentImpl.h"
#include "documents/TqDocumentManagerImpl.h"
#include "input/TqMainSelectionSet.h"
#include "mainwindow/TqMainWindowImpl.h"
#include "sysvars/TqVariableImpl.h"

#include <commandsbase/TqPropertiesWindow.h>
#include <kernel/TqCommandToken.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqKVAPIManager.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesOpenSave.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kit/OdDbDgnDefinition.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandContext.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxThreadPoolService.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

namespace {

// DYNASNAP bits: polar tracking, object-snap tracking.
constexpr short kPolarBit = 8;
constexpr short kObjectSnapTrackingBit = 16;
// The object-snap mode whose OSMODE bit switches running snaps off.
constexpr int kOsnapOffMode = 15;

// The user-interface catalogues, loaded in this order.
constexpr const char* kCatalogues[] = {"kernel",      "commands",   "gui",    "properties",
                                       "qt",          "extcommands", "thirdparty", "appUi"};

CTqHostAppServices* host()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

// Runs as a control embedded in another program: the status bar and the
// main window's own widgets are not the program's to change.
bool isEmbedded()
{
    const CTqApplication* pApp = GetApp();
    return pApp && pApp->IsActiveX();
}

// The hub's main frame's status bar; null without either.
CTqStatusBar* statusBar()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetStatusBar() : nullptr;
}

// The status bar as the handlers tell it: none while embedded.
CTqStatusBar* ownStatusBar()
{
    return isEmbedded() ? nullptr : statusBar();
}

// The command's document: the context itself when it is a document, else
// the active one.
CTqDocumentImpl* commandDocument(OdEdCommandContext* pCmdCtx)
{
    if (auto* pDocument = dynamic_cast<CTqDocumentImpl*>(pCmdCtx))
        return pDocument;
    return ACTIVE_DOCUMENTIMPL();
}

// The input engines hear of commands through the main window's queue, so
// that they act once the notification is over.
void postToMainWindow(int type, CTqDocument* pDocument)
{
    if (QWidget* pWindow = GetTqMainWindow())
        QCoreApplication::postEvent(pWindow, new CTqCustomEvent(type, pDocument));
}

// Name of the undo record of a command starting under pToken. A variable
// typed as a command is recorded under the variable's name, as typed but
// without its terminator and its transparent, global and undefined marks.
CTqString undoRecordName(const OdEdCommand* pCommand, const CTqCommandToken* pToken)
{
    if (!pToken || !pToken->IsSetVarCommand())
        return pCommand->localName();
    QString text = pToken->GetToken().toQString();
    const auto chopAll = [&text](QChar ch) {
        while (text.endsWith(ch))
            text.chop(1);
    };
    const auto dropLeading = [&text](QChar ch) {
        int count = 0;
        while (count < text.size() && text.at(count) == ch)
            ++count;
        text.remove(0, count);
    };
    chopAll(QLatin1Char(' '));
    chopAll(QLatin1Char('\n'));
    dropLeading(QLatin1Char('\''));
    dropLeading(QLatin1Char('_'));
    dropLeading(QLatin1Char('.'));
    return CTqString(text);
}

// ORTHOMODE of a drawing; false when it has none to read.
bool orthoModeOf(OdDbDatabase* pDb)
{
    if (!pDb)
        return false;
    try {
        const OdResBufPtr pValue = pDb->getSysVar(OD_T("ORTHOMODE"));
        return !pValue.isNull() && pValue->getInt16() != 0;
    } catch (const OdError&) {
        return false;
    }
}

void switchOrthoModeOff(OdDbDatabase* pDb)
{
    if (!orthoModeOf(pDb))
        return;
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(0);
    try {
        pDb->setSysVar(OD_T("ORTHOMODE"), pValue.get());
    } catch (const OdError&) {
        // The drawing keeps its mode; the others are still switched.
    }
}

CTqInputPointManagerImpl* activeInputPointManager()
{
    CTqDocumentImpl* pDocument = ACTIVE_DOCUMENTIMPL();
    return pDocument ? pDocument->GetTqInputPointManager() : nullptr;
}

// The active document's display when its drawing has cached graphics.
CTqDisplayDeviceImpl* activeDisplayWithGraphics(CTqGsModelImpl** ppModel = nullptr)
{
    CTqDocumentImpl* pDocument = ACTIVE_DOCUMENTIMPL();
    CTqDisplayDeviceImpl* pDevice = pDocument ? pDocument->GetTqDisplayDevice() : nullptr;
    auto* pDb = pDevice ? dynamic_cast<CTqDatabaseImpl*>(pDevice->GetDatabase()) : nullptr;
    CTqGsModelImpl* pModel = pDb ? pDb->GetTqGsModel() : nullptr;
    if (!pModel)
        return nullptr;
    if (ppModel)
        *ppModel = pModel;
    return pDevice;
}

// The temporary-file extension of the current profile; empty without a
// profile.
QString temporaryFileExtension()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesOpenSave* pOpenSave = pPreferences ? pPreferences->OpenSave() : nullptr;
    return pOpenSave ? pOpenSave->GetTempFileExtension().toQString() : QString();
}

// The MtMode switch on: the kit's thread pool is configured for this
// machine. Nothing when the kit has no such module.
void configureThreadPool()
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    if (!pLinker)
        return;
    const OdRxModulePtr pModule = pLinker->loadModule(OD_T("ThreadPool"), true);
    if (auto* pPool = dynamic_cast<OdRxThreadPoolService*>(pModule.get()))
        pPool->configure();
}

// A DGN underlay's reference. The kit has no class of its own for one
// and keeps it as read, under its DXF name.
// TODO(kit): test for OdDbDgnReference once the kit models it.
bool isDgnReference(const OdDbObject* pObject)
{
    const auto* pProxy = dynamic_cast<const OdDbProxyEntity*>(pObject);
    return pProxy && pProxy->originalDxfName().compare(OD_T("DGNUNDERLAY")) == 0;
}

// The language a messages record names, from its folder ("/de").
QLocale::Language languageOf(const CTqLanguageManager::LangInfo& info)
{
    const QString code = info.folder.toQString().mid(1);
    return QLocale(code).language();
}

} // namespace

void CTqEditorReactorImpl::dwgFileOpened(OdDbDatabase* pDb, const OdString& /*fileName*/)
{
    if (auto* pProgramDb = dynamic_cast<CTqDatabase*>(pDb))
        CTqVariableImpl::SetVariablesDefault(pProgramDb);
}

void CTqEditorReactorImpl::beginSave(OdDbDatabase* /*pDb*/, const OdString& fileName)
{
    TqNotifyExtensionInterface(4, CTqString(fileName));
}

void CTqEditorReactorImpl::saveComplete(OdDbDatabase* pDb, const OdString& fileName)
{
    CTqDocumentImpl* pDocument = ACTIVE_DOCUMENTIMPL();
    if (pDocument && pDb && pDocument->baseDatabase() == pDb) {
        const QString suffix = QFileInfo(fileName.toQString()).suffix();
        // A saved file is one the user may write again: no read-only mark.
        if (suffix != temporaryFileExtension()) {
            if (CTqDocumentWindow* pWindow = pDocument->GetTqDocumentWindow())
                pWindow->setCurrentFile(fileName.toQString(), false);
        }
    }
    TqNotifyExtensionInterface(5, CTqString(fileName));
}

void CTqEditorReactorImpl::beginAttach(OdDbDatabase* pToDb, const OdString& pathName,
                                       OdDbDatabase* /*pFromDb*/)
{
    if (m_nAttachDepth == 0)
        m_pXrefRoot = dynamic_cast<CTqDatabase*>(pToDb);
    ++m_nAttachDepth;
    TqNotifyExtensionInterface(15, CTqString(pathName));
}

void CTqEditorReactorImpl::abortAttach(OdDbDatabase* /*pFromDb*/)
{
    // An end without a begin leaves the depth where it is.
    if (m_nAttachDepth == 0)
        return;
    if (--m_nAttachDepth == 0)
        m_pXrefRoot = nullptr;
}

void CTqEditorReactorImpl::endAttach(OdDbDatabase* /*pToDb*/)
{
    abortAttach(nullptr);
    TqNotifyExtensionInterface(16, CTqString());
}

void CTqEditorReactorImpl::modelessOperationWillStart(const OdString& /*contextName*/)
{
    if (CTqDocumentImpl* pDocument = ACTIVE_DOCUMENTIMPL())
        pDocument->SetInsideModelessOperation(true);
}

void CTqEditorReactorImpl::modelessOperationEnded(const OdString& /*contextName*/)
{
    CTqDocumentImpl* pDocument = ACTIVE_DOCUMENTIMPL();
    if (!pDocument)
        return;
    pDocument->SetInsideModelessOperation(false);
    FinishCommand(pDocument, true);
}

void CTqEditorReactorImpl::sysVarChanged(OdDbDatabase* pDb, const OdString& name)
{
    // One row per variable with a handler; the first row whose name equals
    // the changed one (letter case counts) runs.
    struct Route
    {
        const OdChar* name;
        void (*handler)(OdDbDatabase*);
    };
    static const Route kRoutes[] = {
        {OD_T("OSMODE"), &On_OSMODE_Changed},
        {OD_T("ORTHOMODE"), &On_ORTHOMODE_Changed},
        {OD_T("LANGUAGE"), &On_LANGUAGE_Changed},
        {OD_T("DYNASNAP"), &On_DYNASNAP_Changed},
        {OD_T("DYNMODE"), &On_DYNMODE_Changed},
        {OD_T("LOCKUI"), &On_LOCKUI_Changed},
        {OD_T("PICKADD"), &On_PICKADD_Changed},
        {OD_T("FIELDDISPLAY"), &On_FIELDDISPLAY_Changed},
        {OD_T("TRANSPARENCYDISPLAY"), &On_TRANSPARENCYDISPLAY_Changed},
        {OD_T("LAYLOCKFADECTL"), &On_LAYLOCKFADECTL_Changed},
        {OD_T("DGNFRAME"), &On_DGNFRAME_Changed},
        {OD_T("OLEHIDE"), &On_OLEHIDE_Changed},
        {OD_T("XFADECTL"), &On_XFADECTL_Changed},
        {OD_T("XDWGFADECTL"), &On_XDWGFADECTL_Changed},
    };
    for (const Route& route : kRoutes) {
        if (name.compare(route.name) == 0) {
            route.handler(pDb);
            break;
        }
    }

    if (GetTqMainWindow()) {
        if (CTqStatusBar* pStatusBar = statusBar())
            pStatusBar->sysVarChanged(pDb, CTqString(name));
    }

    CTqHostAppServices* pHost = host();
    if (name.compare(OD_T("MtMode")) == 0 && pHost && (pHost->getMtMode() & 1) != 0)
        configureThreadPool();
}

void CTqEditorReactorImpl::commandWillStart(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    CTqDocumentImpl* pDocument = commandDocument(pCmdCtx);
    if (!pDocument || !pCommand)
        return;
    const CTqCommandToken* pToken =
        static_cast<const CTqCommandContextImpl*>(pDocument)->GetActiveCommandToken();
    const OdInt32 flags = pCommand->flags();

    const CTqKVAPIManager* pAutomation = GetTqKVAPIManager();
    const bool bClaimed = pAutomation && pAutomation->ClaimsCommand(pCommand->globalName());
    auto* pDb = dynamic_cast<CTqDatabaseImpl*>(pDocument->baseDatabase());
    if ((flags & kNoUndoMarker) == 0 && !bClaimed && pDb
        && !pDocument->IsTransparentCommandActive())
        pDb->StartUndoRecord(undoRecordName(pCommand, pToken));

    // A command sent by the program that does not take the pickfirst set
    // must not leave it selected under the command's own selection.
    if (!pToken || !pToken->IsSystemOutputSuppressed() || (flags & kUsesPickfirstSet) != 0)
        return;
    const unsigned depth = pDocument->GetCommandStackDepth();
    if (depth != 1 && !(depth == 3 && pDocument->IsLISPActive()))
        return;
    CTqMainSelectionSet* pSelection = pDocument->GetTqMainSelectionSet();
    if (!pSelection)
        return;
    const bool bWasEmpty = pSelection->IsEmpty();
    pSelection->Clear();
    CTqMainWindowImpl* pMainWindow = CTqApplication::GetMainFrameImpl();
    if (!bWasEmpty && pMainWindow) {
        if (CTqPropertiesWindow* pProperties = pMainWindow->GetPropertiesWindow())
            pProperties->UpdateProperties();
    }
}

void CTqEditorReactorImpl::commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx)
{
    CTqDocumentImpl* pDocument = commandDocument(pCmdCtx);
    if (!pDocument)
        return;
    // The idle cursor's own selection is no command of the user's: the
    // display keeps what it holds for the command running around it.
    const bool bMainSelect =
        pCommand && pCommand->globalName().toQString().contains(QLatin1String("_MAINSELECT"));
    FinishCommand(pDocument, !bMainSelect);
}

void CTqEditorReactorImpl::commandCancelled(OdEdCommand* /*pCommand*/,
                                            OdEdCommandContext* pCmdCtx)
{
    CTqDocumentImpl* pDocument = commandDocument(pCmdCtx);
    if (!pDocument || pDocument->IsLISPActive() || pDocument->IsScriptActive())
        return;
    postToMainWindow(CTqCustomEvent::kCommandCancelled, pDocument);
}

void CTqEditorReactorImpl::commandFailed(OdEdCommand* /*pCommand*/,
                                         OdEdCommandContext* /*pCmdCtx*/)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqUtils::getBaseString(3));
}

void CTqEditorReactorImpl::lispWillStart(OdEdCommandContext* /*pCmdCtx*/,
                                         const OdString& /*expression*/)
{
    // TODO(extension interface): BeginLISP() of the command document's
    // extension-interface object (GetZPKWrapper), which has no LISP state
    // yet.
}

void CTqEditorReactorImpl::lispEnded(OdEdCommandContext* /*pCmdCtx*/)
{
    // TODO(extension interface): EndLISP() of the command document's
    // extension-interface object.
}

void CTqEditorReactorImpl::lispCancelled(OdEdCommandContext* pCmdCtx)
{
    lispEnded(pCmdCtx);
}

void CTqEditorReactorImpl::FinishCommand(CTqDocumentImpl* pDocument, bool bDisplayEnd)
{
    CTqDisplayDeviceImpl* pDevice = pDocument->GetTqDisplayDevice();
    if (!pDevice)
        return;
    if (bDisplayEnd)
        pDevice->EndOfCommand();
    if (!pDocument->IsLISPActive() && !pDocument->IsScriptActive())
        postToMainWindow(CTqCustomEvent::kCommandEnded, pDocument);
    pDevice->Update();
}

void CTqEditorReactorImpl::LoadTranslators(int languageId)
{
    const QString messages = CTqUtils::applicationDirPath() + QDir::separator()
                           + QStringLiteral("../Resources/messages");
    CTqLanguageManager* pLanguages = CTqLanguageManager::Get();
    const int id = languageId == CTqLanguageManager::kSystemLanguage
                 ? pLanguages->GetSystemLangId()
                 : languageId;
    const CTqLanguageManager::LangInfo info = pLanguages->GetInfoByLangId(id);
    // A language the manager does not know names no locale; the one in
    // use stays.
    if (!info.folder.isEmpty())
        QLocale::setDefault(QLocale(languageOf(info), QLocale::AnyCountry));

    QString folder = QDir::toNativeSeparators(messages + info.folder.toQString());
    if (!QFileInfo(folder).isDir()) {
        folder = QDir::toNativeSeparators(messages);
        if (!QFileInfo(folder).isDir())
            return;
    }
    std::vector<QTranslator*> translators;
    for (const char* catalogue : kCatalogues) {
        auto* pTranslator = new QTranslator;
        // A catalogue that is not there leaves its translator empty.
        pTranslator->load(QString::fromLatin1(catalogue), folder);
        translators.push_back(pTranslator);
    }
    CTqApplication::SetTranslators(translators);
    pLanguages->ReloadLanguages();
}

void CTqEditorReactorImpl::InvalidateAllViewports(OdDbDatabase* /*pDb*/)
{
    if (CTqDisplayDeviceImpl* pDevice = activeDisplayWithGraphics())
        pDevice->InvalidateAllViewports();
}

void CTqEditorReactorImpl::On_OSMODE_Changed(OdDbDatabase* /*pDb*/)
{
    CTqHostAppServices* pHost = host();
    if (!pHost)
        return;
    const int osmode = pHost->getOSMODE();
    if (CTqStatusBar* pStatusBar = ownStatusBar()) {
        const bool bAnySet = osmode != 0;
        const bool bOn = bAnySet && (osmode & CTqUtils::ConvertToOSMODE(kOsnapOffMode)) == 0;
        pStatusBar->OnOSNAPChanged(bOn, bAnySet);
    }
    if (CTqInputPointManagerImpl* pInput = activeInputPointManager())
        pInput->SetCurrentOSMODE(osmode);
}

void CTqEditorReactorImpl::On_ORTHOMODE_Changed(OdDbDatabase* pDb)
{
    const bool bOrtho = orthoModeOf(pDb);
    if (CTqStatusBar* pStatusBar = ownStatusBar())
        pStatusBar->OnORTHOChanged(bOrtho);
    // Ortho and polar tracking exclude each other.
    CTqHostAppServices* pHost = host();
    if (bOrtho && pHost && (pHost->getDYNASNAP() & kPolarBit) != 0)
        pHost->setDYNASNAP(static_cast<short>(pHost->getDYNASNAP() & ~kPolarBit));
    if (CTqInputPointManagerImpl* pInput = activeInputPointManager())
        pInput->EnableOrthoCalculation(bOrtho);

    CTqSystemServices* pServices = GetTqSystemServices();
    if (pServices && pServices->GetMainFrame()) {
        CTqDocumentManager* pManager = pServices->GetTqDocumentManager();
        postToMainWindow(CTqCustomEvent::kOrthoModeChanged,
                         pManager ? pManager->GetTqDocument(pDb) : nullptr);
    }
}

void CTqEditorReactorImpl::On_LANGUAGE_Changed(OdDbDatabase* /*pDb*/)
{
    if (!GetTqMainWindow()) {
        CTqHostAppServices* pHost = host();
        if (pHost)
            LoadTranslators(pHost->getLANGUAGE());
        return;
    }
    // The running interface keeps its language; the next start builds the
    // customisation of the new one.
    // TODO(user-interface manager): save the interface (CTqUIImpl::
    // SaveInterface) before the menu file is forgotten.
    // TODO(system files): empty the current profile's menu file
    // (CTqSystemFilesImpl::SetMenuFile("")); the files have no setter yet.
}

void CTqEditorReactorImpl::On_DYNASNAP_Changed(OdDbDatabase* /*pDb*/)
{
    CTqHostAppServices* pHost = host();
    if (!pHost)
        return;
    const short dynasnap = pHost->getDYNASNAP();
    const bool bPolar = (dynasnap & kPolarBit) != 0;
    const bool bTracking = (dynasnap & kObjectSnapTrackingBit) != 0;
    if (CTqStatusBar* pStatusBar = ownStatusBar())
        pStatusBar->OnPOLARChanged(bPolar);
    if (bPolar) {
        // Polar tracking and ortho exclude each other, in every drawing.
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
        const unsigned short count = pManager ? pManager->GetDocumentCount() : 0;
        for (unsigned short index = 0; index < count; ++index) {
            CTqDocument* pDocument = pManager->GetDocumentByIndex(index);
            if (pDocument && pDocument->baseDatabase())
                switchOrthoModeOff(pDocument->baseDatabase());
        }
    }
    if (CTqStatusBar* pStatusBar = ownStatusBar())
        pStatusBar->OnENTTRACKChanged(bTracking);
    if (CTqInputPointManagerImpl* pInput = activeInputPointManager()) {
        pInput->EnableOtrackCalculation(bTracking);
        if (bPolar)
            pInput->EnableOrthoCalculation(false);
    }
}

void CTqEditorReactorImpl::On_DYNMODE_Changed(OdDbDatabase* /*pDb*/)
{
    CTqHostAppServices* pHost = host();
    CTqStatusBar* pStatusBar = ownStatusBar();
    if (pHost && pStatusBar)
        pStatusBar->OnDYNChanged(pHost->getDYNMODE() > 0);
}

void CTqEditorReactorImpl::On_LOCKUI_Changed(OdDbDatabase* /*pDb*/)
{
    if (!isEmbedded()) {
        if (CTqMainWindowImpl* pMainWindow = CTqApplication::GetMainFrameImpl())
            pMainWindow->OnLOCKUIChanged();
    }
    // TODO(user-interface manager): CTqUIImpl::OnLOCKUIChanged locks or
    // frees the toolbars and palettes.
}

void CTqEditorReactorImpl::On_PICKADD_Changed(OdDbDatabase* /*pDb*/)
{
    CTqMainWindowImpl* pMainWindow = CTqApplication::GetMainFrameImpl();
    CTqPropertiesWindow* pProperties = pMainWindow ? pMainWindow->GetPropertiesWindow() : nullptr;
    if (pProperties)
        pProperties->On_PICKADD_Changed();
}

void CTqEditorReactorImpl::On_FIELDDISPLAY_Changed(OdDbDatabase* /*pDb*/)
{
    CTqGsModelImpl* pModel = nullptr;
    CTqDisplayDeviceImpl* pDevice = activeDisplayWithGraphics(&pModel);
    if (!pDevice)
        return;
    pModel->ApplyFIELDDISPLAYChanges(pDevice->GetActiveView());
    pDevice->InvalidateAllViewports();
}

void CTqEditorReactorImpl::On_TRANSPARENCYDISPLAY_Changed(OdDbDatabase* pDb)
{
    InvalidateAllViewports(pDb);
}

void CTqEditorReactorImpl::On_LAYLOCKFADECTL_Changed(OdDbDatabase* pDb)
{
    InvalidateAllViewports(pDb);
}

void CTqEditorReactorImpl::On_DGNFRAME_Changed(OdDbDatabase* pDb)
{
    if (!pDb)
        return;
    const OdDbDictionaryPtr pNamedObjects = OdDbDictionary::cast(
        pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForRead).get());
    if (pNamedObjects.isNull())
        return;
    const OdDbDictionaryPtr pDefinitions = OdDbDictionary::cast(
        pNamedObjects
            ->getAt(OdDbUnderlayDefinition::dictionaryKey(OdDbDgnDefinition::desc()),
                    OdDb::kForRead)
            .get());
    if (pDefinitions.isNull() || pDefinitions->numEntries() == 0)
        return;
    // Each DGN underlay is drawn again with the new frame setting once its
    // reference counts as changed.
    for (OdDbDictionaryIteratorPtr pIt = pDefinitions->newIterator(); !pIt->done();
         pIt->next()) {
        const OdDbObjectPtr pDefinition = pIt->getObject();
        if (pDefinition.isNull())
            continue;
        for (const OdDbObjectId& reactorId : pDefinition->getPersistentReactors()) {
            const OdDbObjectPtr pReference = reactorId.openObject(OdDb::kForWrite);
            if (isDgnReference(pReference.get()))
                pReference->assertWriteEnabled();
        }
    }
}

void CTqEditorReactorImpl::On_OLEHIDE_Changed(OdDbDatabase* pDb)
{
    InvalidateAllViewports(pDb);
}

void CTqEditorReactorImpl::On_XFADECTL_Changed(OdDbDatabase* pDb)
{
    InvalidateAllViewports(pDb);
}

void CTqEditorReactorImpl::On_XDWGFADECTL_Changed(OdDbDatabase* pDb)
{
    InvalidateAllViewports(pDb);
}
