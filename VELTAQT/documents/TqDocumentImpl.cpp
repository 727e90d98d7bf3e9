#include "TqDocumentImpl.h"

#include "TqDatabaseImpl.h"
#include "TqDocumentImplClass.h"
#include "TqDocumentManagerImpl.h"
#include "TqDocumentModesView.h"
#include "TqRefEditHistory.h"
#include "TqWorkingSelectionSet.h"
#include "actions/TqActionRecorderFactory.h"
#include "commands/TqLISPKernelFactory.h"
#include "commands/TqScriptEngineFactory.h"
#include "docwindows/TqDocumentWindow.h"
#include "input/TqMainSelectionSet.h"
#include "input/TqUserIOFactory.h"

#include <kernel/TqCommand.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqModule.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemServices.h>

#include <commandsbase/TqObjectAnnotationContext.h>
#include <commandsbase/TqSaveHistory.h>
#include <commandsbase/TqScaleList.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kit/OdDbLayout.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbSymbolTableIterator.h>
#include <kit/OdDbViewport.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdGiTextStyle.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

#include <algorithm>
#include <memory>

namespace {

// The current profile's wish for the output's length; the default while the
// hub, the profiles or the group are not there.
int preferredOutputLines()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
    return pSystem ? pSystem->GetOutputMaxLineCount() : CTqDocumentImpl::kDefaultOutputLines;
}

// The graphics model of a drawing of the program; none for another kind.
CTqGsModelImpl* gsModelOf(OdDbDatabase* pDb)
{
    auto* pDbImpl = dynamic_cast<CTqDatabaseImpl*>(pDb);
    return pDbImpl ? pDbImpl->GetTqGsModel() : nullptr;
}

// A drawing opened with more annotation scales than this gets the
// default list back: lists that grew without bound (copied in with every
// inserted drawing) make the drawing slow.
constexpr size_t kMostDrawingScales = 200;

// The layout manager of the program's host services; null while the hub or
// the kit is not there.
OdDbLayoutManager* programLayoutManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost ? pHost->layoutManager() : nullptr;
}

// Finds the fonts of every text style of the drawing before its first
// redraw. A drawing without host services has nowhere to look.
void loadTextStyles(OdDbDatabase* pDb)
{
    if (!pDb->appServices())
        return;
    const OdDbSymbolTablePtr pStyles =
        OdDbSymbolTable::cast(pDb->getTextStyleTableId().openObject().get());
    if (pStyles.isNull())
        return;
    for (OdDbSymbolTableIteratorPtr pIt = pStyles->newIterator(); !pIt->done(); pIt->step()) {
        OdGiTextStyle style;
        giFromDbTextStyle(pIt->getRecordId(), style);
        style.loadStyleRec(pDb);
    }
}

void resetOvergrownScaleList(OdDbDatabase* pDb)
{
    CTqScaleList list(pDb, CTqScaleList::kDrawingScales | CTqScaleList::kAllScales);
    if (list.Scales().size() <= kMostDrawingScales)
        return;
    if (CTqObjectAnnotationContext::ResetDrawingScaleList(pDb, list, false, nullptr))
        list.SaveScaleList();
}

// The status bar's mode buttons follow the document.
void refreshStatusBar(CTqDocument* pDocument)
{
    if (CTqDocumentModesView* pView = GetTqDocumentModesView())
        pView->ShowModesOf(pDocument);
}

// The viewport a view of the layout shows: the current model-space
// viewport for the model layout. Sheets show theirs through viewport
// entities, which the drawing does not hold yet.
OdDbObjectId viewportShownIn(const OdDbDatabase& db, const OdDbObjectId& layoutId)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull() || pLayout->getBlockTableRecordId() != db.getModelSpaceId())
        return OdDbObjectId();
    return db.getActiveViewportId();
}

} // namespace

OdRxClass* CTqDocumentImpl::s_pDesc = nullptr;

void CTqDocumentImpl::rxInit()
{
    OdRxDictionary* pClasses = odrxClassDictionary();
    if (!pClasses)
        throw OdError(eInvalidInput,
                      OD_T("CTqDocumentImpl cannot be registered: the kit is not started"));
    if (s_pDesc || pClasses->has(OD_T("CTqDocumentImpl")))
        throw OdError(eAlreadyRegistered, OD_T("CTqDocumentImpl"));
    auto pClass = std::make_unique<CTqDocumentImplClass>();
    pClasses->putAt(pClass->name(), pClass.get());
    s_pDesc = pClass.release();
}

