#include "TqDocumentTabBarFixture.h"

#include "support/TqRecordingCIP.h"

#include <docwindows/TqCIPDrawingTabsRecorder.h>


// The recorder is one for the program and its maxima never reset: each
// test starts it from zero and as not yet added to any collector.
class TqCIPDrawingTabsRecorderTest : public TqDocumentTabBarFixture
{
protected:
    void SetUp() override
    {
        TqDocumentTabBarFixture::SetUp();
        TqForgetDrawingTabsRecorderAddedForTest();
        const TqScopedCIP collector(&m_collector);
        CTqCIPDrawingTabsRecorder* pRecorder = GetDrawingTabsRecorder();
        pRecorder->m_nMaxDocuments = 0;
        pRecorder->m_nMaxLayouts = 0;
        TqForgetDrawingTabsRecorderAddedForTest();
        m_collector.m_recorders.clear();
    }

    CTqRecordingCIP m_collector;
};

// Without a collector there is no recorder and nothing counts.
TEST_F(TqCIPDrawingTabsRecorderTest, NothingWithoutCollector)
{
    EXPECT_EQ(GetDrawingTabsRecorder(), nullptr);
    Open(true);
    Open(false);
    MakeBar()->OnOpenDocument();

    const TqScopedCIP collector(&m_collector);
    EXPECT_EQ(GetDrawingTabsRecorder()->m_nMaxDocuments, 0);
}

// The first call with a collector adds the recorder to it, once.
TEST_F(TqCIPDrawingTabsRecorderTest, JoinsTheCollectorOnce)
{
    const TqScopedCIP collector(&m_collector);
    CTqCIPDrawingTabsRecorder* pRecorder = GetDrawingTabsRecorder();
    ASSERT_NE(pRecorder, nullptr);
    EXPECT_EQ(GetDrawingTabsRecorder(), pRecorder);
    EXPECT_EQ(m_collector.m_recorders,
              std::vector<CTqCIPRecorder*>{static_cast<CTqCIPRecorder*>(pRecorder)});
}

// "Open..." raises the drawing count to the count before the drawing
// opens; the maximum only grows.
TEST_F(TqCIPDrawingTabsRecorderTest, OpenRaisesTheDrawingMaximumOnly)
{
    const TqScopedCIP collector(&m_collector);
    CTqDocument* pFirst = Open(true);
    CTqDocument* pSecond = Open(false);
    Open(false);
    CTqDocumentTabBar* pBar = MakeBar();

    pBar->OnOpenDocument();
    EXPECT_EQ(GetDrawingTabsRecorder()->m_nMaxDocuments, 3);
    EXPECT_EQ(m_sent.size(), 1) << "the open command after the count";

    m_pManager->CloseDocument(pFirst);
    m_pManager->CloseDocument(pSecond);
    pBar->OnOpenDocument();
    EXPECT_EQ(GetDrawingTabsRecorder()->m_nMaxDocuments, 3);

    Open(false);
    EXPECT_EQ(GetDrawingTabsRecorder()->m_nMaxDocuments, 3) << "opened another way";
}

// The layout maximum keeps the largest count seen.
TEST_F(TqCIPDrawingTabsRecorderTest, LayoutMaximumKeepsTheLargest)
{
    const TqScopedCIP collector(&m_collector);
    CTqCIPDrawingTabsRecorder* pRecorder = GetDrawingTabsRecorder();
    pRecorder->m_nMaxLayouts = 12;
    CTqDocument* pDocument = Open(true);
    CTqDocumentTabBar* pBar = MakeBar();
    ASSERT_NE(CTqDrawingPreview::m_Instance, nullptr);
    CTqDrawingPreview::m_Instance->m_pDocument = pDocument;

    pBar->UpdatePreviewData(pDocument);   // a drawing of fewer layouts
    EXPECT_EQ(pRecorder->m_nMaxLayouts, 12);
}

// A stop writes both maxima under "Drawings" and commits them; without a
// store nothing is written, and the values stay for the next recording.
TEST_F(TqCIPDrawingTabsRecorderTest, StopWritesBothMaximaAndCommits)
{
    const TqScopedCIP collector(&m_collector);
    CTqCIPDrawingTabsRecorder* pRecorder = GetDrawingTabsRecorder();
    pRecorder->m_nMaxDocuments = 4;

    pRecorder->StopRecording();
    EXPECT_EQ(m_collector.m_log, (QStringList{"Drawings|Documents|10|4", "Drawings|Layouts|22|0",
                                              "commit"}));

    m_collector.m_log.clear();
    m_collector.m_bHasStore = false;
    pRecorder->StopRecording();
    EXPECT_TRUE(m_collector.m_log.isEmpty());

    m_collector.m_bHasStore = true;
    pRecorder->StartRecording();
    pRecorder->StopRecording();
    EXPECT_EQ(m_collector.m_log.first(), QStringLiteral("Drawings|Documents|10|4"));
}

// A recorder that goes leaves the collector.
TEST_F(TqCIPDrawingTabsRecorderTest, DestroyedRecorderLeavesTheCollector)
{
    const TqScopedCIP collector(&m_collector);
    {
        CTqCIPDrawingTabsRecorder recorder;
        m_collector.AddRecorder(&recorder);
        ASSERT_TRUE(m_collector.HasRecorder(&recorder));
    }
    EXPECT_TRUE(m_collector.m_recorders.empty());
}
