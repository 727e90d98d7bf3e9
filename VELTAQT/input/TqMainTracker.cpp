#include "TqMainTracker.h"

#include "TqMainSelectionSet.h"
#include "TqUserIOContext.h"
#include "TqUserIOImpl.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqSendCommand.h"

#include <commandsbase/TqViewForZoomPan.h>
#include <kernel/TqCommandToken.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqModule.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesEntityMove.h>
#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdEdCommand.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGsView.h>

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

// DEBUGMODE2: gestures come as native touch gestures.
constexpr int kNativeGestureBit = 0x100000;
// SHORTCUTMENU: a quick right click is Enter; the right button does nothing.
constexpr int kRightClickIsEnter = 16;
constexpr int kRightClickDisabled = 32;
// The flag of a command that only changes the view (zoom, pan ...).
constexpr OdInt32 kViewCommandFlag = 0x8000000;
// A world movement below this is no movement.
constexpr double kTolerance = 1e-10;

using ParserData = CTqMainTracker::ParserData;

// A command chain built item by item.
class CChain
{
public:
    CChain& Text(const OdString& text)
    {
        OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtString);
        pItem->setString(text);
        return Add(pItem);
    }
    CChain& Point(const OdGePoint3d& point)
    {
        OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtPoint3d);
        pItem->setPoint3d(point);
        return Add(pItem);
    }
    CChain& Short(int value)
    {
        OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtInt16);
        pItem->setInt16(static_cast<OdInt16>(value));
        return Add(pItem);
    }
    CChain& Cancel() { return Add(OdResBuf::newRb(TqResult::kCancel)); }
    OdResBufPtr Head() const { return m_pHead; }

private:
    CChain& Add(const OdResBufPtr& pItem)
    {
        if (m_pHead.isNull())
            m_pHead = pItem;
        else
            m_pLast->setNext(pItem.get());
        m_pLast = pItem;
        return *this;
    }
    OdResBufPtr m_pHead;
    OdResBufPtr m_pLast;
};

ParserData quietData(bool bHiddenAllowed)
{
    ParserData data;
    for (const ParserData::Byte byte :
         {ParserData::kSuppressSystemOutput, ParserData::kSuppressCommandOutput,
          ParserData::kSuppressCommandNames, ParserData::kIgnoreLISP, ParserData::kRawInput})
        data.Set(byte);
    if (bHiddenAllowed)
        data.Set(ParserData::kHiddenCommandAllowed);
    return data;
}

int hostValue(int (*read)(const CTqHostAppServices*), int fallback)
{
    const CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? read(pHost) : fallback;
}

int zoomFactor()
{
    return hostValue([](const CTqHostAppServices* p) { return int(p->getZOOMFACTOR()); }, 60);
}

// 0 none, 1 Shift, 2 Ctrl, 3 both: the customisation's numbering.
int modifierCode(const CTqHitTestInfoImpl& hitTest)
{
    return (hitTest.IsShiftPressed() ? 1 : 0) | (hitTest.IsCtrlPressed() ? 2 : 0);
}

bool isEntityMoveEnabled()
{
    CTqPreferences* pPreferences = CTqPreferences::OfCurrentProfile();
    return pPreferences && pPreferences->EntityMove()->GetEntityMoveEnabled();
}

CTqUserIOImpl* userIOOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    return pCommands ? pCommands->GetTqUserIOImpl() : nullptr;
}

// The drawing point an idle click gives: the rubber line's when the input
// engine computed one, else the one under the cursor.
OdGePoint3d clickPoint(CTqHitTestInfoImpl& hitTest, bool bClickPoint)
{
    CTqInputPointManagerImpl* pManager = hitTest.GetTqInputPointManager();
    const OdGePoint3d* pRubber =
        bClickPoint ? pManager->GetRubberLineClickPoint() : pManager->GetRubberLinePoint();
    if (pRubber)
        return *pRubber;
    OdGePoint3d point(hitTest.GetDevicePoint().x(), hitTest.GetDevicePoint().y(), 0.0);
    if (const OdGsView* pView = hitTest.GetView())
        point.transformBy(pView->deviceToWorldMatrix());
    else
        point = pManager->DevicePointToWorld(hitTest.GetDevicePoint());
    return point;
}

