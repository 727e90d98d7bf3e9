#include "services/TqSystemServicesImpl.h"

#include <gtest/gtest.h>

namespace {

// A break the program asked for (Esc during a running expression) is
// answered once; without one the system is asked, and on this system it
// never breaks.
TEST(HubUserBreak, AnAskedBreakIsAnsweredOnceThenTheSystemsAnswerHolds)
{
    CTqSystemServicesImpl hub;
    EXPECT_FALSE(hub.userBreak());

    hub.SetUserBreak(true);
    EXPECT_TRUE(hub.userBreak());
    EXPECT_FALSE(hub.userBreak());

    // Taken back before anyone asked: no break.
    hub.SetUserBreak(true);
    hub.SetUserBreak(false);
    EXPECT_FALSE(hub.userBreak());
}

} // namespace
