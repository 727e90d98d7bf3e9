#include "TqMainWindowImpl.h"

#include "TqMainWindowServices.h"
#include "TqOpenDrawingSet.h"
#include "TqStartupSwitches.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqSendCommand.h"
#include "docwindows/TqDocumentWindow.h"

#include <commandsbase/TqDesignResourceData.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqDocumentRequest.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {

// Posted with a heap QStringList of drawing names: by a second start, the
// recent-files menu and the start page.
constexpr int kOpenDrawingListEvent = 1278;
// Posted when a modal window let the main window go: the queued drawings'
// turn.
constexpr int kOpenQueuedDrawingsEvent = 1286;

// The most drawings one hand-over from a second start opens; far more than
// anyone selects to open at once.
constexpr int kMaxHandedOverDrawings = 1000;

// An open request of an existing drawing, as every road here opens it.
constexpr int kOpenExistingDrawing = 32;

// Geometry dragged inside the program carries this text; the drawing it is
// dropped on takes it, never the main window.
const QString kDroppedGeometry = QStringLiteral("._DROPGEOMETRY");
// A drag from the design-resource browser that names files to open.
const QString kDesignResourceFile = QStringLiteral("application/velta.DR.File");

// The extensions a drag may bring: drawings, exchange files, scripts,
// programs and standards. The product's own drawing extension joins them
// where the product enables it.
QStringList DroppableExtensions()
{
    QStringList extensions{QStringLiteral("dwg"), QStringLiteral("dxf"), QStringLiteral("lsp"),
                           QStringLiteral("scr"), QStringLiteral("mcr"), QStringLiteral("dws")};
    const CTqResources* pResources = GetTqResources();
    if (pResources && pResources->IsNativeFormatEnabled()) {
        const QString native = pResources->GetNativeDrawingExtension().toQString().mid(1);
        if (!native.isEmpty())
            extensions << native;
    }
    return extensions;
}

bool IsDroppableFile(const QUrl& url, const QStringList& extensions)
{
    const QFileInfo file(url.toLocalFile());
    if (!file.isFile())
        return false;
    // The text after the last dot, or the whole name without one: a
    // backup "a.dwg.bak" is no drawing.
    const QString last = file.fileName().split(QLatin1Char('.')).last();
    return extensions.contains(last, Qt::CaseInsensitive);
}

bool IsInsideCommand(const CTqDocument* pDocument)
{
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return pCommands && pCommands->IsCommandActive();
}

bool IsIdle(const CTqDocument* pDocument)
{
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return !pCommands || pCommands->IsQuiescent();
}

} // namespace

using namespace TqMainWindowServices;

void CTqMainWindowImpl::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (checkForValidDDEvent(pEvent))
        pEvent->acceptProposedAction();
}

void CTqMainWindowImpl::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (checkForValidDDEvent(pEvent))
        pEvent->acceptProposedAction();
}

void CTqMainWindowImpl::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    pEvent->accept();
}

bool CTqMainWindowImpl::checkForValidDDEvent(QDropEvent* pEvent)
{
    // A running command owns the drawing; an open now would cut into it.
    if (IsInsideCommand(ACTIVE_DOCUMENT()))
        return false;
    const QMimeData* pMimeData = pEvent->mimeData();
    if (!pMimeData)
        return false;
    const QStringList extensions = DroppableExtensions();
    for (const QUrl& url : pMimeData->urls()) {
        if (IsDroppableFile(url, extensions))
            return true;
    }
    return false;
}

void CTqMainWindowImpl::dropEvent(QDropEvent* pEvent)
{
    bool bOnDrawing = false;
    for (QWidget* pWidget = childAt(pEvent->pos()); pWidget && pWidget != this;
         pWidget = pWidget->parentWidget()) {
        const auto* pWindow = qobject_cast<CTqDocumentWindow*>(pWidget);
        if (pWindow && pWindow->GetDocument()) {
            bOnDrawing = true;
            break;
        }
    }
    const QMimeData* pMimeData = pEvent->mimeData();
    if (pMimeData && pMimeData->hasText()
        && pMimeData->text().compare(kDroppedGeometry, Qt::CaseInsensitive) == 0) {
        pEvent->ignore();
        return;
    }
    // A drawing's own window takes what is dropped on it. The kinds were
    // checked while the drag moved; what cannot be opened is the open's to
    // report.
    if (!bOnDrawing && pMimeData) {
        const bool bDesignResources = HasDesignResourceData(pMimeData);
        for (const QUrl& url : pMimeData->urls()) {
            if (bDesignResources && !pMimeData->hasFormat(kDesignResourceFile))
                continue;
            OpenDrawing(url.toLocalFile(), 0);
        }
    }
    pEvent->acceptProposedAction();
}

