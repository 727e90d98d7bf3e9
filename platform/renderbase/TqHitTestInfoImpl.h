#pragma once

#include <kit/TqExport.h>

#include <kit/OdGePoint3d.h>

#include <QPoint>
#include <QString>
#include <QPointF>
#include <QtGlobal>
#include <Qt>

#include <vector>

class CTqDocument;
class CTqInputPointManagerImpl;
class OdGsView;
class QEvent;

// What the input-point manager learnt of the event it handles last: the
// view and document it happened in, its kind, buttons, keys and position,
// and how often the cursor was switched off. Each Initialize replaces what
// the previous event left; the document and the cursor count stay.
class TQ_EXPORT CTqHitTestInfoImpl
{
public:
    explicit CTqHitTestInfoImpl(CTqInputPointManagerImpl* pManager);

    CTqHitTestInfoImpl(const CTqHitTestInfoImpl&) = delete;
    CTqHitTestInfoImpl& operator=(const CTqHitTestInfoImpl&) = delete;

    CTqInputPointManagerImpl* GetTqInputPointManager() const { return m_pManager; }

    void SetDocument(CTqDocument* pDocument) { m_pDocument = pDocument; }
    CTqDocument* GetDocument() const { return m_pDocument; }

    // Reads pEvent (null: no event, every query false) seen in pView.
    void Initialize(OdGsView* pView, const QEvent* pEvent);
    // The view the event happened in; null when it came from none.
    OdGsView* GetView() const { return m_pView; }
    // The event's position in the view's device (pixel) coordinates; the
    // last one known for events that carry none (keys).
    QPoint GetDevicePoint() const { return m_devicePoint; }

    bool IsWheel() const { return m_kind == Kind::Wheel; }
    int GetWheelDelta() const { return m_nWheelDelta; }
    bool IsLeftPress() const { return IsPress(Qt::LeftButton); }
    bool IsLeftRelease() const { return IsRelease(Qt::LeftButton); }
    bool IsMiddlePress() const { return IsPress(Qt::MiddleButton); }
    bool IsMiddleRelease() const { return IsRelease(Qt::MiddleButton); }
    bool IsMiddleDoubleClick() const { return m_kind == Kind::DoubleClick && m_button == Qt::MiddleButton; }
    bool IsRightPress() const { return IsPress(Qt::RightButton); }
    bool IsRightRelease() const { return IsRelease(Qt::RightButton); }
    bool IsDoubleClick() const { return m_kind == Kind::DoubleClick && m_button == Qt::LeftButton; }
    bool IsMotion() const { return m_kind == Kind::Motion; }
    // A motion with the left button held.
    bool IsLeftDrag() const { return IsMotion() && (m_buttons & Qt::LeftButton); }
    bool IsEsc() const { return m_kind == Kind::KeyPress && m_nKey == Qt::Key_Escape; }
    bool IsShiftPressed() const { return m_modifiers & Qt::ShiftModifier; }
    bool IsCtrlPressed() const { return m_modifiers & Qt::ControlModifier; }
    // The right button went down and stays down while the cursor moves.
    bool IsRightHold() const { return IsMotion() && (m_buttons & Qt::RightButton); }

    // The kinds of event a raw-input tracker tells apart. A keyboard event
    // is a key press that the view itself handed on (keys typed into the
    // command line reach the trackers too, but are no keyboard event here)
    // and that carries text; GetCommandString is that text. A button event
    // is a press or double click of any button; plain motion is a cursor
    // move.
    bool IsKeyboardOrCommandStringEvent() const
    {
        return m_kind == Kind::KeyPress && m_bViewKey && !m_keyText.isEmpty();
    }
    const QString& GetCommandString() const { return m_keyText; }
    bool IsButtonEvent() const { return m_kind == Kind::Press || m_kind == Kind::DoubleClick; }
    bool IsPlainMotion() const { return IsMotion(); }
    // Set by the view around the events it hands to the trackers.
    void SetInViewEvent(bool bIn) { m_bInViewEvent = bIn; }

    // Gestures. Qt on X11 reports no touchpad gestures of its own: a pan
    // or pinch comes from Qt's gesture recognisers (QPanGesture,
    // QPinchGesture) and a native zoom from QNativeGestureEvent; tests set
    // them with SetGesture. The delta is in pixels, the scale relative to
    // the previous update; the phase of a native one is 1 begin, 2 update,
    // 3 end (0 for a recognised gesture).
    enum class Gesture { None, Pan, Zoom };
    bool IsGesture() const { return m_kind == Kind::Gesture; }
    bool IsPanGesture() const { return IsGesture() && m_gesture == Gesture::Pan; }
    bool IsZoomGesture() const { return IsGesture() && m_gesture == Gesture::Zoom; }
    bool IsNativeGesture() const { return IsGesture() && m_bNativeGesture; }
    int GetGesturePhase() const { return m_nGesturePhase; }
    QPointF GetGestureDelta() const { return m_gestureDelta; }
    double GetGestureScale() const { return m_gestureScale; }
    void SetGesture(Gesture gesture, bool bNative, int phase, const QPoint& position,
                    const QPointF& delta, double scale);

