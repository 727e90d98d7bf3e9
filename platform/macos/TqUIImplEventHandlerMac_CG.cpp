#include "TqUIImplEventHandlerMac_CG.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

namespace {

// The desktop's event type numbers, as its input tap reports them.
enum DesktopEventType : int
{
    kNullEvent = 0,
    kLeftMouseDown = 1,
    kLeftMouseUp = 2,
    kRightMouseDown = 3,
    kRightMouseUp = 4,
    kMouseMoved = 5,
    kLeftMouseDragged = 6,
    kRightMouseDragged = 7,
    kKeyDown = 10,
    kKeyUp = 11,
    kFlagsChanged = 12,
    kScrollWheel = 22,
    kTabletPointer = 23,
    kTabletProximity = 24,
    kOtherMouseDown = 25,
    kOtherMouseUp = 26,
    kOtherMouseDragged = 27,
};

using Monitor = CTqUIImplEventHandlerMac_CG;

// One row per type that counts as input; this table is the only place that
// says which kind a type is.
struct ActivityRow
{
    int nEventType;
    std::uint32_t nBits;
};

constexpr ActivityRow kActivities[] = {
    {kLeftMouseDown, Monitor::kButtons},
    {kLeftMouseUp, Monitor::kButtons},
    {kRightMouseDown, Monitor::kButtons},
    {kRightMouseUp, Monitor::kButtons},
    {kMouseMoved, Monitor::kMoves},
    {kLeftMouseDragged, Monitor::kMoves},
    {kRightMouseDragged, Monitor::kMoves},
    {kKeyDown, Monitor::kKeys},
    {kKeyUp, Monitor::kKeys},
    {kScrollWheel, Monitor::kWheel},
    {kOtherMouseDown, Monitor::kButtons},
    {kOtherMouseUp, Monitor::kButtons},
    {kOtherMouseDragged, Monitor::kMoves},
};

// A key that only changes the modifiers: the desktop reports it as a
// change of flags, not as a key.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

int buttonEventType(Qt::MouseButton button, bool bDown)
{
    switch (button) {
    case Qt::LeftButton:
        return bDown ? kLeftMouseDown : kLeftMouseUp;
    case Qt::RightButton:
        return bDown ? kRightMouseDown : kRightMouseUp;
    default:
        return bDown ? kOtherMouseDown : kOtherMouseUp;
    }
}

int moveEventType(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        return kLeftMouseDragged;
    if (buttons & Qt::RightButton)
        return kRightMouseDragged;
    if (buttons != Qt::NoButton)
        return kOtherMouseDragged;
    return kMouseMoved;
}

// The desktop's type number of a Qt event; kNullEvent for an event that is
// no input.
int desktopEventType(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        return moveEventType(static_cast<const QMouseEvent&>(event).buttons());
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:   // the desktop reports a second press
        return buttonEventType(static_cast<const QMouseEvent&>(event).button(), true);
    case QEvent::MouseButtonRelease:
        return buttonEventType(static_cast<const QMouseEvent&>(event).button(), false);
    case QEvent::Wheel:
        return kScrollWheel;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isModifierKey(static_cast<const QKeyEvent&>(event).key()))
            return kFlagsChanged;
        return event.type() == QEvent::KeyPress ? kKeyDown : kKeyUp;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return kTabletPointer;
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
        return kTabletProximity;
    default:
        return kNullEvent;
    }
}

// The tap on Linux: every event the application delivers passes by it; it
// reports the input among them to its monitor and stops none.
class CTqApplicationInputTap : public QObject
{
public:
    explicit CTqApplicationInputTap(Monitor* pMonitor) : m_pMonitor(pMonitor) {}

protected:
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        if (pEvent) {
            const int nType = desktopEventType(*pEvent);
            if (nType != kNullEvent)
                Monitor::TapCallback(nType, m_pMonitor);
        }
        return false;
    }

private:
    Monitor* m_pMonitor;   // owns the tap, so outlives it
};

} // namespace

CTqUIImplEventHandlerMac_CG::CTqUIImplEventHandlerMac_CG() = default;

CTqUIImplEventHandlerMac_CG::~CTqUIImplEventHandlerMac_CG()
{
    // Deleting the filter would also take it out of the application's list;
    // removing it first says so, and holds when the application is gone.
    if (m_pTap) {
        if (QCoreApplication* pApplication = QCoreApplication::instance())
            pApplication->removeEventFilter(m_pTap.get());
    }
}

std::uint32_t CTqUIImplEventHandlerMac_CG::ActivityOf(int nEventType)
{
    for (const ActivityRow& row : kActivities) {
        if (row.nEventType == nEventType)
            return row.nBits;
    }
    return 0;
}

void CTqUIImplEventHandlerMac_CG::TapCallback(int nEventType, CTqUIImplEventHandlerMac_CG* pMonitor)
{
    if (!pMonitor)
        return;
    const std::uint32_t nBits = ActivityOf(nEventType);
    if (nBits == 0)
        return;
    const std::lock_guard<std::mutex> lock(pMonitor->m_mutex);
    pMonitor->m_nActivity |= nBits;
}

bool CTqUIImplEventHandlerMac_CG::CheckEvents(bool bMoves, bool bWheel, bool bButtons, bool bKeys)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return (bButtons && (m_nActivity & kButtons)) || (bKeys && (m_nActivity & kKeys))
           || (bWheel && (m_nActivity & kWheel)) || (bMoves && (m_nActivity & kMoves));
}

void CTqUIImplEventHandlerMac_CG::ResetEvents()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_nActivity = 0;
}

void CTqUIImplEventHandlerMac_CG::eventMonitorRunLoop()
{
    QCoreApplication* pApplication = QCoreApplication::instance();
    // Listening already, or no application whose events could be seen.
    if (m_pTap || !pApplication)
        return;
    m_pTap = std::make_unique<CTqApplicationInputTap>(this);
    pApplication->installEventFilter(m_pTap.get());
}
