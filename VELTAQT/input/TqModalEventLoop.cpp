#include "TqModalEventLoop.h"

#include "TqUserIOImpl.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqCommandWindow.h"

#include <commandsbase/TqNoteEditorTracker.h>
#include <kernel/TqCommandWindowBase.h>

#include <commandsbase/TqCursor.h>
#include <kernel/TqApplicationEventFilter.h>
#include <kernel/TqCommandToken.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqModalScript.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommand.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

// DEBUGMODE2: touch input from synthesized mouse events and gestures.
constexpr int kTouchDebugBit = 0x100000;

bool isOpen(const CTqDocument* pDocument)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager || !pDocument)
        return false;
    for (unsigned short i = 0; i < pManager->GetDocumentCount(); ++i) {
        if (pManager->GetDocumentByIndex(i) == pDocument)
            return true;
    }
    return false;
}

// The document an event is handled for: the active one, or the still open
// document a custom event names.
CTqDocument* documentOf(QEvent* pEvent)
{
    if (CTqCustomEvent::IsDocumentEvent(pEvent->type())) {
        auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
        if (pCustom && isOpen(pCustom->GetDocument()))
            return pCustom->GetDocument();
    }
    return ACTIVE_DOCUMENT();
}

bool isTouchDebugOn()
{
    CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost && (pHost->getDEBUGMODE2() & kTouchDebugBit) != 0;
}

// Whether a position of the document's view lies in its drawing area: the
// view paints the drawing over the whole of its widget.
bool isInDrawingArea(const QWidget* pWindow, const QPoint& position)
{
    return pWindow->rect().contains(position);
}

// Whether the command window's floating copy is the window the user works
// in now.
bool isSecondCommandWindowActive()
{
    auto* pWindow = dynamic_cast<CTqCommandWindow*>(GetTqCommandWindow());
    CTqCommandWindow* pSecond = pWindow ? pWindow->GetSecondCommandWindow() : nullptr;
    return pSecond && pSecond->isActiveWindow();
}

bool isMainSelectionRunning(CTqCommandDocument* pDocument)
{
    const CTqCommandToken* pToken = pDocument->GetActiveCommandToken();
    const OdEdCommand* pCommand = pToken ? pToken->GetCommand() : nullptr;
    return pCommand && pCommand->globalName().toQString().contains(QLatin1String("_MAINSELECT"));
}

} // namespace

CTqModalEventLoop::CTqModalEventLoop(CTqDocument* pDocument, bool bPointOnPress,
                                     bool bPointOnRelease)
    : m_pDocument(pDocument)
    , m_bPointOnPress(bPointOnPress)
    , m_bPointOnRelease(bPointOnRelease)
    , m_pResult(OdResBuf::newRb(OdResBuf::kRtNone))
{
    if (CTqApplicationEventFilter* pFilter = GetTqApplicationEventFilter())
        pFilter->RegisterModalLoop(this);
}

CTqModalEventLoop::CTqModalEventLoop(CTqDocument* pDocument, bool bPointOnPress,
                                     bool bPointOnRelease, CTqNoteEditorTracker* pTracker)
    : CTqModalEventLoop(pDocument, bPointOnPress, bPointOnRelease)
{
    m_bNoteEditor = true;
    m_pNoteEditorTracker = pTracker;
}

CTqModalEventLoop::~CTqModalEventLoop()
{
    if (CTqApplicationEventFilter* pFilter = GetTqApplicationEventFilter())
        pFilter->UnregisterModalLoop(this);
}

std::exception_ptr CTqModalEventLoop::TakeError()
{
    std::exception_ptr pError = m_pError;
    m_pError = nullptr;
    return pError;
}

bool CTqModalEventLoop::EndWithError(std::exception_ptr pError)
{
    if (m_bDone || !pError)
        return false;
    SetResultType(TqResult::kError);
    m_bDone = true;
    m_pError = std::move(pError);
    exit(0);
    return true;
}

void CTqModalEventLoop::Wait(const QString& prompt)
{
    m_prompt = prompt;
    // Without the application's filter no event would ever reach this loop:
    // the wait is cancelled rather than never ending.
    if (!GetTqApplicationEventFilter()) {
        SetResultType(TqResult::kCancel);
        m_bDone = true;
        return;
    }
    if (ExpectAnswer() && !m_bDone)
        exec();
}

bool CTqModalEventLoop::ExpectAnswer()
{
    if (CTqModalScript::Instance().AnswerInputWait(m_pDocument, m_prompt))
        return true;
    SetResultType(TqResult::kCancel);
    m_bDone = true;
    return false;
}

void CTqModalEventLoop::SetResultType(int type)
{
    m_pResult = OdResBuf::newRb(type);
}

