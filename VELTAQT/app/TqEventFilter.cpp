#include "TqEventFilter.h"

#include "commands/TqCommandDocument.h"
#include "commands/TqPostedExpressions.h"
#include "commands/TqSendCommand.h"
#include "input/TqModalEventLoop.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

// pDocument while it is open and its close has not begun, else null: an
// event may still name a document that was closed after it was posted.
CTqDocument* openDocument(const CTqDocument* pDocument)
{
    CTqDocumentManager* pManager = documentManager();
    if (!pManager || !pDocument)
        return nullptr;
    const CTqDocumentIteratorPtr pDocuments = pManager->CreateDocumentIterator();
    if (pDocuments.isNull())
        return nullptr;
    pDocuments->Seek(pDocument);
    if (pDocuments->Done())
        return nullptr;
    CTqDocument* pFound = pDocuments->Document();
    return pFound && pFound->IsValid() ? pFound : nullptr;
}

// The program's event that names a document; null for a plain event and
// for Qt's own.
const CTqCustomEvent* documentEvent(QEvent* pEvent)
{
    if (!CTqCustomEvent::IsDocumentEvent(pEvent->type()))
        return nullptr;
    return dynamic_cast<const CTqCustomEvent*>(pEvent);
}

CTqInputPointManagerImpl* inputPointManagerOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return pCommands ? pCommands->GetTqInputPointManager() : nullptr;
}

void deliverToInputPointManager(QEvent* pEvent)
{
    const CTqCustomEvent* pCustom = dynamic_cast<const CTqCustomEvent*>(pEvent);
    if (!pCustom)
        return;
    if (CTqInputPointManagerImpl* pManager =
            inputPointManagerOf(openDocument(pCustom->GetDocument())))
        pManager->UpdateTrackers(pEvent);
}

// The closest whole pixel, a half going up (-2.5 gives -2). Adding 0.5
// before the floor would take the double just below 0.5 to 1.
int roundHalfUp(double value)
{
    double whole = std::floor(value);
    if (value - whole >= 0.5)
        whole += 1.0;
    return static_cast<int>(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
}

// Keeps a user break from aborting an update the program makes itself, and
// allows it again however the update ends.
class CTqNoAbortScope
{
public:
    explicit CTqNoAbortScope(CTqInputPointManagerImpl* pManager) : m_pManager(pManager)
    {
        m_pManager->AllowAbortOperation(false);
    }
    ~CTqNoAbortScope() { m_pManager->AllowAbortOperation(true); }
    CTqNoAbortScope(const CTqNoAbortScope&) = delete;
    CTqNoAbortScope& operator=(const CTqNoAbortScope&) = delete;

private:
    CTqInputPointManagerImpl* m_pManager;
};

// The trackers of the active drawing follow the cursor to the event's
// point as if the mouse had moved there.
void moveCursor(QEvent* pEvent)
{
    const auto* pCustom = dynamic_cast<const CTqCustomEvent*>(pEvent);
    if (!pCustom || !pCustom->HasPoint())
        return;
    // A point that is no place (NaN, infinite) has no pixel to move to.
    if (!std::isfinite(pCustom->GetPoint().x()) || !std::isfinite(pCustom->GetPoint().y()))
        return;
    CTqInputPointManagerImpl* pManager = inputPointManagerOf(ACTIVE_DOCUMENT());
    if (!pManager)
        return;
    const QPoint position(roundHalfUp(pCustom->GetPoint().x()),
                          roundHalfUp(pCustom->GetPoint().y()));
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    const CTqNoAbortScope noAbort(pManager);
    pManager->UpdateTrackers(&move);
}

void checkMissingReferences()
{
    const CTqDocument* pActive = ACTIVE_DOCUMENT();
    CTqDocumentManager* pManager = documentManager();
    if (!pActive || !pManager)
        return;
    // The reference keeps the drawing for the whole check, which may load
    // references and run their reactors.
    const CTqDatabasePtr pDb = CTqDatabase::cast(pActive->baseDatabase());
    if (pDb.isNull())
        return;
    pManager->CheckAndReportXrefFileNotFound(pDb);
}

} // namespace

CTqEventFilter::CTqEventFilter()
{
    SetTqApplicationEventFilter(this);
}

