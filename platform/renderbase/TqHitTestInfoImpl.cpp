#include "TqHitTestInfoImpl.h"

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
    m_nWheelDelta = 0;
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
        m_modifiers = pKey->modifiers();
        break;
    }
    default:
        break;
    }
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