// Whether the press is on an entity of the main set (within the pickbox):
// only then may a drag that follows carry the set away; a press beside
// it picks or opens a window as usual.
bool pressIsOnMainSet(CTqDocument* pDocument, CTqHitTestInfoImpl& hitTest,
                      const CTqSelectionSetImplPrivate& main)
{
    OdGsView* pView = hitTest.GetView();
    if (!pView || main.IsEmpty())
        return false;
    const int pickbox =
        hostValue([](const CTqHostAppServices* p) { return int(p->getPICKBOX()); }, 3);
    CTqSelectionSetImplPrivate under(pDocument, CTqSelectionSetImplPrivate::kNoOptions);
    under.SelectByPoint(clickPoint(hitTest, false), std::max(pickbox, 1) * pView->unitsPerPixel(),
                        pView, nullptr, false);
    for (const OdDbObjectId& id : under.GetIdArray()) {
        if (main.IsMember(id))
            return true;
    }
    return false;
}

} // namespace

CTqMainTracker::CTqMainTracker(CTqDocument* pDocument)
    : CTqTracker(QStringLiteral("CTqMainTracker"))
    , m_pDocument(pDocument)
{
}

CTqMainTracker::~CTqMainTracker()
{
    ReleaseDraggingPreview();
}

void CTqMainTracker::Send(CTqDocument* pDocument, const ParserData& data, OdResBufPtr pChain)
{
    if (m_sendSink) {
        m_sendSink(pDocument, data, pChain);
        return;
    }
    TqSendCommand(true, pDocument, &data, pChain);
}

bool CTqMainTracker::TrackEvent(QEvent* pEvent)
{
    CTqUserIOImpl* pUserIO = userIOOf(m_pDocument);
    if (!pEvent || !pUserIO)
        return false;
    CTqHitTestInfoImpl& hitTest = *pUserIO->GetHitTestInfoImpl();
    switch (pEvent->type()) {
    case QEvent::KeyPress:
        // The command line hands keys on without reading them first.
        pUserIO->InitializeHitTestInfo(hitTest.GetView(), pEvent);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
        break;
    default:
        return false;
    }
    // A request that waits takes clicks and keys itself; zoom and pan work
    // at any time.
    if (pUserIO->IsInWait() || pUserIO->IsPending()) {
        if (hitTest.IsWheel())
            return OnWheel(hitTest);
        if (hitTest.IsGesture())
            return OnGesture(hitTest);
        if (hitTest.IsMiddlePress() && !hitTest.IsShiftPressed() && !hitTest.IsCtrlPressed()) {
            CTqViewWidget* pView = GetTqViewForZoomPan(m_pDocument);
            if (!pView)
                return false;
            pView->BeginDragPan(hitTest.GetDevicePoint());
            return true;
        }
        return false;
    }
    return DoAction(hitTest);
}

void CTqMainTracker::Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const
{
    CTqUserIOImpl* pUserIO = userIOOf(m_pDocument);
    const CTqHitTestInfoImpl* pHitTest = pUserIO ? pUserIO->GetHitTestInfoImpl() : nullptr;
    if (pHitTest && pHitTest->GetDraggedDatabase() != 0)
        DrawDragDropPreview(painter, worldToDevice, *pHitTest);
}

void CTqMainTracker::CheckRegenAbort(CTqHitTestInfoImpl& /*hitTest*/)
{
    CTqDocument* pActive = ACTIVE_DOCUMENT();
    CTqDisplayDeviceImpl* pDevice = pActive ? pActive->GetTqDisplayDevice() : nullptr;
    CTqUI* pUI = GetTqUI();
    if (!pDevice || !pUI)
        return;
    // TODO(display device busy state): the device draws synchronously, so
    // it is never busy while events could come in.
    const bool bBusy = false;
    pUI->CheckEvents(!bBusy, true, !bBusy, !bBusy);
}

bool CTqMainTracker::IsViewCommandActive(const CTqHitTestInfoImpl& hitTest) const
{
    CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
    const CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    const CTqCommandToken* pToken = pCommands ? pCommands->GetActiveCommandToken() : nullptr;
    const OdEdCommand* pCommand = pToken ? pToken->GetCommand() : nullptr;
    return pCommand && (pCommand->flags() & kViewCommandFlag) != 0;
}

double CTqMainTracker::GestureFactor(double scale, int zoomFactor)
{
    const double f = zoomFactor / 300.0;
    return scale >= 1.0 ? f * (scale - 1.0) + 1.0 : 1.0 - f * (1.0 - scale);
}