CTqEventFilter::~CTqEventFilter()
{
    if (GetTqApplicationEventFilter() == this)
        SetTqApplicationEventFilter(nullptr);
}

void CTqEventFilter::Install()
{
    if (m_bInstalled)
        return;
    if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        pApplication->installEventFilter(this);
        m_bInstalled = true;
    }
}

void CTqEventFilter::RegisterModalLoop(CTqModalEventLoop* pLoop)
{
    Install();
    m_loops.push_back(pLoop);
}

void CTqEventFilter::UnregisterModalLoop(CTqModalEventLoop* pLoop)
{
    const auto it = std::find(m_loops.begin(), m_loops.end(), pLoop);
    if (it != m_loops.end())
        m_loops.erase(it);
}

CTqModalEventLoop* CTqEventFilter::GetNewestLoopOf(const CTqDocument* pDocument) const
{
    const auto it = std::find_if(m_loops.rbegin(), m_loops.rend(), [&](CTqModalEventLoop* pLoop) {
        return pLoop->GetDocument() == pDocument;
    });
    return it == m_loops.rend() ? nullptr : *it;
}

// An event that finds the queue empty (a command's end took the entry)
// does nothing.
void CTqEventFilter::ProcessPosponedExpression()
{
    const OdResBufPtr pChain = CTqPostedExpressions::Take();
    if (pChain.isNull())
        return;
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    TqSendCommand(true, ACTIVE_DOCUMENT(), &data, pChain);
}

bool CTqEventFilter::eventFilter(QObject* pObject, QEvent* pEvent)
{
    const int type = pEvent->type();
    if (type == QEvent::MouseButtonPress) {
        // The press that closes a pop-up must not reach the widget under it
        // as well.
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->setAttribute(Qt::WA_NoMouseReplay);
    }
    switch (type) {
    // Notifications for the input-point manager of the event's document;
    // the render library sends 1260-1263, 1270 and 1291 itself.
    case CTqCustomEvent::kOrthoModeChanged:
    case 1260:
    case 1261:
    case 1262:
    case 1263:
    case CTqCustomEvent::kWaitBegins:
    case CTqCustomEvent::kWaitEnds:
    case 1270:
    case 1291:
    case CTqCustomEvent::kCommandEnded:
    case CTqCustomEvent::kCommandCancelled:
        deliverToInputPointManager(pEvent);
        return true;
    case CTqCustomEvent::kInputToken:
        deliverToInputPointManager(pEvent);
        return RouteToModalLoop(pObject, pEvent, true);
    case CTqCustomEvent::kRunPostedExpression:
        ProcessPosponedExpression();
        return true;
    case CTqCustomEvent::kCursorMove:
        moveCursor(pEvent);
        break;
    case CTqCustomEvent::kExitRequest: {
        // Whatever runs is cancelled first; the exit command asks about
        // unsaved drawings and may be cancelled itself.
        const CTqSystemServices::CTqExpressionParserData defaults;
        TqSendCommand(true, ACTIVE_DOCUMENT(), &defaults, TqResult::kCancel, TqResult::kCancel,
                      OdResBuf::kRtString, L"_EXIT", TqResult::kNone);
        return true;
    }
    case CTqCustomEvent::kCheckMissingReferences:
        checkMissingReferences();
        break;
    default:
        break;
    }
    return RouteToModalLoop(pObject, pEvent, false);
}

bool CTqEventFilter::EndInnermostWaitWith(std::exception_ptr pError)
{
    // Loops register as they are made on the waiting command's stack, so
    // the last one is the loop whose exec the error is unwinding through.
    return !m_loops.empty() && m_loops.back()->EndWithError(std::move(pError));
}

bool CTqEventFilter::RouteToModalLoop(QObject* pObject, QEvent* pEvent, bool bDefault)
{
    if (m_loops.empty())
        return QObject::eventFilter(pObject, pEvent);
    CTqDocument* pDocument = nullptr;
    if (const CTqCustomEvent* pCustom = documentEvent(pEvent))
        pDocument = openDocument(pCustom->GetDocument());
    if (!pDocument)
        pDocument = ACTIVE_DOCUMENT();
    if (!pDocument)
        return bDefault;
    CTqModalEventLoop* pLoop = GetNewestLoopOf(pDocument);
    return pLoop ? pLoop->eventFilter(pObject, pEvent) : bDefault;
}
