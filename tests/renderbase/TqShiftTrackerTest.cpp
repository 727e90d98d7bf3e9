#include <renderbase/TqShiftTracker.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QEvent> Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    return std::make_unique<QKeyEvent>(type, key, modifiers);
}

std::unique_ptr<QEvent> Move(Qt::KeyboardModifiers modifiers)
{
    return std::make_unique<QMouseEvent>(QEvent::MouseMove, QPointF(3, 4), Qt::NoButton,
                                         Qt::NoButton, modifiers);
}

} // namespace

TEST(TqShiftTracker, FollowsShiftThroughKeysAndPointerModifiersWithoutTakingAnything)
{
    struct Row { const char* why; std::unique_ptr<QEvent> event; bool shift; };
    Row rows[] = {
        // Shift's own press still carries the modifiers from before it.
        {"Shift goes down", Key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier), true},
        {"another key with Shift held", Key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier), true},
        {"Shift comes up", Key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier), false},
        {"a move with Shift held elsewhere", Move(Qt::ShiftModifier), true},
        {"a release missed while away: the next move puts it right", Move(Qt::NoModifier), false},
        {"a press with Shift and Control",
         std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton,
                                       Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier),
         true},
        {"an event that says nothing of keys", std::make_unique<QEvent>(QEvent::Enter), true},
    };
    CTqShiftTracker tracker;
    EXPECT_FALSE(tracker.IsShiftPressed());
    EXPECT_EQ(tracker.GetName(), QStringLiteral("CTqShiftTracker"));
    for (Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_FALSE(tracker.TrackEvent(row.event.get())) << "the tracker only watches";
        EXPECT_EQ(tracker.IsShiftPressed(), row.shift);
    }
    EXPECT_FALSE(tracker.TrackEvent(nullptr));
}
