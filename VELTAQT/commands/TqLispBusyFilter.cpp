#include "TqLispBusyFilter.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqSystemServices.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

#include <vector>

namespace {

// A request carries no data beyond its type and, for the program's own
// events, a document: the same request made again later is the same.
struct HeldRequest
{
    QPointer<QObject> pReceiver;
    int type;
    bool bCustom;
    CTqDocument* pDocument;
};

std::vector<HeldRequest>& heldRequests()
{
    static std::vector<HeldRequest> s_held;
    return s_held;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool isBreakKey(const QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::ShortcutOverride)
        return false;
    const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
    const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
    return (pKey->key() == Qt::Key_Escape && modifiers == Qt::NoModifier)
           || (pKey->key() == Qt::Key_C && modifiers == Qt::ControlModifier);
}

} // namespace

CTqLispBusyFilter::CTqLispBusyFilter()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(this);
}

CTqLispBusyFilter::~CTqLispBusyFilter()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(this);
}

void CTqLispBusyFilter::ReleaseHeld()
{
    std::vector<HeldRequest> held;
    held.swap(heldRequests());
    for (const HeldRequest& request : held) {
        if (!request.pReceiver)
            continue;
        QEvent* pEvent = request.bCustom
                             ? new CTqCustomEvent(request.type, request.pDocument)
                             : new QEvent(static_cast<QEvent::Type>(request.type));
        QCoreApplication::postEvent(request.pReceiver, pEvent);
    }
}

bool CTqLispBusyFilter::eventFilter(QObject* pObject, QEvent* pEvent)
{
    const int type = pEvent->type();
    if (type == CTqCustomEvent::kExitRequest || type == CTqCustomEvent::kRunPostedExpression) {
        const auto* pCustom = dynamic_cast<const CTqCustomEvent*>(pEvent);
        heldRequests().push_back(HeldRequest{pObject, type, pCustom != nullptr,
                                             pCustom ? pCustom->GetDocument() : nullptr});
        return true;
    }
    if (!isUserInput(pEvent->type()))
        return false;
    if (isBreakKey(pEvent)) {
        if (CTqSystemServices* pServices = GetTqSystemServices())
            pServices->SetUserBreak(true);
    }
    return true;
}
