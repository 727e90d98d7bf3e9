#include <kernel/TqExecutionContext.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

bool isAligned(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t) == 0;
}

} // namespace

TEST(CTqExecutionContext, ArenaIsReservedOnceAndHandsOutAlignedDisjointBlocks)
{
    constexpr std::size_t kSize = 1024;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kSize + 1]);
    unsigned char* pArena = buffer.get() + 1;   // deliberately misaligned start
    std::unique_ptr<unsigned char[]> other(new unsigned char[kSize]);

    EXPECT_FALSE(CTqExecutionContext::CreateAllocator(nullptr, kSize));
    EXPECT_FALSE(CTqExecutionContext::CreateAllocator(pArena, 0));
    EXPECT_EQ(CTqExecutionContext::Allocate(8), nullptr) << "no arena yet";

    ASSERT_TRUE(CTqExecutionContext::CreateAllocator(pArena, kSize));
    struct Release
    {
        void* p;
        ~Release() { CTqExecutionContext::ReleaseAllocator(p); }
    } release{pArena};
    EXPECT_FALSE(CTqExecutionContext::CreateAllocator(other.get(), kSize))
        << "a second arena while one is reserved";
    EXPECT_EQ(CTqExecutionContext::AllocatorCapacity(), kSize);

    void* pFirst = CTqExecutionContext::Allocate(3);
    void* pSecond = CTqExecutionContext::Allocate(40);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(isAligned(pFirst));
    EXPECT_TRUE(isAligned(pSecond));
    EXPECT_GE(static_cast<unsigned char*>(pSecond), static_cast<unsigned char*>(pFirst) + 3);
    EXPECT_GE(static_cast<unsigned char*>(pFirst), pArena);
    std::memset(pSecond, 0xab, 40);   // inside the arena: no sanitizer complaint

    EXPECT_EQ(CTqExecutionContext::Allocate(0), nullptr);
    EXPECT_EQ(CTqExecutionContext::Allocate(std::numeric_limits<std::size_t>::max()), nullptr)
        << "a size near the limit must not wrap around";
    EXPECT_EQ(CTqExecutionContext::Allocate(kSize), nullptr) << "the rest is too small";

    // Exhaust it with small blocks: each stays inside the buffer.
    int count = 2;
    while (void* p = CTqExecutionContext::Allocate(16)) {
        EXPECT_LE(static_cast<unsigned char*>(p) + 16, pArena + kSize);
        ++count;
    }
    EXPECT_GT(count, 40);
    EXPECT_LE(CTqExecutionContext::AllocatorUsed(), kSize);

    CTqExecutionContext::ResetAllocator();
    EXPECT_EQ(CTqExecutionContext::AllocatorUsed(), 0u);
    EXPECT_EQ(CTqExecutionContext::Allocate(3), pFirst) << "a reset arena starts over";

    EXPECT_FALSE(CTqExecutionContext::ReleaseAllocator(other.get())) << "not the reserved arena";
    EXPECT_TRUE(CTqExecutionContext::ReleaseAllocator(pArena));
    EXPECT_FALSE(CTqExecutionContext::HasAllocator());
    EXPECT_EQ(CTqExecutionContext::Allocate(8), nullptr);
    EXPECT_TRUE(CTqExecutionContext::CreateAllocator(other.get(), kSize)) << "free again";
    EXPECT_TRUE(CTqExecutionContext::ReleaseAllocator(other.get()));
}
