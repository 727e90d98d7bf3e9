#include "TqUserIOImpl.h"

#include "TqModalEventLoop.h"
#include "TqPendingInputScope.h"
#include "commands/TqCommandDocument.h"

#include <commandsbase/TqNoteEditorTracker.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>
#include <kernel/TqViewportSnapShot.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdAbstractViewPE.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGsView.h>

#include <QCursor>
#include <QWidget>

namespace {

// The editing mode whose text is never zoomed to.
constexpr int kModeWithoutZoom = 3;
// The box of a text out of sight fills half the view once zoomed to.
constexpr double kZoomMargin = 2.0;

// A change of a view's camera made here, announced when it is done, also
// when it fails half way.
class ViewChangeScope
{
public:
    explicit ViewChangeScope(OdGsView* pView) : m_pView(pView) { m_pView->beginViewChange(); }
    ~ViewChangeScope() { m_pView->endViewChange(); }
    ViewChangeScope(const ViewChangeScope&) = delete;
    ViewChangeScope& operator=(const ViewChangeScope&) = delete;

private:
    OdGsView* m_pView;
};

// What an edit in place changed around it, undone on every way out in
// this order: the note-editor tracker off the list of extra trackers, the
// request no longer pending, the interface enabled, the request's context
// closed.
class NoteEditorScope
{
public:
    explicit NoteEditorScope(CTqUserIOImpl* pUserIO) : m_pUserIO(pUserIO)
    {
        m_pUserIO->BeginInput();
    }
    ~NoteEditorScope()
    {
        if (m_pServices)
            m_pServices->DisableUI(false, true, true);
        m_pUserIO->EndInput();
    }
    NoteEditorScope(const NoteEditorScope&) = delete;
    NoteEditorScope& operator=(const NoteEditorScope&) = delete;

    // The docks, toolbars, menus, layout tabs and command window are off
    // while the text is edited.
    void DisableInterface()
    {
        m_pServices = GetTqSystemServices();
        if (m_pServices)
            m_pServices->DisableUI(true, true, true);
    }

private:
    CTqUserIOImpl* m_pUserIO;
    CTqSystemServices* m_pServices = nullptr;
};

// One pass of the edit's waits: the request is pending and the tracker is
// last of the extra trackers.
class EditPassScope
{
public:
    EditPassScope(CTqInputContext* pContext, std::vector<CTqTracker*>& list, CTqTracker* pTracker)
        : m_pending(pContext), m_list(list)
    {
        m_list.push_back(pTracker);
    }
    ~EditPassScope() { m_list.pop_back(); }
    EditPassScope(const EditPassScope&) = delete;
    EditPassScope& operator=(const EditPassScope&) = delete;

private:
    CTqPendingInputScope m_pending;
    std::vector<CTqTracker*>& m_list;
};

// Brings a box that lies out of sight into the view (half its size);
// false when nothing was zoomed: mode 3, no extents, or a corner of the box
// in sight already.
bool zoomToOutOfSight(OdGsView* pView, const OdDbEntity* pEntity, int mode)
{
    if (mode == kModeWithoutZoom || !pView || !pEntity)
        return false;
    OdGeExtents3d box;
    if (pEntity->getGeomExtents(box) != eOk || !box.isValidExtents())
        return false;
    if (CTqUtils::IsPointInsideViewport(pView, box.minPoint(), 1.0)
        || CTqUtils::IsPointInsideViewport(pView, box.maxPoint(), 1.0))
        return false;
    OdGeExtents3d viewBox = box;
    viewBox.transformBy(pView->viewingMatrix());
    OdAbstractViewPEPtr pZoom = OdAbstractViewPE::cast(pView);
    if (pZoom.isNull())
        return false;
    ViewChangeScope change(pView);
    pZoom->zoomExtents(pView, &viewBox, kZoomMargin);
    return true;
}

} // namespace