void CTqMainWindowImpl::OpenDrawing(const QString& path, int passThrough)
{
    CTqDocumentManager* pManager = DocumentManager();
    if (!pManager)
        return;
    CTqDocumentRequest request;
    request.mode = kOpenExistingDrawing;
    request.passThrough = passThrough;
    pManager->OpenDocument(CTqString(path), nullptr, reinterpret_cast<unsigned long>(&request),
                           OdString());
}

void CTqMainWindowImpl::OpenQueuedDocuments()
{
    CTqDocumentManager* pManager = DocumentManager();
    // Opening may queue more names (a modal box of the open blocks the
    // window); the loop takes them too.
    while (!m_queuedDocuments.isEmpty()) {
        const QString name = m_queuedDocuments.takeFirst();
        if (pManager && pManager->GetDocumentByFileName(CTqString(name)))
            continue;
        OpenDrawing(name, 0);
    }
}

void CTqMainWindowImpl::handleMessage(const QString& message, bool& result)
{
    result = false;
    // Every argument of the second start comes in double quotes.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList arguments;
    for (auto it = quoted.globalMatch(message); it.hasNext();)
        arguments << it.next().captured(1);
    int argc = arguments.size();
    const CTqStartupSwitches switches(argc, nullptr, arguments);
    QStringList drawings;
    for (const CTqString& name : switches.GetDrawingFiles())
        drawings << name.toQString();
    if (drawings.isEmpty() || drawings.first().isEmpty())
        return;
    // Every name costs a search and, when missing, a box the user must close:
    // a sender must not be able to keep the program busy for as long as it
    // likes. The rest is refused at once, in one message.
    if (drawings.size() > kMaxHandedOverDrawings) {
        const int refused = drawings.size() - kMaxHandedOverDrawings;
        drawings.erase(drawings.begin() + kMaxHandedOverDrawings, drawings.end());
        if (CTqSystemServices* pServices = GetTqSystemServices()) {
            pServices->MessageBox(
                CTqString(QCoreApplication::translate(
                              "CTqStartupSwitches",
                              "%1 more drawings were handed over; they are not opened: "
                              "one hand-over opens at most %2.")
                              .arg(refused)
                              .arg(kMaxHandedOverDrawings)),
                CTqString(QCoreApplication::translate("CTqStartupSwitches", "Error")), 0);
        }
    }

    CTqDocument* pActive = ACTIVE_DOCUMENT();
    TqSendCommand(true, pActive, nullptr, TqResult::kCancel, TqResult::kNone);
    QCoreApplication::postEvent(
        MainFrameWidget(this),
        new CTqCustomEvent(kOpenDrawingListEvent, pActive, new QStringList(drawings)));
    // The drawings open before the second start is told they did.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    result = true;
    const bool bWasBlocked = blockSignals(false);
    emit needToShow();
    blockSignals(bWasBlocked);
}

bool CTqMainWindowImpl::HandleDrawingEvent(QEvent* pEvent)
{
    const int type = static_cast<int>(pEvent->type());
    if (type == kOpenQueuedDrawingsEvent) {
        // A command still running opens them when it is done.
        CTqDocumentManager* pManager = DocumentManager();
        CTqDocument* pActive = pManager ? pManager->GetActiveDocument() : nullptr;
        if (!pActive || IsIdle(pActive))
            OpenQueuedDocuments();
        return true;
    }
    if (type != kOpenDrawingListEvent && type != CTqOpenDrawingSet::kEventType)
        return false;
    auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
    if (!pCustom || !pCustom->GetPayload())
        return true;

    if (type == CTqOpenDrawingSet::kEventType) {
        const std::unique_ptr<CTqOpenDrawingSet> pSet(
            static_cast<CTqOpenDrawingSet*>(pCustom->GetPayload()));
        for (const CTqString& name : pSet->names)
            OpenDrawing(name.toQString(), pSet->passThrough);
        return true;
    }

    const QStringList names = *std::unique_ptr<QStringList>(
        static_cast<QStringList*>(pCustom->GetPayload()));
    CTqSystemServices* pServices = GetTqSystemServices();
    for (const QString& name : names) {
        // A modal window holds the program: the names wait for it to go.
        if (m_bBlocked) {
            m_queuedDocuments << name;
            continue;
        }
        if (name.isEmpty() || !pServices)
            continue;
        const QString path =
            pServices->FindFile(CTqString(name), false, nullptr, 0).toQString();
        if (path.isEmpty()) {
            pServices->MessageBox(
                CTqString(QCoreApplication::translate("CTqStartupSwitches",
                                                      "Cannot find drawing %1.")
                              .arg(name)),
                CTqString(QCoreApplication::translate("CTqStartupSwitches", "Error")), 0);
            continue;
        }
        // The search may have found it on the support paths: open what it
        // found, not the bare name.
        OpenDrawing(path, 0);
    }
    return true;
}
