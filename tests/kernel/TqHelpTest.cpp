#include <kernel/TqHelp.h>
#include <kernel/TqHelpMacNative.h>

#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A help request is kept as it was made and opens its topic through the
// page opener, falling back to the index; the opener's answer is the
// request's.
TEST(TqHelpTest, HelpRecordsTheRequestAndOpensTheTopic)
{
    CTqHelp::ClearRequests();
    std::vector<std::pair<int, bool>> opened;
    bool bOpens = true;
    const NTqHelpMacNative::HelpOpener previous =
        NTqHelpMacNative::SetHelpOpener([&](int topic, bool bTopicOnly) {
            opened.emplace_back(topic, bTopicOnly);
            return bOpens;
        });
    QWidget parent;
    EXPECT_TRUE(CTqHelp::Help(CTqString(L"/help/program.chm"), 3082, nullptr, 16));
    bOpens = false;
    EXPECT_FALSE(CTqHelp::Help(CTqString(), 7, &parent, 0));
    NTqHelpMacNative::SetHelpOpener(previous);

    EXPECT_EQ(opened, (std::vector<std::pair<int, bool>>{{3082, false}, {7, false}}));
    const std::vector<CTqHelp::Request>& requests = CTqHelp::GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, CTqString(L"/help/program.chm"));
    EXPECT_EQ(requests[0].topic, 3082);
    EXPECT_EQ(requests[0].pParent, nullptr);
    EXPECT_EQ(requests[0].flags, 16);
    EXPECT_TRUE(requests[1].file.isEmpty());
    EXPECT_EQ(requests[1].pParent, &parent);
    CTqHelp::ClearRequests();
    EXPECT_TRUE(CTqHelp::GetRequests().empty());
}
