#include <kernel/TqExecutionContext.h>
#include <kernel/TqExpressionParser.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Runs a parser by handing back its first token; records what it saw.
class TokenContext : public CTqExecutionContext
{
public:
    explicit TokenContext(Type type = kApplication) : CTqExecutionContext(type) {}

    CTqExpressionParser* GetTqExpressionParser() const override { return m_pParser; }
    OdResBufPtr Run(CTqExpressionParser* pParser) override
    {
        m_pActiveDuringRun = GetActiveTqExecutionContext();
        m_pParserContext = pParser->GetExecutionContext();
        if (m_bThrow) {
            delete pParser;
            throw 1;
        }
        OdResBufPtr pToken;
        pParser->GetToken(pToken);
        delete pParser;   // the context that runs a parser disposes of it
        return pToken;
    }
    ExecutionMode GetExecutionMode() const override { return m_mode; }
    void SetExecutionMode(ExecutionMode mode) override { m_mode = mode; }
    using CTqExecutionContext::SetNextExecutionContext;

    CTqExpressionParser* m_pParser = nullptr;
    CTqExecutionContext* m_pActiveDuringRun = nullptr;
    CTqExecutionContext* m_pParserContext = nullptr;
    ExecutionMode m_mode = kNormal;
    bool m_bThrow = false;
};

class EchoParser : public CTqExpressionParser
{
public:
    explicit EchoParser(const OdChar* text) : CTqExpressionParser(nullptr, textChain(text)) {}
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override
    {
        pResult = pToken;
    }

private:
    static OdResBufPtr textChain(const OdChar* text)
    {
        OdResBufPtr pItem = OdResBuf::newRb(1000);
        pItem->setString(text);
        return pItem;
    }
};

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

TEST(CTqExecutionContext, StartRunsInTheNewContextAndGivesTheActiveOneBack)
{
    ASSERT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), nullptr);
    EXPECT_FALSE(CTqExecutionContext::IsFibersEnabled());
    {
        TokenContext application;
        EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), &application)
            << "the first context becomes the active one";
        TokenContext continuous(CTqExecutionContext::kContinuousCommand);
        EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), &application);
        EXPECT_EQ(continuous.GetType(), CTqExecutionContext::kContinuousCommand);

        auto* pParser = new EchoParser(L"LINE 0,0");
        const OdResBufPtr pResult = continuous.Start(&application, pParser);
        ASSERT_FALSE(pResult.isNull());
        EXPECT_EQ(pResult->getString().toUtf8(), "LINE ");
        EXPECT_EQ(continuous.m_pActiveDuringRun, &continuous);
        EXPECT_EQ(continuous.m_pParserContext, &continuous);
        EXPECT_TRUE(continuous.IsFinished());
        EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), &application);

        continuous.m_bThrow = true;
        EXPECT_ANY_THROW(continuous.Start(&application, new EchoParser(L"x")));
        EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), &application)
            << "a run that throws gives the active context back too";

        application.Suspend();
        EXPECT_TRUE(application.IsSuspended());
        application.Resume();
        EXPECT_FALSE(application.IsSuspended());

        EXPECT_EQ(CTqExecutionContext::GetNextExecutionContext(), nullptr);
        {
            TokenContext waiting(CTqExecutionContext::kContinuousCommand);
            TokenContext::SetNextExecutionContext(&waiting);
            EXPECT_EQ(CTqExecutionContext::GetNextExecutionContext(), &waiting);
            CTqExecutionContext::SetActiveTqExecutionContext(&waiting);
        }
        EXPECT_EQ(CTqExecutionContext::GetNextExecutionContext(), nullptr)
            << "a destroyed context is no longer the next one";
        EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), nullptr)
            << "nor the active one";
        CTqExecutionContext::SetActiveTqExecutionContext(&application);
    }
    EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), nullptr);
}