void CTqDocumentImpl::rxUninit()
{
    if (!s_pDesc)
        return;
    OdRxDictionary* pClasses = odrxClassDictionary();
    // Only our own entry goes: a class put over the name later is not ours.
    if (pClasses && pClasses->getAt(s_pDesc->name()).get() == s_pDesc)
        pClasses->remove(s_pDesc->name());
    delete static_cast<CTqDocumentImplClass*>(s_pDesc);
    s_pDesc = nullptr;
}

OdRxClass* CTqDocumentImpl::isA() const
{
    return desc();
}

OdRxObject* CTqDocumentImpl::queryX(const OdRxClass* pProtocolClass) const
{
    if (pProtocolClass && pProtocolClass == desc()) {
        auto* pThis = const_cast<CTqDocument*>(static_cast<const CTqDocument*>(this));
        pThis->addRef();
        return pThis;
    }
    if (OdRxObject* pAnswer = CTqDocument::queryX(pProtocolClass))
        return pAnswer;
    if (OdRxObject* pAnswer = CTqCommandContextImpl::queryX(pProtocolClass))
        return pAnswer;
    if (OdRxObject* pAnswer = CTqCommandsHistoryImpl::queryX(pProtocolClass))
        return pAnswer;
    if (OdRxObject* pAnswer = CTqDatabaseReactor::queryX(pProtocolClass))
        return pAnswer;
    return CTqLayoutManagerReactor::queryX(pProtocolClass);
}

int CTqDocumentImpl::ClampOutputLines(int lines)
{
    return std::clamp(lines, kMinOutputLines, kMaxOutputLines);
}

OdSmartPtr<CTqDocumentImpl> CTqDocumentImpl::Create(CTqDocumentManagerImpl* pManager)
{
    auto* pDocument = new OdRxObjectImpl<CTqDocumentImpl, CTqDocument>(pManager);
    return OdSmartPtr<CTqDocumentImpl>(pDocument, kOdRxObjAttach);
}

