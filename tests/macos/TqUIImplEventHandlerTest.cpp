#include <macos/TqUIImplEventHandler.h>
#include <macos/TqUIImplEventHandlerMac_CG.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

enum class Kind { None, Moves, Wheel, Buttons, Keys };

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::None:
        return "none";
    case Kind::Moves:
        return "moves";
    case Kind::Wheel:
        return "wheel";
    case Kind::Buttons:
        return "buttons";
    case Kind::Keys:
        return "keys";
    }
    return "?";
}

// What the monitor says for each kind asked alone, then for all at once:
// exactly the recorded kind must answer, and nothing when none was.
void expectRecorded(CTqUIImplEventHandler& monitor, Kind recorded)
{
    SCOPED_TRACE(kindName(recorded));
    EXPECT_EQ(monitor.CheckEvents(true, false, false, false), recorded == Kind::Moves);
    EXPECT_EQ(monitor.CheckEvents(false, true, false, false), recorded == Kind::Wheel);
    EXPECT_EQ(monitor.CheckEvents(false, false, true, false), recorded == Kind::Buttons);
    EXPECT_EQ(monitor.CheckEvents(false, false, false, true), recorded == Kind::Keys);
    EXPECT_EQ(monitor.CheckEvents(true, true, true, true), recorded != Kind::None);
    EXPECT_FALSE(monitor.CheckEvents(false, false, false, false));
}

// The desktop's event type numbers by the kind of input they are.
struct TypeRow
{
    int nType;
    Kind kind;
};

const TypeRow kTypes[] = {
    {0, Kind::None},      // null event
    {1, Kind::Buttons},   // left down
    {2, Kind::Buttons},   // left up
    {3, Kind::Buttons},   // right down
    {4, Kind::Buttons},   // right up
    {5, Kind::Moves},     // mouse moved
    {6, Kind::Moves},     // left dragged
    {7, Kind::Moves},     // right dragged
    {8, Kind::None},
    {9, Kind::None},
    {10, Kind::Keys},     // key down
    {11, Kind::Keys},     // key up
    {12, Kind::None},     // modifier flags changed
    {13, Kind::None},
    {21, Kind::None},
    {22, Kind::Wheel},    // scroll wheel
    {23, Kind::None},     // tablet pointer
    {24, Kind::None},     // tablet proximity
    {25, Kind::Buttons},  // other down
    {26, Kind::Buttons},  // other up
    {27, Kind::Moves},    // other dragged
    {28, Kind::None},
    {29, Kind::None},
    {-1, Kind::None},
    {0x7fffffff, Kind::None},
};

// A widget that counts the input events it is handed, to show that the
// monitor lets them all through.
class CountingWidget : public QWidget
{
public:
    // Tracking: a move without a button is delivered too.
    CountingWidget() { setMouseTracking(true); }
    int m_nInput = 0;

protected:
    bool event(QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            ++m_nInput;
            pEvent->accept();
            return true;
        default:
            return QWidget::event(pEvent);
        }
    }
};

void sendKey(QObject* pReceiver, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(pReceiver, &event);
}

void sendMouse(QObject* pReceiver, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(pReceiver, &event);
}

void sendWheel(QObject* pReceiver)
{
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pReceiver, &event);
}

