#include "TqDocumentWindowManager.h"

#include "TqDocumentWindow.h"
#include "TqWorkspaceImpl.h"
#include "commands/TqCommandDocument.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>

namespace {

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

QMdiSubWindow* subWindowOf(QWidget* pWindow)
{
    return pWindow ? qobject_cast<QMdiSubWindow*>(pWindow->parentWidget()) : nullptr;
}

} // namespace

CTqDocumentWindowManager::CTqDocumentWindowManager(QMainWindow* pParent, bool bTopLevelMode)
    : QObject(pParent), m_bTopLevelMode(bTopLevelMode)
{
    setObjectName(QStringLiteral("DocumentWindowManager"));
    if (!m_bTopLevelMode) {
        m_pWorkspace = new CTqWorkspaceImpl(pParent);
        if (pParent)
            pParent->setCentralWidget(m_pWorkspace);
        connect(m_pWorkspace.data(), &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* pSub) {
                    if (pSub && pSub->widget())
                        emit subWindowActivated(pSub->widget());
                });
    }
    // TODO(document windows): the hub's document reactor places the windows
    // once it exists; until then the manager follows the documents itself.
    if (CTqDocumentManager* pDocuments = documentManager()) {
        pDocuments->AddReactor(this);
        m_bRegistered = true;
        // Drawings open already get their windows now.
        OdSmartPtr<CTqDocumentIterator> pIt = pDocuments->CreateDocumentIterator();
        for (; !pIt.isNull() && !pIt->Done(); pIt->Step()) {
            DocumentCreated(pIt->Document());
            DatabaseAttached(pIt->Document());
        }
        if (CTqDocument* pActive = pDocuments->GetActiveDocument())
            DocumentActivated(pActive);
    }
}

CTqDocumentWindowManager::~CTqDocumentWindowManager()
{
    if (m_bRegistered)
        if (CTqDocumentManager* pDocuments = documentManager())
            pDocuments->RemoveReactor(this);
    // The documents own their windows and outlive the area: each window
    // leaves its sub-window before the area deletes the sub-windows.
    if (m_pWorkspace) {
        for (QMdiSubWindow* pSub : m_pWorkspace->subWindowList()) {
            if (QWidget* pWindow = pSub->widget()) {
                pWindow->hide();
                pWindow->setParent(nullptr);
            }
        }
    }
}

void CTqDocumentWindowManager::AddWindow(CTqDocumentWindow* pWindow)
{
    if (!pWindow || subWindowOf(pWindow))
        return;
    if (m_pWorkspace) {
        QMdiSubWindow* pSub = m_pWorkspace->addSubWindow(pWindow);
        // The document deletes its window; the sub-window is only a frame.
        pSub->setAttribute(Qt::WA_DeleteOnClose, false);
        pWindow->show();
        pSub->showMaximized();
    } else {
        pWindow->installEventFilter(this);
        pWindow->show();
    }
}

void CTqDocumentWindowManager::DocumentCreated(CTqDocument* pDocument)
{
    AddWindow(WindowOf(pDocument));
}

void CTqDocumentWindowManager::DatabaseAttached(CTqDocument* pDocument)
{
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    if (!pWindow || !pCommandDocument)
        return;
    // The drawing view shows inside the document's window once there is one.
    QWidget* pView = pCommandDocument->GetOverallWindow();
    if (pView && pView != pWindow->GetOverallWindow())
        pWindow->SetViewWidget(pView);
}

void CTqDocumentWindowManager::DocumentActivated(CTqDocument* pDocument)
{
    DatabaseAttached(pDocument);
    Activate(WindowOf(pDocument));
}

void CTqDocumentWindowManager::DocumentToBeDestroyed(CTqDocument* pDocument)
{
    CTqDocumentWindow* pWindow = WindowOf(pDocument);
    if (!pWindow)
        return;
    pWindow->removeEventFilter(this);
    if (QMdiSubWindow* pSub = subWindowOf(pWindow)) {
        pWindow->hide();
        pWindow->setParent(nullptr);
        if (m_pWorkspace)
            m_pWorkspace->removeSubWindow(pSub);
        pSub->deleteLater();
    }
}

bool CTqDocumentWindowManager::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A drawing window of its own became the active window.
    if (pEvent->type() == QEvent::WindowActivate)
        emit subWindowActivated(qobject_cast<QWidget*>(pWatched));
    return QObject::eventFilter(pWatched, pEvent);
}

CTqDocumentWindow* CTqDocumentWindowManager::WindowOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    return pCommandDocument ? qobject_cast<CTqDocumentWindow*>(pCommandDocument->GetDocumentWindow())
                            : nullptr;
}

void CTqDocumentWindowManager::Activate(CTqDocumentWindow* pWindow)
{
    if (!pWindow)
        return;
    if (QMdiSubWindow* pSub = subWindowOf(pWindow)) {
        if (m_pWorkspace && m_pWorkspace->activeSubWindow() != pSub)
            m_pWorkspace->setActiveSubWindow(pSub);
    } else if (m_bTopLevelMode) {
        pWindow->raise();
    }
}