bool CTqModalEventLoop::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (m_bNoteEditor)
        return NoteEditorFilter(pObject, pEvent);
    if (m_bDone)
        return QObject::eventFilter(pObject, pEvent);
    CTqDocument* pDocument = documentOf(pEvent);
    try {
        HandleEvent(pDocument, pObject, pEvent);
    } catch (...) {
        // The error ends the wait; MessageLoop raises it again once the
        // loop has returned.
        SetResultType(TqResult::kError);
        m_bDone = true;
        m_pError = std::current_exception();
    }
    if (m_bDone) {
        CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
        CTqUserIOImpl* pUserIO = pCommandDocument ? pCommandDocument->GetTqUserIOImpl() : nullptr;
        if (pUserIO && pUserIO->IsSkipCurrentInputPoint()) {
            SetResultType(OdResBuf::kRtNone);
            pUserIO->SkipCurrentInputPoint(false);
        }
        exit(0);
    }
    return QObject::eventFilter(pObject, pEvent);
}

bool CTqModalEventLoop::NoteEditorFilter(QObject* pObject, QEvent* pEvent)
{
    if (!m_pNoteEditorTracker || m_bDone)
        return QObject::eventFilter(pObject, pEvent);
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && isSecondCommandWindowActive())
        return QObject::eventFilter(pObject, pEvent);
    // An exit asked for while the text is edited ends the edit as a cancel
    // even when nothing ended this loop.
    CTqSystemServices* pServices = GetTqSystemServices();
    if (pServices && pServices->IsApplicationExiting()) {
        SetResultType(TqResult::kCancel);
        m_bDone = true;
        exit(0);
        return QObject::eventFilter(pObject, pEvent);
    }
    bool bConsumed = false;
    try {
        bConsumed = m_pNoteEditorTracker->eventFilter(pObject, pEvent, m_bDone, m_pResult);
    } catch (...) {
        // A kit error of the tracker, or any other, must not pass through
        // Qt's event dispatch: MessageLoopEx raises it again once the loop
        // has returned.
        SetResultType(TqResult::kError);
        m_bDone = true;
        m_pError = std::current_exception();
        exit(0);
        return true;
    }
    // A tracker that ends the edit without taking the event still ends it:
    // no later event would reach it.
    if (m_bDone)
        exit(0);
    return bConsumed || QObject::eventFilter(pObject, pEvent);
}

void CTqModalEventLoop::HandleEvent(CTqDocument* pDocument, QObject* pObject, QEvent* pEvent)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    if (!pCommandDocument)
        return;
    QWidget* pWindow = pCommandDocument->GetOverallWindow();
    CTqHostAppServices* pHost = GetTqHostAppServices();
    bool bTouch = pHost && pHost->getTOUCHSCREENMODE();

    switch (static_cast<int>(pEvent->type())) {
    case QEvent::Gesture:
        if (isTouchDebugOn() && pWindow && pObject == pWindow
            && isMainSelectionRunning(pCommandDocument)) {
            SetResultType(TqResult::kCancel);
            m_bDone = true;
        }
        return;
    case QEvent::MouseButtonRelease: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (isTouchDebugOn() && pMouse->source() != Qt::MouseEventNotSynthesized)
            bTouch = true;
        if (pMouse->button() == Qt::LeftButton
            && ((bTouch && m_bPointOnPress) || m_bPointOnRelease) && pWindow
            && pObject == pWindow)
            TakePoint(pDocument, pEvent);
        return;
    }
    case QEvent::MouseButtonPress: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (isTouchDebugOn() && pMouse->source() != Qt::MouseEventNotSynthesized)
            bTouch = true;
        if (!pWindow || pObject != pWindow || bTouch || pMouse->button() != Qt::LeftButton
            || !m_bPointOnPress)
            return;
        const QPoint global = pMouse->globalPos();
        if (QApplication::widgetAt(global) != pWindow)
            return;
        if (isInDrawingArea(pWindow, pWindow->mapFromGlobal(global)))
            TakePoint(pDocument, pEvent);
        return;
    }
    case CTqCustomEvent::kInputToken: {
        CTqUserIOImpl* pUserIO = pCommandDocument->GetTqUserIOImpl();
        CTqExpressionParser* pParser = pUserIO ? pUserIO->GetParameterParser() : nullptr;
        OdResBufPtr pToken;
        if (!pParser || !pParser->GetToken(pToken))
            return;
        // Set first: input sent while the token is processed is not taken
        // by this loop again.
        m_bDone = true;
        OdResBufPtr pResult;
        pParser->ProcessToken(pToken, pResult);
        m_pResult = pResult;
        if (m_pResult.isNull() || m_pResult->restype() == OdResBuf::kRtNone) {
            // Nothing answered (a transparent command ran, or the token
            // was a pause): the wait goes on.
            m_pResult = OdResBuf::newRb(OdResBuf::kRtNone);
            m_bDone = false;
            ExpectAnswer();
        }
        return;
    }
    default:
        return;
    }
}

void CTqModalEventLoop::TakePoint(CTqDocument* pDocument, QEvent* pEvent)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    CTqInputPointManagerImpl* pManager = pCommandDocument->GetTqInputPointManager();
    if (!pManager)
        return;
    pManager->InitializeHitTestInfo(pDocument->GetActiveTqView(), pEvent);
    pManager->UpdateTrackers(pEvent);
    m_pResult = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    m_pResult->setPoint3d(CTqCursor::GetFinalPoint(pManager));
    m_bDone = true;
}
