#include <kernel/TqString.h>

#include <gtest/gtest.h>

TEST(CTqString, SplitsKeepingEmptyParts)
{
    const auto parts = CTqString(L";a;;b;").SplitW(L';');
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_TRUE(parts[0].isEmpty());
    EXPECT_EQ(parts[1], OdString(L"a"));
    EXPECT_TRUE(parts[4].isEmpty());
}