void CTqMainTracker::ProcessGesture(CTqViewWidget* pView, const QPoint& position,
                                    const QPointF& offset, double scale)
{
    if (!pView)
        return;
    const QPointF pixels(static_cast<int>(offset.x()), static_cast<int>(offset.y()));
    const OdGePoint3d from = pView->DeviceToWorld(QPointF(0, 0));
    const OdGePoint3d to = pView->DeviceToWorld(pixels);
    if (from.distanceTo(to) > kTolerance)
        pView->PanPixels(pixels);
    if (std::abs(scale - 1.0) > kTolerance)
        pView->ZoomAbout(position, scale);
}

bool CTqMainTracker::DoAction(CTqHitTestInfoImpl& hitTest)
{
    const CTqIncrementalTimerHelper timing("CTqMainTracker::Update");
    bool bHandled = false;
    // TODO(add-on API): the add-on mouse hook ("._MOUSEHOOK ") sees wanted
    // button events first once add-ons can register one.
    if (hitTest.IsWheel()) {
        bHandled = OnWheel(hitTest);
    } else if (hitTest.IsGesture()) {
        bHandled = OnGesture(hitTest);
    } else if (hitTest.IsLeftPress()) {
        bHandled = OnLeftPress(hitTest);
    } else if (hitTest.IsLeftRelease()) {
        ReleaseDraggingPreview();
        bHandled = true;
    } else if (hitTest.IsEsc()) {
        bHandled = OnEscape(hitTest);
    } else if (hitTest.IsMiddlePress()) {
        bHandled = OnMiddlePress(hitTest);
    } else if (hitTest.IsMiddleDoubleClick()) {
        CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
        Send(pDocument, quietData(false), CChain().Text(L"'._ZOOM").Text(L"_FIT").Head());
        bHandled = true;
    } else if (hitTest.IsMiddleRelease()) {
        bHandled = true;
    } else if (hitTest.IsRightPress()) {
        bHandled = OnRightPress(hitTest);
    } else if (hitTest.IsRightRelease()) {
        bHandled = OnRightRelease(hitTest);
    } else if (hitTest.IsDoubleClick()) {
        bHandled = OnDoubleClick(hitTest);
    } else if (hitTest.IsMotion()) {
        bHandled = OnMotion(hitTest);
    }
    // Something dragged over the view shows instead of the cursor.
    if (bHandled && hitTest.GetDraggedDatabase() != 0)
        hitTest.DisableCursor();
    return bHandled;
}

bool CTqMainTracker::OnWheel(CTqHitTestInfoImpl& hitTest)
{
    CTqViewWidget* pView = GetTqViewForZoomPan(hitTest.GetDocument() ? hitTest.GetDocument()
                                                                      : m_pDocument);
    if (!pView)
        return false;
    // TODO(undo records): outside commands the zoom becomes an undo step
    // ("INTELLIZOOM") once the document can start a named record.
    const bool bReversed =
        hostValue([](const CTqHostAppServices* p) { return int(p->getZOOMWHEEL()); }, 0) == 1;
    const double factor = m_wheel.Add(hitTest.GetWheelDelta(), zoomFactor(), bReversed);
    pView->ZoomAbout(hitTest.GetDevicePoint(), factor);
    return true;
}

bool CTqMainTracker::OnGesture(CTqHitTestInfoImpl& hitTest)
{
    CTqViewWidget* pView = GetTqViewForZoomPan(hitTest.GetDocument() ? hitTest.GetDocument()
                                                                      : m_pDocument);
    if (!pView)
        return false;
    const int debug =
        hostValue([](const CTqHostAppServices* p) { return int(p->getDEBUGMODE2()); }, 0);
    const QPoint position = hitTest.GetDevicePoint();
    // TODO(undo records): "GESTURE", "PAN" and "INTELLIZOOM" undo steps
    // outside commands.
    if ((debug & kNativeGestureBit) && hitTest.IsNativeGesture()) {
        if (!hitTest.IsZoomGesture())
            return false;
        switch (hitTest.GetGesturePhase()) {
        case 1:
            m_gestureStart = position;
            return true;
        case 2: {
            const QPointF delta = position - m_gestureStart;
            m_gestureStart = position;
            ProcessGesture(pView, position, delta,
                           GestureFactor(hitTest.GetGestureScale(), zoomFactor()));
            return true;
        }
        default:
            pView->update();
            return true;
        }
    }
    if (hitTest.IsPanGesture()) {
        ProcessGesture(pView, position, hitTest.GetGestureDelta(), 1.0);
        return true;
    }
    if (hitTest.IsZoomGesture()) {
        ProcessGesture(pView, position, QPointF(),
                       GestureFactor(hitTest.GetGestureScale(), zoomFactor()));
        return true;
    }
    return false;
}

