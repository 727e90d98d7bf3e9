#include <renderbase/TqRenderBase.h>

#include <gtest/gtest.h>

namespace {

TEST(RenderBaseStart, StartsNestAndAStrayStopDoesNotEatTheNextStart)
{
    ASSERT_FALSE(IsTqRenderBaseInitialized());

    InitializeTqRenderBase();
    InitializeTqRenderBase();
    UninitializeTqRenderBase();
    EXPECT_TRUE(IsTqRenderBaseInitialized());   // one start still in force
    UninitializeTqRenderBase();
    EXPECT_FALSE(IsTqRenderBaseInitialized());

    UninitializeTqRenderBase();
    EXPECT_EQ(TqRenderBaseStartDepth(), 0);
    InitializeTqRenderBase();
    EXPECT_TRUE(IsTqRenderBaseInitialized());
    UninitializeTqRenderBase();
    EXPECT_FALSE(IsTqRenderBaseInitialized());
}

} // namespace
