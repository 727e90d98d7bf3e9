#include "TqDocumentManagerReactorImpl.h"

#include "commands/TqCommandDocument.h"
#include "docwindows/TqDocumentWindow.h"
#include "docwindows/TqDocumentWindowManager.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqModule.h>
#include <kernel/TqModuleEvents.h>
#include <kernel/TqPerformanceData.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>

#include <QSignalBlocker>
#include <QWidget>

#include <utility>

namespace {

CTqDocumentWindowManager* windowManager()
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    return pFrame ? qobject_cast<CTqDocumentWindowManager*>(pFrame->GetDocumentWindowManager())
                  : nullptr;
}

CTqDocumentWindow* windowOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    return pCommandDocument
               ? qobject_cast<CTqDocumentWindow*>(pCommandDocument->GetDocumentWindow())
               : nullptr;
}

// The drawing view of the document, which takes the input.
QWidget* viewOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    return pCommandDocument ? pCommandDocument->GetOverallWindow() : nullptr;
}

// The sub-window or top-level frame around the window; null while the
// window manager has not placed it.
QWidget* frameOf(CTqDocumentWindow* pWindow)
{
    return pWindow ? pWindow->parentWidget() : nullptr;
}

void updateStatusBar(CTqDocument* pDocument)
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    if (CTqStatusBar* pStatusBar = pFrame ? pFrame->GetStatusBar() : nullptr)
        pStatusBar->UpdateButtons(pDocument);
}

void resetTime(CTqDocument* pDocument)
{
    if (CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument))
        pCommandDocument->ResetTime();
}

OdDbDatabase* databaseOf(CTqDocument* pDocument)
{
    return pDocument ? pDocument->baseDatabase() : nullptr;
}

unsigned documentCount()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? pManager->GetDocumentCount() : 0;
}

} // namespace

CTqDocumentManagerReactorImpl::CTqDocumentManagerReactorImpl(StartedHidden startedHidden)
    : m_startedHidden(std::move(startedHidden))
{
}

void CTqDocumentManagerReactorImpl::DocumentCreateStarted(CTqDocument*)
{
    // The counters are of one drawing's session.
    if (CTqPerformanceData* pData = GetPerformanceData())
        pData->Clear();
}

void CTqDocumentManagerReactorImpl::DocumentCreated(CTqDocument* pDocument)
{
    CTqDocumentWindow* pWindow = windowOf(pDocument);
    if (CTqDocumentWindowManager* pManager = windowManager()) {
        if (pWindow && pManager->AddWindow(pWindow))
            pWindow->ArrangeWindows();
    }
    QWidget* pView = viewOf(pDocument);
    if (pView) {
        pView->setEnabled(true);
        // The drawing draws its own cursor.
        pView->setCursor(Qt::BlankCursor);
    }
    updateStatusBar(pDocument);
    resetTime(pDocument);
    if (pView)
        pView->update();
}

void CTqDocumentManagerReactorImpl::DocumentToBeDestroyed(CTqDocument*) {}

void CTqDocumentManagerReactorImpl::DocumentDestroyed(CTqDocument* pDocument, const CTqString&)
{
    // Qt deletes the window itself later; the document lets it go.
    CTqDocumentWindowManager* pManager = windowManager();
    CTqDocumentWindow* pWindow = windowOf(pDocument);
    if (pManager && pWindow)
        pManager->RemoveWindow(pWindow);
}

void CTqDocumentManagerReactorImpl::DatabaseAttached(CTqDocument* pDocument)
{
    CTqModuleEvents::Fire_Event(CTqModule::kDatabaseAttached,
                                CTqModule::CTqEventData(databaseOf(pDocument), -1));
}

void CTqDocumentManagerReactorImpl::DatabaseDetached(CTqDocument* pDocument)
{
    CTqModuleEvents::Fire_Event(CTqModule::kDatabaseDetached,
                                CTqModule::CTqEventData(databaseOf(pDocument), -1));
}

void CTqDocumentManagerReactorImpl::DocumentToBeDeactivated(CTqDocument* pDocument)
{
    if (!pDocument)
        return;
    if (CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument))
        pCommandDocument->ShrinkMemory();
    // A disabled frame lets the document area turn a later press on it into
    // an activation command.
    if (QWidget* pFrame = frameOf(windowOf(pDocument)))
        pFrame->setEnabled(false);
    if (pDocument->baseDatabase())
        resetTime(pDocument);
}

void CTqDocumentManagerReactorImpl::DocumentActivated(CTqDocument*)
{
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    if (!pDocument)
        return;
    CTqDocumentWindow* pWindow = windowOf(pDocument);
    QWidget* pFrame = frameOf(pWindow);

    // Enabled first: the document area does not activate a disabled
    // sub-window.
    if (pFrame)
        pFrame->setEnabled(true);

    if (CTqDocumentWindowManager* pManager = windowManager()) {
        // Showing and activating the window must not come back as an
        // activation command.
        const QSignalBlocker blocker(pManager);
        if (pFrame && !pFrame->isVisible() && !IsStartedHidden()) {
            if (pManager->IsTopLevelMode()) {
                pFrame->show();
            } else {
                // A new sub-window follows the state of the one it replaces;
                // the first one comes up maximised.
                QWidget* pActive = pManager->ActiveSubWindow();
                if (documentCount() < 2 || !pActive || pActive->isMaximized())
                    pFrame->showMaximized();
                else
                    pFrame->showNormal();
            }
        }
        pManager->SetActiveSubWindow(pWindow);
    }

    if (pDocument->baseDatabase()) {
        QWidget* pView = viewOf(pDocument);
        if (pView) {
            pView->setEnabled(true);
            if (CTqTestUtils::IsGUIEnabled())
                pView->setFocus(Qt::OtherFocusReason);
            pView->setCursor(Qt::BlankCursor);
        }
        updateStatusBar(pDocument);
        resetTime(pDocument);
        if (pView)
            pView->update();
    }

    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqUI* pUI = pServices ? pServices->GetTqUI() : nullptr)
        pUI->SwitchViewTilesItemToolbar();
}

void CTqDocumentManagerReactorImpl::DocumentCreateCanceled(CTqDocument*) {}
