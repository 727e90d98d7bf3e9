#include <mainwindow/TqQtWidgetGeometrySaveState.h>

#include <QCoreApplication>
#include <QSizePolicy>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The widget's own constraints, and the fixed size a palette forces on it.
const QSize kOwnMinimum(100, 50);
const QSize kOwnMaximum(400, 300);
const QSizePolicy kOwnPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
const QSize kForced(30, 20);

enum class Op
{
    Later,       // restoreLater
    Now,         // restoreNow
    Purge,       // restoreNowPurgeQueue
    Events,      // let the queued calls arrive
    SaveForce,   // save, then force the fixed size as a palette does
    ExtMin,      // externalMinSizeUpdate(width x 50)
    OtherMin,    // someone else sets the widget's minimum width
};

struct Step
{
    Op op;
    int width;           // for ExtMin and OtherMin
    bool bSaved;         // after the step
    bool bWaiting;       // after the step
    int minimumWidth;    // the widget's after the step
};

struct SaveStateCase
{
    const char* what;
    std::vector<Step> steps;
};

void ForceFixed(QWidget& widget)
{
    widget.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    widget.setFixedSize(kForced);
}

} // namespace

// Every case starts with the constraints held and the fixed size forced.
// After each step the held state, the queue and the widget's minimum are
// read; whenever nothing is held the policy and maximum must be the
// widget's own again.
TEST(TqQtWidgetGeometrySaveStateTest, HoldsQueuesAndGivesBackConstraints)
{
    const int f = kForced.width();
    const int own = kOwnMinimum.width();
    const std::vector<SaveStateCase> cases = {
        {"two restoreLater queue one call",
         {{Op::Later, 0, true, true, f},
          {Op::Later, 0, true, true, f},
          {Op::Events, 0, false, false, own}}},
        {"restoreLater then purge gives back at once; the queued call does nothing",
         {{Op::Later, 0, true, true, f},
          {Op::Purge, 0, false, false, own},
          {Op::SaveForce, 0, true, false, f},
          {Op::Events, 0, true, false, f}}},
        {"the cancelled call leaves no entry behind to block restoreNow",
         {{Op::Later, 0, true, true, f},
          {Op::Purge, 0, false, false, own},
          {Op::Events, 0, false, false, own},
          {Op::SaveForce, 0, true, false, f},
          {Op::Now, 0, false, false, own}}},
        {"restoreNow while queued does nothing; the queued call gives back",
         {{Op::Later, 0, true, true, f},
          {Op::Now, 0, true, true, f},
          {Op::Events, 0, false, false, own}}},
        {"a queued call with nothing held still leaves the queue",
         {{Op::Now, 0, false, false, own},
          {Op::Later, 0, false, true, own},
          {Op::Events, 0, false, false, own},
          {Op::SaveForce, 0, true, false, f},
          {Op::Later, 0, true, true, f},
          {Op::Events, 0, false, false, own}}},
        {"a minimum changed by someone else is set back on give-back",
         {{Op::OtherMin, 70, true, false, 70},
          {Op::Now, 0, false, false, own}}},
        {"externalMinSizeUpdate while held takes effect at the give-back",
         {{Op::ExtMin, 150, true, false, f},
          {Op::Now, 0, false, false, 150}}},
        {"externalMinSizeUpdate while nothing is held; save takes the widget's own",
         {{Op::Now, 0, false, false, own},
          {Op::ExtMin, 150, false, false, own},
          {Op::SaveForce, 0, true, false, f},
          {Op::Now, 0, false, false, own}}},
    };

    for (const SaveStateCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget widget;
        widget.setMinimumSize(kOwnMinimum);
        widget.setMaximumSize(kOwnMaximum);
        widget.setSizePolicy(kOwnPolicy);
        CTqQtWidgetGeometrySaveState state;
        state.setWidget(&widget);
        state.save();
        ForceFixed(widget);

        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "step " << index++);
            switch (step.op) {
            case Op::Later: state.restoreLater(); break;
            case Op::Now: state.restoreNow(); break;
            case Op::Purge: state.restoreNowPurgeQueue(); break;
            case Op::Events: QCoreApplication::processEvents(); break;
            case Op::SaveForce:
                state.save();
                ForceFixed(widget);
                break;
            case Op::ExtMin: state.externalMinSizeUpdate(QSize(step.width, 50)); break;
            case Op::OtherMin: widget.setMinimumWidth(step.width); break;
            }
            EXPECT_EQ(state.isSaved(), step.bSaved);
            EXPECT_EQ(state.isWaitingForRestore(), step.bWaiting);
            EXPECT_EQ(widget.minimumWidth(), step.minimumWidth);
            if (!step.bSaved) {
                EXPECT_EQ(widget.maximumSize(), kOwnMaximum);
                EXPECT_EQ(widget.sizePolicy(), kOwnPolicy);
            }
        }
        QCoreApplication::processEvents();
    }
}

// A second save before the give-back keeps the first values: the forced
// size must never be taken for the widget's own.
TEST(TqQtWidgetGeometrySaveStateTest, SecondSaveKeepsTheFirstValues)
{
    QWidget widget;
    widget.setMinimumSize(kOwnMinimum);
    widget.setMaximumSize(kOwnMaximum);
    CTqQtWidgetGeometrySaveState state;
    state.setWidget(&widget);
    state.save();
    ForceFixed(widget);
    state.save();
    state.restoreNow();
    EXPECT_EQ(widget.minimumSize(), kOwnMinimum);
    EXPECT_EQ(widget.maximumSize(), kOwnMaximum);
}

// Widths and heights are clamped into the held limits, and left alone while
// nothing is held or no widget is set.
TEST(TqQtWidgetGeometrySaveStateTest, AdjustClampsIntoTheHeldLimits)
{
    QWidget widget;
    widget.setMinimumSize(kOwnMinimum);   // 100 x 50
    widget.setMaximumSize(kOwnMaximum);   // 400 x 300
    CTqQtWidgetGeometrySaveState state;

    int unset = 50;
    state.adjustWidth(unset);
    EXPECT_EQ(unset, 50) << "no widget";

    state.setWidget(&widget);
    state.save();
    const struct
    {
        int value;
        int width;
        int height;
    } cases[] = {{50, 100, 50}, {500, 400, 300}, {250, 250, 250}, {20, 100, 50}};
    for (const auto& c : cases) {
        int width = c.value;
        int height = c.value;
        state.adjustWidth(width);
        state.adjustHeight(height);
        EXPECT_EQ(width, c.width) << c.value;
        EXPECT_EQ(height, c.height) << c.value;
    }

    state.restoreNow();
    int afterGiveBack = 500;
    state.adjustWidth(afterGiveBack);
    EXPECT_EQ(afterGiveBack, 500) << "nothing held";
}
