#include "support/TqFakeDocument.h"
#include "support/TqPrinters.h"

#include <actions/TqActionRecorderFactory.h>
#include <actions/TqActionRecorderImpl.h>

#include <kernel/TqActionRecorder.h>
#include <kernel/TqCustomActionData.h>

#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace {

// A custom action the sink was told of.
struct Heard
{
    CTqDocument* pDocument;
    int kind;
    QStringList texts;
};

QStringList texts(const std::vector<CTqCustomActionData>& data)
{
    QStringList result;
    for (const CTqCustomActionData& item : data)
        result << item.GetString().toQString();
    return result;
}

class ActionRecorder : public ::testing::Test
{
protected:
    void TearDown() override { SetTqActionRecorderTestSink({}); }

    OdStaticRxObject<CTqFakeDocument> m_document;
    OdStaticRxObject<CTqFakeDocument> m_other;
};

TEST_F(ActionRecorder, RecordsOnlyWhileATestSwitchedRecordingOn)
{
    const std::unique_ptr<CTqActionRecorder> pRecorder = CreateTqActionRecorder(&m_document);
    EXPECT_FALSE(pRecorder->IsRecording());
    EXPECT_FALSE(pRecorder->IsDetailed());
    EXPECT_FALSE(pRecorder->IsPlaying());

    std::vector<Heard> heard;
    SetTqActionRecorderTestSink(
        [&heard](CTqDocument* pDocument, int kind, const std::vector<CTqCustomActionData>& data) {
            heard.push_back({pDocument, kind, texts(data)});
        });
    const std::unique_ptr<CTqActionRecorder> pOther = CreateTqActionRecorder(&m_other);
    for (CTqActionRecorder* pEach : {pRecorder.get(), pOther.get()}) {
        EXPECT_TRUE(pEach->IsRecording());
        EXPECT_TRUE(pEach->IsDetailed());
        EXPECT_FALSE(pEach->IsPlaying());
    }

    pRecorder->OnCustomAction(13, {CTqCustomActionData(L"Layout1"), CTqCustomActionData(L"Plan")});
    pOther->OnCustomAction(13, {CTqCustomActionData(L"Layout2")});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].pDocument, &m_document);
    EXPECT_EQ(heard[0].kind, 13);
    EXPECT_EQ(heard[0].texts, QStringList({"Layout1", "Plan"}));
    EXPECT_EQ(heard[1].pDocument, &m_other);
    EXPECT_EQ(heard[1].texts, QStringList({"Layout2"}));

    const auto& recorded = static_cast<CTqActionRecorderImpl*>(pRecorder.get())->GetCustomActions();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].first, 13);
    EXPECT_EQ(texts(recorded[0].second), QStringList({"Layout1", "Plan"}));

    SetTqActionRecorderTestSink({});
    EXPECT_FALSE(pRecorder->IsRecording());
    EXPECT_FALSE(pRecorder->IsDetailed());
    pRecorder->OnCustomAction(13, {CTqCustomActionData(L"Plan")});
    EXPECT_EQ(heard.size(), 2u) << "the sink is gone";
}

} // namespace