int CTqUserIOImpl::GetNoteEditor(OdSmartPtr<OdDbEntity>& pEntity, int mode, int value,
                                 const CTqString& /*text*/, std::vector<CTqTracker*>* pExtra,
                                 const OdGePlane* /*pPlane*/, bool bFlag)
{
    NoteEditorScope scope(this);
    if (!m_pDocument || !m_pDocument->baseDatabase())
        return TqResult::kSuccess;
    scope.DisableInterface();

    // Held: the view must outlive the edit even when its window goes.
    const OdGsViewPtr pView = m_pDocument->GetActiveTqView();
    const CTqViewportSnapShot before(pView.get());
    CTqViewportSnapShot zoomed;
    const bool bZoomed = zoomToOutOfSight(pView.get(), pEntity.get(), mode);
    if (bZoomed)
        zoomed.Take(pView.get());

    CTqNoteEditorTracker tracker(pEntity, mode, GetWorkingPlane(), bFlag, value);
    std::vector<CTqTracker*> ownList;
    std::vector<CTqTracker*>& list = pExtra ? *pExtra : ownList;
    OdResBufPtr pResult;
    int code = TqResult::kSuccess;
    for (bool bEnded = false; !bEnded;) {
        m_userInput = CTqString();
        {
            EditPassScope pass(GetCurrentInputContext(), list, &tracker);
            pResult.release();
            while (pResult.isNull() || pResult->restype() == TqResult::kNone)
                MessageLoopEx(true, true, false, &tracker, pResult, &list);
        }
        switch (pResult->restype()) {
        case TqResult::kSuccess:
            code = TqResult::kSuccess;
            bEnded = true;
            break;
        case OdResBuf::kRtPoint3d:
            code = TqResult::kNone;
            bEnded = true;
            break;
        case TqResult::kCancel:
        case TqResult::kError:
            PrintParameter(pResult);
            code = pResult->restype();
            bEnded = true;
            break;
        default:
            break;   // nothing the edit ends with: it goes on
        }
    }

    // The view comes back only when the user left it where the zoom put it.
    if (bZoomed) {
        CTqViewportSnapShot after;
        {
            ViewChangeScope change(pView.get());
            after.Take(pView.get());
        }
        if (after == zoomed)
            before.ApplyToView(pView.get());
    }
    return code;
}

void CTqUserIOImpl::MessageLoopEx(bool bPointOnPress, bool bPointOnRelease, bool /*bUnused*/,
                                  CTqNoteEditorTracker* pNoteTracker, OdResBufPtr& pResult,
                                  const std::vector<CTqTracker*>* pExtra)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    // Nobody is there to answer in an unattended run: the edit ends as a
    // cancel instead of waiting for ever.
    if ((pServices && pServices->IsApplicationExiting()) || CTqTestUtils::IsUnattended()) {
        pResult = OdResBuf::newRb(TqResult::kCancel);
        return;
    }

    // Put back on every way out: the trackers, the abort switch of a
    // selection being built, the cursor of the active document's window.
    struct WaitScope
    {
        CTqUserIOImpl* pUserIO;
        const std::vector<CTqTracker*>* pExtra;
        CTqSelectionSetImplPrivate* pSelection = nullptr;
        bool bAbortAllowed = true;
        QWidget* pWindow = nullptr;
        QCursor cursor;
        ~WaitScope()
        {
            if (pWindow)
                pWindow->setCursor(cursor);
            if (pSelection && pUserIO->GetSelectionSetPtr(1) == pSelection)
                pSelection->SetIsAbortAllowed(bAbortAllowed);
            pUserIO->PopTrackers(nullptr, pExtra);
        }
    } scope{this, pExtra};
    PushTrackers(nullptr, pExtra);
    scope.pSelection = GetSelectionSetPtr(1);
    if (scope.pSelection) {
        scope.bAbortAllowed = scope.pSelection->IsAbortAllowed();
        scope.pSelection->SetIsAbortAllowed(true);
    }

    TellTrackers(CTqCustomEvent::kWaitBegins);
    CTqModalEventLoop loop(m_pDocument, bPointOnPress, bPointOnRelease, pNoteTracker);
    if (CTqCommandDocument* pActive = CTqCommandDocument::Of(ACTIVE_DOCUMENT())) {
        scope.pWindow = pActive->GetOverallWindow();
        if (scope.pWindow)
            scope.cursor = scope.pWindow->cursor();
    }
    try {
        loop.Wait(m_currentPrompt.toQString());
    } catch (...) {
        TellTrackers(CTqCustomEvent::kWaitEnds);
        throw;
    }
    TellTrackers(CTqCustomEvent::kWaitEnds);
    pResult = loop.GetResult();
    if (std::exception_ptr pError = loop.TakeError())
        std::rethrow_exception(pError);
}