bool CTqMainTracker::OnLeftPress(CTqHitTestInfoImpl& hitTest)
{
    CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    const OdGsView* pActiveView = pDocument ? pDocument->GetActiveTqView() : nullptr;
    if (!pCommands || pDocument != ACTIVE_DOCUMENT() || !pActiveView)
        return false;
    // TODO(sheet viewports): with one view per document a press is always
    // in the active view; a press into another viewport will make it
    // current (CVPORT) instead of picking.
    CTqInputPointManagerImpl* pManager = hitTest.GetTqInputPointManager();
    CTqUserIOImpl* pUserIO = pCommands->GetTqUserIOImpl();
    CTqSelectionSetImplPrivate* pMain = pCommands->GetTqMainSelection();
    if (!pMain)
        return false;
    if (!hitTest.IsSuppressed(CTqHitTestInfoImpl::kSuppressEditor)
        && !hitTest.IsSuppressed(CTqHitTestInfoImpl::kSuppressOverlay)) {
        if (const CTqGripPoint* pGrip = pManager->GetGripPoint()) {
            const OdGePoint3d gripPoint = pGrip->point;
            pUserIO->Fire_EndQuiescentState();
            if (!hitTest.IsShiftPressed()) {
                pMain->RemoveInvalid(0x71, pManager, false);
                if (!pMain->IsEmpty())
                    Send(pDocument, ParserData(),
                         CChain().Text(L"._SNAPGRIP ").Point(gripPoint).Head());
            }
            pUserIO->Fire_BeginQuiescentState();
            return true;
        }
    }
    if (hitTest.IsSuppressed(CTqHitTestInfoImpl::kSuppressPick))
        return false;
    m_bSelectionChangedByClick = false;
    m_bPressOnMainSet = pressIsOnMainSet(pDocument, hitTest, *pMain);
    const int before = pMain->GetLength();
    pMain->SetToggleMode(!pMain->IsRemoveMode() && hitTest.IsShiftPressed());
    Send(pDocument, ParserData(),
         CChain().Text(L"._MAINSELECT ").Point(clickPoint(hitTest, false)).Head());
    pMain->SetToggleMode(false);
    if (pMain->GetLength() != before)
        m_bSelectionChangedByClick = true;
    return true;
}

bool CTqMainTracker::OnEscape(CTqHitTestInfoImpl& hitTest)
{
    CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (!pCommands || !pCommands->IsQuiescent())
        return false;
    if (CTqSelectionSetImplPrivate* pMain = pCommands->GetTqMainSelection())
        pMain->Clear();
    const CTqString cancel(QCoreApplication::translate("CTqMainTracker", "Cancel"));
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWrite(CTqUtils::quoteString(cancel, true) + CTqString(L"\n"), pDocument);
    CTqUserIOImpl* pUserIO = pCommands->GetTqUserIOImpl();
    pUserIO->Fire_EndQuiescentState();
    pUserIO->Fire_BeginQuiescentState();
    return true;
}

bool CTqMainTracker::OnMiddlePress(CTqHitTestInfoImpl& hitTest)
{
    const int modifiers = modifierCode(hitTest);
    if (modifiers != 0) {
        CTqUI* pUI = GetTqUI();
        return pUI && pUI->ProcessMouseClick(3, modifiers);
    }
    if (hostValue([](const CTqHostAppServices* p) { return int(p->getMBUTTONPAN()); }, 1) == 0) {
        CTqUI* pUI = GetTqUI();
        return pUI && pUI->ProcessMouseClick(3, 0);
    }
    CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
    CTqViewWidget* pView = GetTqViewForZoomPan(pDocument);
    if (!pView)
        return false;
    // The view follows the cursor until the button comes up; the command
    // makes the pan a step that history and macros see.
    pView->BeginDragPan(hitTest.GetDevicePoint());
    Send(pDocument, quietData(true), CChain().Text(L"'._PAN_INTERNAL").Head());
    return true;
}

