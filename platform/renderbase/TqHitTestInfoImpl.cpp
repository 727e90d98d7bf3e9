#include "TqHitTestInfoImpl.h"

#include <QGesture>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CTqHitTestInfoImpl::CTqHitTestInfoImpl(CTqInputPointManagerImpl* pManager) : m_pManager(pManager) {}

void CTqHitTestInfoImpl::Initialize(OdGsView* pView, const QEvent* pEvent)
{
    m_pView = pView;
    m_kind = Kind::None;
    m_button = Qt::NoButton;
    m_buttons = Qt::NoButton;
    m_modifiers = Qt::NoModifier;
    m_nKey = 0;
    m_keyText.clear();
    m_bViewKey = false;
    m_nWheelDelta = 0;
    m_gesture = Gesture::None;
    m_bNativeGesture = false;
    m_nGesturePhase = 0;
    m_gestureDelta = QPointF();
    m_gestureScale = 1.0;
    if (!pEvent)
        return;
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* pMouse = static_cast<const QMouseEvent*>(pEvent);
        m_kind = pEvent->type() == QEvent::MouseButtonPress     ? Kind::Press
                 : pEvent->type() == QEvent::MouseButtonRelease ? Kind::Release
                 : pEvent->type() == QEvent::MouseButtonDblClick ? Kind::DoubleClick
                                                                 : Kind::Motion;
        m_button = pMouse->button();
        m_buttons = pMouse->buttons();
        m_modifiers = pMouse->modifiers();
        m_devicePoint = pMouse->pos();
        break;
    }
    case QEvent::Wheel: {
        const auto* pWheel = static_cast<const QWheelEvent*>(pEvent);
        m_kind = Kind::Wheel;
        m_nWheelDelta = pWheel->angleDelta().y();
        m_buttons = pWheel->buttons();
        m_modifiers = pWheel->modifiers();
        m_devicePoint = pWheel->position().toPoint();
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
        m_kind = pEvent->type() == QEvent::KeyPress ? Kind::KeyPress : Kind::KeyRelease;
        m_nKey = pKey->key();
        m_keyText = pKey->text();
        // A tracker may read the event again while the view hands it on:
        // it stays the view's.
        m_bViewKey = m_bInViewEvent && pView;
        m_modifiers = pKey->modifiers();
        break;
    }
    case QEvent::Gesture: {
        auto* pGestures = const_cast<QGestureEvent*>(static_cast<const QGestureEvent*>(pEvent));
        const auto* pPinch = static_cast<const QPinchGesture*>(pGestures->gesture(Qt::PinchGesture));
        if (pPinch) {
            SetGesture(Gesture::Zoom, false, 0, pPinch->centerPoint().toPoint(), QPointF(),
                       pPinch->scaleFactor());
        } else if (const auto* pPan =
                       static_cast<const QPanGesture*>(pGestures->gesture(Qt::PanGesture))) {
            SetGesture(Gesture::Pan, false, 0, m_devicePoint, pPan->delta(), 1.0);
        }
        break;
    }
    case QEvent::NativeGesture: {
        const auto* pNative = static_cast<const QNativeGestureEvent*>(pEvent);
        const int phase = pNative->gestureType() == Qt::BeginNativeGesture ? 1
                          : pNative->gestureType() == Qt::EndNativeGesture ? 3
                                                                           : 2;
        // A zoom's value is the change of the magnification: 0 keeps it.
        SetGesture(Gesture::Zoom, true, phase, pNative->localPos().toPoint(), QPointF(),
                   1.0 + pNative->value());
        break;
    }
    default:
        break;
    }
}

void CTqHitTestInfoImpl::SetGesture(Gesture gesture, bool bNative, int phase,
                                    const QPoint& position, const QPointF& delta, double scale)
{
    m_kind = Kind::Gesture;
    m_gesture = gesture;
    m_bNativeGesture = bNative;
    m_nGesturePhase = phase;
    m_devicePoint = position;
    m_gestureDelta = delta;
    m_gestureScale = scale;
}

void CTqHitTestInfoImpl::EnableCursor()
{
    if (m_nCursorDisableCount > 0)
        --m_nCursorDisableCount;
}

void CTqHitTestInfoImpl::Uninit()
{
    m_pDocument = nullptr;
    Initialize(nullptr, nullptr);
    m_nCursorDisableCount = 0;
}

void CTqHitTestInfoImpl::SetDragOver(quint64 nDatabase, std::vector<quint64> entities,
                                     const OdGePoint3d& basePoint, const QString& file, int nAction,
                                     const QPoint& devicePoint)
{
    m_nDraggedDatabase = nDatabase;
    m_draggedEntities = std::move(entities);
    m_dragBasePoint = basePoint;
    m_draggedFile = file;
    m_nDragDropAction = nAction;
    m_devicePoint = devicePoint;
}

void CTqHitTestInfoImpl::ClearDragOver()
{
    SetDragOver(0, {}, OdGePoint3d(), QString(), 0, m_devicePoint);
}