CTqDocumentImpl::CTqDocumentImpl(CTqDocumentManagerImpl* pManager)
    : m_pManager(pManager)
    , m_pUserIO(CreateTqUserIO(this))
    , m_pLisp(CreateTqLISPKernel(this))
    , m_mainTracker(this)
{
    m_pScriptEngine = CreateTqScriptEngine(this);
    m_pWindow = new CTqDocumentWindow(this);
    m_zpkWrapper.SetDatabase(this);
    m_pActionRecorder = CreateTqActionRecorder(this);
    m_outputContent.setMaximumBlockCount(ClampOutputLines(preferredOutputLines()));
    // The windows of documents closed before go now, outside any of their
    // own event handlers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CTqDocumentImpl::~CTqDocumentImpl()
{
    // The layout manager does not hold its reactors: a document let go
    // without OnDestroy (the manager's own end) must not stay in its list.
    if (OdDbLayoutManager* pLayouts = programLayoutManager())
        pLayouts->removeReactor(this);
    m_pLisp->UninitializeLISP();
    m_pScriptEngine.reset();
    if (m_pWindow) {
        // A late event of the window must not reach this document.
        m_pWindow->SetDocument(nullptr);
        m_pWindow->deleteLater();
        m_pWindow = nullptr;
    }
    if (m_pDatabase)
        DetachDatabase();
}

CTqUserIOImpl* CTqDocumentImpl::GetTqUserIOImpl()
{
    return TqUserIOImplOf(m_pUserIO.get());
}

CTqLISPKernelImpl* CTqDocumentImpl::GetLISPProcessor()
{
    return TqLISPKernelImplOf(m_pLisp.get());
}

OdDbDatabase* CTqDocumentImpl::baseDatabase() const
{
    return m_pDatabase.get();
}

OdRxObject* CTqDocumentImpl::baseDatabase()
{
    return m_pDatabase.get();
}

QWidget* CTqDocumentImpl::GetDocumentWindow() const
{
    return m_pWindow;
}

QWidget* CTqDocumentImpl::GetOverallWindow() const
{
    // Clicks in the drawing view answer the input requests: the widget that
    // paints the drawing, inside the window's view area, is the one under
    // the pointer; the view area itself before the drawing is shown.
    if (CTqViewWidget* pView = m_pDisplayDevice ? m_pDisplayDevice->GetViewWidget() : nullptr)
        return pView;
    return m_pWindow ? m_pWindow->GetOverallWindow() : nullptr;
}

OdGsView* CTqDocumentImpl::GetActiveTqView() const
{
    return m_pDisplayDevice ? m_pDisplayDevice->GetActiveView() : nullptr;
}

void CTqDocumentImpl::Redraw()
{
    if (m_pDisplayDevice)
        m_pDisplayDevice->Redraw();
}

void CTqDocumentImpl::ShrinkMemory()
{
    if (m_pDisplayDevice)
        m_pDisplayDevice->ShrinkMemory();
}

void CTqDocumentImpl::ResetTime()
{
    if (auto* pDatabase = dynamic_cast<CTqDatabaseImpl*>(m_pDatabase.get()))
        pDatabase->ResetTime();
}

CTqString CTqDocumentImpl::GetCommandWindowHistory() const
{
    return CTqString(m_outputContent.toPlainText());
}

std::vector<CTqHistoryObject*> CTqDocumentImpl::GetHistory() const
{
    return CTqCommandsHistoryImpl::GetHistoryImpl();
}

bool CTqDocumentImpl::IsScriptActive() const
{
    return m_pScriptEngine && m_pScriptEngine->IsActive();
}

bool CTqDocumentImpl::IsRefeditActive() const
{
    const auto* pDb = dynamic_cast<const CTqDatabaseImpl*>(m_pDatabase.get());
    CTqDatabaseHistory* pHistory = pDb ? pDb->GetDatabaseHistory() : nullptr;
    auto* pRefEdit =
        pHistory ? dynamic_cast<CTqRefEditHistory*>(pHistory->Get(OD_T("REFEDIT"))) : nullptr;
    return pRefEdit && !pRefEdit->GetREFEDITNAME().isEmpty();
}

void CTqDocumentImpl::SetOutputMaxLineCount(int lines)
{
    m_outputContent.setMaximumBlockCount(ClampOutputLines(lines));
}

void CTqDocumentImpl::AttachDatabase(const CTqDatabasePtr& pDb)
{
    CTqIncrementalTimerHelper timing("CTqDocumentImpl::AttachDatabase");
    const bool bHadDatabase = !m_pDatabase.isNull();
    DetachDatabase();
    // The release at the last detach made the hit test forget the document.
    CTqHitTestInfoImpl* pHitTest = m_pUserIO->GetTqInputPointManager()->GetHitTestInfoImpl();
    if (!pHitTest->GetDocument())
        pHitTest->SetDocument(this);

    m_pDatabase = pDb;
    if (m_pDatabase) {
        m_pDatabase->addReactor(this);
        m_pMainSelectionSet = std::make_unique<CTqMainSelectionSet>(
            this, m_pUserIO->GetTqInputPointManager());
        m_pUserIO->SetMainSelectionSet(m_pMainSelectionSet.get());
        CTqEditorReactor::FireSelectionSetCreated(m_pMainSelectionSet.get());
        m_pWorkingSelectionSet = std::make_unique<CTqWorkingSelectionSet>(this);
        CTqEditorReactor::FireSelectionSetCreated(m_pWorkingSelectionSet.get());
    }
    // The LISP processor starts with the first drawing only: a later one
    // keeps the definitions made so far.
    if (!bHadDatabase)
        m_pLisp->InitializeLISP(&m_zpkWrapper);
    if (!m_pDatabase)
        return;

    m_zpkWrapper.SetDatabase(this);
    m_pWindow->UpdateLayoutTabs();

    m_pDisplayDevice = std::make_unique<CTqDisplayDeviceImpl>(this);
    m_pDisplayDevice->BindToContext(m_pWindow->GetDisplayContext());
    // The view shows highlighted what the user selected and what the
    // selection under way gathers.
    m_pDisplayDevice->SetHighlightTest([this](const OdDbObjectId& id) {
        if (m_pMainSelectionSet && m_pMainSelectionSet->IsMember(id))
            return true;
        const CTqSelectionSetImplPrivate* pGathering = m_pUserIO->GetTqCurrentSelectionSet();
        return pGathering && pGathering->IsMember(id);
    });
    m_pDisplayDevice->SetInputPointManager(m_pUserIO->GetTqInputPointManager());
    m_pDisplayDevice->AddReactor(this);
    if (CTqGsModelImpl* pModel = gsModelOf(m_pDatabase.get())) {
        pModel->SetOption(1);
        m_pDisplayDevice->AddReactor(pModel);
    }
    loadTextStyles(m_pDatabase.get());
    // The drawing view's size when it is shown, else the whole window's.
    QWidget* pOverall = m_pWindow->GetOverallWindow();
    const QSize size = pOverall && pOverall->isVisible() ? pOverall->size() : m_pWindow->size();
    const OdDbObjectId layoutId = m_pDatabase->currentLayoutId();
    m_pDisplayDevice->SetLayout(layoutId, viewportShownIn(*m_pDatabase, layoutId));
    m_pDisplayDevice->EnableUpdate(true);
    m_pDisplayDevice->Resize(size.width(), size.height(), true);

    // The history records the answers to this document's prompts.
    CTqInputPointManagerImpl* pInput = m_pUserIO->GetTqInputPointManager();
    pInput->AddInputContextReactor(this);
    pInput->AddTracker(GetLastPointTracker(), true);
    if (m_pManager && m_pManager->GetTqDocument(m_pDatabase.get()) == this)
        m_pManager->Fire_DatabaseAttached(this);
    refreshStatusBar(this);
    if (!bHadDatabase)
        resetOvergrownScaleList(m_pDatabase.get());
    m_pDatabase->setDBMOD(0);
}

void CTqDocumentImpl::DetachDatabase()
{
    // Held to the end: removing the reactor below drops the database's
    // reference to this document.
    const CTqDatabasePtr pDatabase = m_pDatabase;
    if (pDatabase) {
        if (m_pManager && m_pManager->GetTqDocument(pDatabase.get()) == this)
            m_pManager->Fire_DatabaseDetached(this);
        m_zpkWrapper.SetDatabase(nullptr);
        m_pUserIO->GetTqInputPointManager()->RemoveTracker(GetLastPointTracker());
        if (m_pDisplayDevice) {
            m_pDisplayDevice->ReleaseViews();
            m_pDisplayDevice->RemoveReactor(this);
            if (CTqGsModelImpl* pModel = gsModelOf(pDatabase.get())) {
                m_pDisplayDevice->RemoveReactor(pModel);
                pModel->GetGroupedDataManager()->SetAssociatedPlatformContext(nullptr);
            }
            m_pDisplayDevice.reset();
        }
        pDatabase->removeReactor(this);
        m_pUserIO->GetTqInputPointManager()->RemoveInputContextReactor(this);
        m_pUserIO->GetTqInputPointManager()->FinalRelease();
    }
    m_pUserIO->SetMainSelectionSet(nullptr);
    m_pMainSelectionSet.reset();
    m_pWorkingSelectionSet.reset();
    m_pDatabase = nullptr;
}

CTqSelectionSetImplPrivate* CTqDocumentImpl::GetTqMainSelection() const
{
    return m_pMainSelectionSet.get();
}

void CTqDocumentImpl::OnCreate()
{
    m_pUserIO->SetDefaultTracker(&m_mainTracker);
    if (OdDbLayoutManager* pLayouts = programLayoutManager())
        pLayouts->addReactor(this);
}

void CTqDocumentImpl::OnDestroy()
{
    m_pUserIO->SetDefaultTracker(nullptr);
    // As a cancel at the top level: no repetition outlives the document.
    EnableMultipleMode(false);
    if (OdDbLayoutManager* pLayouts = programLayoutManager())
        pLayouts->removeReactor(this);
    if (m_pDatabase) {
        // Without a log folder there is no log file to append to.
        const QString logFile = QDir::toNativeSeparators(m_pDatabase->getLOGFILENAME().toQString());
        if (!logFile.isEmpty())
            SaveHistory(this, logFile);
    }
    CTqCommandsHistoryImpl::Clear();
    // The LISP commands defined in this drawing go with it.
    if (OdEdCommandStack* pCommands = odedRegCmds())
        pCommands->removeGroup(CTqCommand::GetLISPGroupName(this));
    DetachDatabase();
    m_bDestroyed = true;
}

void CTqDocumentImpl::BeginQuiescentState()
{
    if (m_pWindow)
        m_pWindow->UpdateLayoutTabs();
    refreshStatusBar(this);
}
