#include "TqShiftTracker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CTqShiftTracker::CTqShiftTracker() : CTqTracker(QStringLiteral("CTqShiftTracker")) {}

bool CTqShiftTracker::TrackEvent(QEvent* pEvent)
{
    if (!pEvent)
        return false;
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
        // The modifiers of Shift's own event still show the state before it.
        if (pKey->key() == Qt::Key_Shift)
            m_bShift = pEvent->type() == QEvent::KeyPress;
        else
            m_bShift = (pKey->modifiers() & Qt::ShiftModifier) != 0;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        m_bShift = (static_cast<const QMouseEvent*>(pEvent)->modifiers() & Qt::ShiftModifier) != 0;
        break;
    case QEvent::Wheel:
        m_bShift = (static_cast<const QWheelEvent*>(pEvent)->modifiers() & Qt::ShiftModifier) != 0;
        break;
    default:
        break;
    }
    return false;
}