bool CTqMainTracker::OnRightPress(CTqHitTestInfoImpl& hitTest)
{
    m_bModifierMenuShown = false;
    const int modifiers = modifierCode(hitTest);
    if (modifiers != 0) {
        m_bModifierMenuShown = true;
        if (CTqUI* pUI = GetTqUI())
            pUI->ProcessMouseClick(2, modifiers);
    }
    if (m_bModifierMenuShown)
        hitTest.GetTqInputPointManager()->StopContinuousEventTimer();
    return true;
}

void CTqMainTracker::ShowShortcutMenu()
{
    CTqUI* pUI = GetTqUI();
    if (pUI && !pUI->DisplayContextMenu())
        pUI->ProcessMouseClick(2, 0);
}

bool CTqMainTracker::OnRightRelease(CTqHitTestInfoImpl& /*hitTest*/)
{
    const bool bMenuShown = m_bModifierMenuShown;
    m_bModifierMenuShown = false;
    if (bMenuShown)
        return true;
    const int menu =
        hostValue([](const CTqHostAppServices* p) { return int(p->getSHORTCUTMENU()); }, 11);
    if (menu & kRightClickDisabled)
        return false;
    if (menu & kRightClickIsEnter) {
        // TODO(dynamic input): with DYNMODE above 0 the dynamic input's text
        // is sent instead, once the document has a dynamic-input tracker.
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
        const CTqString text = pFrame ? pFrame->GetInput() : CTqString();
        Send(ACTIVE_DOCUMENT(), ParserData(), CChain().Text(text + CTqString(L"\n")).Head());
        return true;
    }
    if (!GetTqUI())
        return false;
    ShowShortcutMenu();
    return true;
}

bool CTqMainTracker::OnDoubleClick(CTqHitTestInfoImpl& hitTest)
{
    CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
    const OdGsView* pActiveView = pDocument ? pDocument->GetActiveTqView() : nullptr;
    const OdGsView* pClicked = hitTest.GetView();
    if (!pClicked || pClicked == pActiveView) {
        if (CTqUI* pUI = GetTqUI())
            pUI->ProcessDoubleClick(hitTest);
        return true;
    }
    if (IsViewCommandActive(hitTest))
        return false;
    OdGsClientViewInfo info;
    pClicked->clientViewInfo(info);
    Send(ACTIVE_DOCUMENT(), ParserData(),
         CChain()
             .Cancel()
             .Cancel()
             .Text(L"_ACTIVATEVIEWPORT")
             .Short(static_cast<int>(info.acadWindowId))
             .Head());
    return true;
}

bool CTqMainTracker::OnMotion(CTqHitTestInfoImpl& hitTest)
{
    if (hitTest.IsNativeGesture()
        && (hitTest.GetGesturePhase() == 1 || hitTest.GetGesturePhase() == 2))
        return false;
    if (hitTest.IsRightHold()) {
        const int menu =
            hostValue([](const CTqHostAppServices* p) { return int(p->getSHORTCUTMENU()); }, 11);
        if (!(menu & kRightClickIsEnter) || m_bModifierMenuShown)
            return false;
        ShowShortcutMenu();
        m_bModifierMenuShown = true;
        return true;
    }
    if (!hitTest.IsLeftDrag())
        return false;
    CTqDocument* pDocument = hitTest.GetDocument() ? hitTest.GetDocument() : m_pDocument;
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    CTqSelectionSetImplPrivate* pMain = pCommands ? pCommands->GetTqMainSelection() : nullptr;
    // A press beside the set opened a window, a command waiting for its
    // other corner: the drag belongs to it, not to the picked set.
    if (isEntityMoveEnabled() || m_bSelectionChangedByClick
        || hitTest.IsSuppressed(CTqHitTestInfoImpl::kSuppressEditor) || !pMain
        || pMain->IsEmpty() || !m_bPressOnMainSet || !pCommands->IsQuiescent())
        return false;
    m_bSelectionChangedByClick = true;
    CTqUserIOContext* pContext = pCommands->GetTqUserIOImpl()->GetCurrentIOContext();
    pContext->SetInsideDragDropSequence(true);
    PrepareForDropGeom(clickPoint(hitTest, true));
    pContext->SetInsideDragDropSequence(false);
    m_bSelectionChangedByClick = false;
    return true;
}
