#include <kernel/TqAssert.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class Assertions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = SetTqAssertHandler([this](const char* file, int line, const char*,
                                               const char* message) {
            m_heard += std::string(file) + ":" + std::to_string(line) + " " + message + ";";
        });
    }
    void TearDown() override
    {
        SetTqAssertHandler(m_previous);
        UseCustomAssert(false);
        SetIgnoreAll(false);
    }

    std::string m_heard;
    TqAssertHandler m_previous;
};

} // namespace

TEST_F(Assertions, EveryReportReachesStderrAndTheHandlerOnlyWhenNothingIgnoresIt)
{
    struct Row { bool useCustom; bool ignoreAll; bool ignore; bool handlerHears; };
    const Row rows[] = {
        {false, false, false, false},
        {true, false, false, true},
        {true, true, false, false},
        {true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "custom " << row.useCustom << ", ignore all "
                                        << row.ignoreAll << ", ignore " << row.ignore);
        m_heard.clear();
        UseCustomAssert(row.useCustom);
        SetIgnoreAll(row.ignoreAll);
        testing::internal::CaptureStderr();
        VeltaAssertFuncA("TqLayer.cpp", 42, "pLayer != nullptr", "layer vanished", row.ignore);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("TqLayer.cpp:42: assumption failed: pLayer != nullptr: layer vanished"),
                  std::string::npos)
            << err;
        EXPECT_EQ(m_heard, row.handlerHears ? "TqLayer.cpp:42 layer vanished;" : "");
    }
}

TEST_F(Assertions, ARecordedAssertionIsReportedLikeAnyOtherAndTheRunGoesOn)
{
    UseCustomAssert(true);
    testing::internal::CaptureStderr();
    TqCIPRecordAssertion("TqMacroParser", 223, "pSuspendedContext->IsSuspended()");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("TqMacroParser:223: assumption failed: pSuspendedContext->IsSuspended()"),
              std::string::npos)
        << err;
    EXPECT_EQ(m_heard.rfind("TqMacroParser:223 ", 0), 0u) << m_heard;
}
