#include <kernel/TqPerformanceData.h>

#include <gtest/gtest.h>

// The counters add up by name until Clear empties them all.
TEST(TqPerformanceDataTest, PerformanceCountersAddUpUntilCleared)
{
    CTqPerformanceData* pData = GetPerformanceData();
    ASSERT_EQ(pData, GetPerformanceData()) << "one set for the program";
    pData->Clear();
    pData->Add("regen");
    pData->Add("regen", 4);
    pData->Add("open", 2);
    EXPECT_EQ(pData->GetCount("regen"), 5);
    EXPECT_EQ(pData->GetCount("open"), 2);
    EXPECT_EQ(pData->GetCount("never"), 0);
    EXPECT_EQ(pData->GetNames(), QStringList({"open", "regen"}));
    pData->Clear();
    EXPECT_EQ(pData->GetCount("regen"), 0);
    EXPECT_TRUE(pData->GetNames().isEmpty());
}