void sendTablet(QObject* pReceiver, QEvent::Type type)
{
    QTabletEvent event(type, QPointF(5, 5), QPointF(5, 5), QTabletEvent::Stylus,
                       QTabletEvent::Pen, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier, 1,
                       Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::sendEvent(pReceiver, &event);
}

// One kind of input as the application delivers it.
struct InputRow
{
    const char* why;
    std::function<void(QObject*)> send;
    Kind kind;
};

const std::vector<InputRow>& inputRows()
{
    static const std::vector<InputRow> rows = {
        {"a key press", [](QObject* p) { sendKey(p, QEvent::KeyPress, Qt::Key_A); }, Kind::Keys},
        {"a key release alone", [](QObject* p) { sendKey(p, QEvent::KeyRelease, Qt::Key_Escape); },
         Kind::Keys},
        {"Shift pressed alone", [](QObject* p) { sendKey(p, QEvent::KeyPress, Qt::Key_Shift); },
         Kind::None},
        {"Control released alone",
         [](QObject* p) { sendKey(p, QEvent::KeyRelease, Qt::Key_Control); }, Kind::None},
        {"Alt pressed alone", [](QObject* p) { sendKey(p, QEvent::KeyPress, Qt::Key_Alt); },
         Kind::None},
        {"Meta pressed alone", [](QObject* p) { sendKey(p, QEvent::KeyPress, Qt::Key_Meta); },
         Kind::None},
        {"AltGr pressed alone", [](QObject* p) { sendKey(p, QEvent::KeyPress, Qt::Key_AltGr); },
         Kind::None},
        {"Caps Lock released alone",
         [](QObject* p) { sendKey(p, QEvent::KeyRelease, Qt::Key_CapsLock); }, Kind::None},
        {"a move without a button",
         [](QObject* p) { sendMouse(p, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); },
         Kind::Moves},
        {"a drag with the left button",
         [](QObject* p) { sendMouse(p, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton); },
         Kind::Moves},
        {"a drag with the middle button",
         [](QObject* p) { sendMouse(p, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton); },
         Kind::Moves},
        {"a right press",
         [](QObject* p) {
             sendMouse(p, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
         },
         Kind::Buttons},
        {"a middle release",
         [](QObject* p) {
             sendMouse(p, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton);
         },
         Kind::Buttons},
        {"a double click counts as a press",
         [](QObject* p) {
             sendMouse(p, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
         },
         Kind::Buttons},
        {"the wheel", [](QObject* p) { sendWheel(p); }, Kind::Wheel},
        {"a tablet move", [](QObject* p) { sendTablet(p, QEvent::TabletMove); }, Kind::None},
        {"a tablet press", [](QObject* p) { sendTablet(p, QEvent::TabletPress); }, Kind::None},
    };
    return rows;
}

} // namespace

// Each desktop event type records its kind of input, and only that; types
// of no kind record nothing. ResetEvents forgets what was recorded.
TEST(TqUIImplEventHandlerTest, EachDesktopEventTypeRecordsItsKindOfInput)
{
    CTqUIImplEventHandlerMac_CG monitor;
    expectRecorded(monitor, Kind::None);
    for (const TypeRow& row : kTypes) {
        SCOPED_TRACE(row.nType);
        CTqUIImplEventHandlerMac_CG::TapCallback(row.nType, &monitor);
        expectRecorded(monitor, row.kind);
        monitor.ResetEvents();
        expectRecorded(monitor, Kind::None);
    }

    // Kinds add up until the next reset; ResetDoubleClick keeps them.
    CTqUIImplEventHandlerMac_CG::TapCallback(22, &monitor);
    CTqUIImplEventHandlerMac_CG::TapCallback(11, &monitor);
    monitor.ResetDoubleClick();
    EXPECT_TRUE(monitor.CheckEvents(false, true, false, false));
    EXPECT_TRUE(monitor.CheckEvents(false, false, false, true));
    EXPECT_FALSE(monitor.CheckEvents(true, false, true, false));
    monitor.ResetEvents();
    EXPECT_FALSE(monitor.CheckEvents(true, true, true, true));

    CTqUIImplEventHandlerMac_CG::TapCallback(1, nullptr);   // no monitor: ignored
}

// Listening, the monitor records the input the application delivers by its
// kind; a modifier key alone is no key. Every event reaches its receiver.
TEST(TqUIImplEventHandlerTest, ListeningRecordsTheApplicationsInputAndPassesItOn)
{
    CountingWidget widget;
    CTqUIImplEventHandlerMac_CG monitor;

    // Not listening yet: nothing is recorded.
    sendKey(&widget, QEvent::KeyPress, Qt::Key_A);
    expectRecorded(monitor, Kind::None);

    monitor.eventMonitorRunLoop();
    monitor.eventMonitorRunLoop();   // a second start changes nothing
    int nSent = 1;
    for (const InputRow& row : inputRows()) {
        SCOPED_TRACE(row.why);
        monitor.ResetEvents();
        row.send(&widget);
        ++nSent;
        expectRecorded(monitor, row.kind);
    }
    EXPECT_EQ(widget.m_nInput, nSent);

    // Other events are no input.
    monitor.ResetEvents();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&widget, &enter);
    expectRecorded(monitor, Kind::None);
}

// A monitor that goes takes its listening with it: input that follows
// reaches no dead monitor, and one made in its place starts from nothing
// and records nothing until it listens itself.
TEST(TqUIImplEventHandlerTest, AMonitorThatGoesStopsListening)
{
    CountingWidget widget;
    // The next monitor takes the same place in memory, so a listener left
    // behind by the first would record into it.
    std::optional<CTqUIImplEventHandlerMac_CG> monitor;
    monitor.emplace();
    monitor->eventMonitorRunLoop();
    sendKey(&widget, QEvent::KeyRelease, Qt::Key_A);
    ASSERT_TRUE(monitor->CheckEvents(false, false, false, true));

    monitor.reset();
    sendKey(&widget, QEvent::KeyRelease, Qt::Key_A);
    sendMouse(&widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);

    monitor.emplace();
    expectRecorded(*monitor, Kind::None);
    sendKey(&widget, QEvent::KeyPress, Qt::Key_B);
    sendWheel(&widget);
    expectRecorded(*monitor, Kind::None);
    EXPECT_EQ(widget.m_nInput, 5);
}

// The program's own monitor on this system records nothing, whatever input
// comes; the user's break is the program's own.
TEST(TqUIImplEventHandlerTest, TheProgramsMonitorOnLinuxNeverReportsInput)
{
    const std::unique_ptr<CTqUIImplEventHandler> pMonitor = CreateEventHandler();
    ASSERT_NE(pMonitor, nullptr);
    CountingWidget widget;
    for (const InputRow& row : inputRows()) {
        SCOPED_TRACE(row.why);
        row.send(&widget);
        expectRecorded(*pMonitor, Kind::None);
    }
    EXPECT_EQ(widget.m_nInput, static_cast<int>(inputRows().size()));
    EXPECT_EQ(UserBreak(), 0);
}
