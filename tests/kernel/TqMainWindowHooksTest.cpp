#include <kernel/TqMainWindowHooks.h>

#include <gtest/gtest.h>

namespace {

int s_nOpened = 0;

void openStartupDrawings()
{
    ++s_nOpened;
}

} // namespace

// The main window opens the start-up drawings only through what the
// application hangs on it, and nothing once that is taken away.
TEST(TqMainWindowHooks, StartupDrawingsAreOnlyWhatTheApplicationHangsThere)
{
    EXPECT_EQ(TqGetStartupDrawings(), nullptr);
    TqSetStartupDrawings(&openStartupDrawings);
    ASSERT_EQ(TqGetStartupDrawings(), &openStartupDrawings);
    TqGetStartupDrawings()();
    TqSetStartupDrawings(nullptr);
    EXPECT_EQ(TqGetStartupDrawings(), nullptr);
    EXPECT_EQ(s_nOpened, 1);
}
