#include <kernel/TqIncrementalTimer.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqIncrementalTimerManager.h>

#include <gtest/gtest.h>

namespace {

// The manager is process-wide: each test starts disabled and leaves it so.
class TimingScopes : public ::testing::Test
{
protected:
    void SetUp() override { CTqIncrementalTimerManager::enable(false); }
    void TearDown() override
    {
        CTqIncrementalTimerManager::enable(false);
        CTqIncrementalTimerManager::enableAll(true);
    }
};

OdUInt64 countOf(const char* name)
{
    const CTqIncrementalTimer* pTimer = CTqIncrementalTimerManager::getTimer(name, false, false);
    return pTimer ? pTimer->getInfo().m_nCount : 0;
}

} // namespace

TEST_F(TimingScopes, CountOnlyWhileTheManagerIsEnabled)
{
    { CTqIncrementalTimerHelper scope("test::disabled"); }
    EXPECT_EQ(CTqIncrementalTimerManager::getTimer("test::disabled", false, false), nullptr)
        << "a disabled scope does not even make its timer";

    CTqIncrementalTimerManager::enable(true);
    for (int i = 0; i < 3; ++i)
        CTqIncrementalTimerHelper scope("test::counted");
    const CTqIncrementalTimerInfo info =
        CTqIncrementalTimerManager::getTimer("test::counted", false, false)->getInfo();
    EXPECT_EQ(info.m_nCount, 3u);
    EXPECT_EQ(info.m_nOpenScopes, 0);
    EXPECT_LE(info.m_dMinSeconds, info.m_dMaxSeconds);
    EXPECT_LE(info.m_dMaxSeconds, info.m_dTotalSeconds);
    EXPECT_DOUBLE_EQ(info.m_dTotalSeconds, static_cast<double>(info.m_nTotalNanoseconds) / 1e9);

    // Whether a scope counts is decided as it opens.
    CTqIncrementalTimerManager::enable(false);
    {
        CTqIncrementalTimerHelper opened("test::counted");
        CTqIncrementalTimerManager::enable(true);
    }
    EXPECT_EQ(countOf("test::counted"), 3u);
    {
        CTqIncrementalTimerHelper opened("test::counted");
        CTqIncrementalTimerManager::enable(false);
    }
    EXPECT_EQ(countOf("test::counted"), 4u);
}

TEST_F(TimingScopes, NestedScopesOfOneNameCountOnce)
{
    CTqIncrementalTimerManager::enable(true);
    CTqIncrementalTimer* pTimer = CTqIncrementalTimerManager::getTimer("test::nested", true, true);
    {
        CTqIncrementalTimerHelper outer("test::nested");
        {
            CTqIncrementalTimerHelper inner("test::nested");
            EXPECT_EQ(pTimer->getInfo().m_nOpenScopes, 2);
        }
        CTqIncrementalTimerHelper other("test::other");
    }
    const CTqIncrementalTimerInfo info = pTimer->getInfo();
    EXPECT_EQ(info.m_nCount, 1u);
    EXPECT_EQ(info.m_nNestedCount, 1u);
    EXPECT_EQ(info.m_nOpenScopes, 0);
    EXPECT_EQ(countOf("test::other"), 1u);
    EXPECT_TRUE(CTqIncrementalTimerManager::report().contains("test::nested: 1 x"));
}

TEST_F(TimingScopes, ResetDisableAndDeferredStart)
{
    CTqIncrementalTimerManager::enable(true);
    { CTqIncrementalTimerHelper scope("test::reset"); }
    ASSERT_EQ(countOf("test::reset"), 1u);
    CTqIncrementalTimerManager::resetAll();
    EXPECT_EQ(countOf("test::reset"), 0u);
    EXPECT_EQ(CTqIncrementalTimerManager::getTimer("test::reset", false, false)->getInfo()
                  .m_nTotalNanoseconds, 0u);

    CTqIncrementalTimerManager::enableAll(false);
    { CTqIncrementalTimerHelper scope("test::reset"); }
    EXPECT_EQ(countOf("test::reset"), 0u) << "every timer switched off";
    CTqIncrementalTimerManager::enableAll(true);

    {
        CTqIncrementalTimerHelper scope("test::deferred",
                                        CTqIncrementalTimerHelper::Flags::kStartLater);
        EXPECT_EQ(countOf("test::deferred"), 0u);
        scope.start();
        scope.stop();
        scope.stop();
    }
    EXPECT_EQ(countOf("test::deferred"), 1u) << "counted from start() to stop(), once";

    {
        CTqIncrementalTimerHelper scope("test::measure-only",
                                        CTqIncrementalTimerHelper::Flags::kMeasureOnly);
    }
    EXPECT_EQ(CTqIncrementalTimerManager::getTimer("test::measure-only", false, false), nullptr);
}

// The phase table lists the completed timers in the order they first
// began, nested ones indented under the scope open around them. A scope
// marked to count even while the manager is off does so.
TEST_F(TimingScopes, ThePhaseTableFollowsTheOrderAndNestingOfTheScopes)
{
    CTqIncrementalTimerManager::resetAll();
    {
        CTqIncrementalTimerHelper early("table::early",
                                        CTqIncrementalTimerHelper::Flags::kEvenWhileOff);
        { CTqIncrementalTimerHelper notCounted("table::while-off"); }
        CTqIncrementalTimerManager::enable(true);
        {
            CTqIncrementalTimerHelper outer("table::outer");
            CTqIncrementalTimerHelper inner("table::inner");
        }
    }
    CTqIncrementalTimerManager::enable(false);
    { CTqIncrementalTimerHelper offThroughout("table::off", CTqIncrementalTimerHelper::Flags::kEvenWhileOff); }
    EXPECT_EQ(countOf("table::early"), 1u);
    EXPECT_EQ(countOf("table::while-off"), 0u);
    EXPECT_EQ(countOf("table::off"), 1u);

    // Each phase's name and the column it starts at: deeper ones further in.
    const QStringList lines = CTqIncrementalTimerManager::phaseTable().split(QLatin1Char('\n'));
    QStringList names;
    QList<int> columns;
    for (const QString& line : lines) {
        const int at = line.indexOf(QLatin1String("table::"));
        if (at >= 0) {
            names << line.mid(at);
            columns << at;
        }
    }
    EXPECT_EQ(names,
              (QStringList{"table::early", "table::outer", "table::inner", "table::off"}));
    ASSERT_EQ(columns.size(), 4);
    EXPECT_LT(columns[0], columns[1]);
    EXPECT_LT(columns[1], columns[2]);
    EXPECT_TRUE(lines.first().startsWith(QLatin1String("Timing of this run")));
    EXPECT_EQ(lines.filter(QLatin1String("process start to main")).size(), 1);
}