    // States in which the cursor tracker leaves the event to someone else:
    // an in-place editor or a control laid over the view has the cursor
    // (the first two keep grips, picks and the add-on hook off), or a
    // click must not pick (the third: only the pick is left out).
    enum Suppress { kSuppressEditor = 0, kSuppressOverlay = 1, kSuppressPick = 2 };
    bool IsSuppressed(Suppress state) const { return m_suppressed[state]; }
    void SetSuppressed(Suppress state, bool bOn) { m_suppressed[state] = bOn; }

    // Whether the drawing's tracking aids stay out of the event: an
    // in-place editor or a control laid over the view has the cursor, so
    // temporary points are not offered as tracking base points.
    bool IsTrackingSuppressed() const
    {
        return IsSuppressed(kSuppressEditor) || IsSuppressed(kSuppressOverlay);
    }

    // The cursor stays hidden while the count is above 0; every disable
    // needs its enable. An enable without a disable is ignored.
    void DisableCursor() { ++m_nCursorDisableCount; }
    void EnableCursor();
    void ClearCursorDisableCount() { m_nCursorDisableCount = 0; }
    bool IsCursorDisabled() const { return m_nCursorDisableCount > 0; }

    // The key press under way belongs to something else (an in-place
    // editor): the command line must not take it too.
    bool GetSkipKeyboardInput() const { return m_bSkipKeyboardInput; }
    void SetSkipKeyboardInput(bool bSkip) { m_bSkipKeyboardInput = bSkip; }
    // Whether the manager is taking events. A request's context would give
    // way while suspended, but without fibers requests wait on the
    // caller's stack and never are: it always takes them.
    bool IsInActiveState() const { return true; }

    // Dragging over the view: the dragged drawing's "DATABASE" number of
    // the drag data, 0 while nothing is dragged over it. A number only,
    // never an address: the drag may come from another process.
    quint64 GetDraggedDatabase() const { return m_nDraggedDatabase; }
    void SetDraggedDatabase(quint64 nDatabase) { m_nDraggedDatabase = nDatabase; }
    // The rest of the drag data: the entities' numbers ("ENTITIES"), which
    // name entities only in the drawing the database number matches; the
    // base point ("BASE_POINT"); the drawing file it came with (its URL);
    // and the drop action proposed (a Qt::DropAction). SetDragOver also
    // moves the device point to where the drag is.
    void SetDragOver(quint64 nDatabase, std::vector<quint64> entities, const OdGePoint3d& basePoint,
                     const QString& file, int nAction, const QPoint& devicePoint);
    // Nothing is dragged over the view any more.
    void ClearDragOver();
    const std::vector<quint64>& GetDraggedEntities() const { return m_draggedEntities; }
    const OdGePoint3d& GetDragBasePoint() const { return m_dragBasePoint; }
    const QString& GetDraggedFile() const { return m_draggedFile; }
    int GetDragDropAction() const { return m_nDragDropAction; }

    // The drawing went: forget the document, the view and the event, and
    // show the cursor again.
    void Uninit();

private:
    enum class Kind { None, Press, Release, DoubleClick, Motion, Wheel, KeyPress, KeyRelease,
                      Gesture };

    bool IsPress(Qt::MouseButton button) const { return m_kind == Kind::Press && m_button == button; }
    bool IsRelease(Qt::MouseButton button) const { return m_kind == Kind::Release && m_button == button; }

    CTqInputPointManagerImpl* m_pManager;   // the owner
    CTqDocument* m_pDocument = nullptr;
    OdGsView* m_pView = nullptr;           // the document's, not owned
    Kind m_kind = Kind::None;
    Qt::MouseButton m_button = Qt::NoButton;
    Qt::MouseButtons m_buttons;
    Qt::KeyboardModifiers m_modifiers;
    int m_nKey = 0;
    QString m_keyText;
    bool m_bViewKey = false;        // the key press came from a view
    bool m_bInViewEvent = false;
    int m_nWheelDelta = 0;
    QPoint m_devicePoint;
    int m_nCursorDisableCount = 0;
    bool m_bSkipKeyboardInput = false;
    quint64 m_nDraggedDatabase = 0;
    std::vector<quint64> m_draggedEntities;
    OdGePoint3d m_dragBasePoint;
    QString m_draggedFile;
    int m_nDragDropAction = 0;
    Gesture m_gesture = Gesture::None;
    bool m_bNativeGesture = false;
    int m_nGesturePhase = 0;
    QPointF m_gestureDelta;
    double m_gestureScale = 1.0;
    bool m_suppressed[3] = {false, false, false};
};
