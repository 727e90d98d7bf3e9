// The usage-data recorder of the user interface describes the current
// workspace when the first drawing is created while it records. A
// hand-made customisation gives the workspace, a fake hub's document
// manager keeps the reactors, and the test tells them of new drawings as
// the manager would.

#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqRecordingCIP.h"
#include "support/TqScopedTestCustomization.h"

#include <commands/TqCIPUIRecorder.h>

#include <kernel/TqSystemServices.h>
#include <kernel/TqUIGroup.h>

#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace {

class TqCIPUIRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hub.m_pDocumentManager = &m_documents;
        SetTqSystemServices(&m_hub);
    }
    void TearDown() override { SetTqSystemServices(nullptr); }

    // A drawing created: every registered reactor hears it.
    void Create(CTqDocument* pDocument)
    {
        const std::vector<CTqDocumentManagerReactor*> reactors = m_documents.m_reactors;
        for (CTqDocumentManagerReactor* pReactor : reactors)
            pReactor->DocumentCreated(pDocument);
    }

    bool Registered(const CTqCIPUIRecorder& recorder) const
    {
        const auto& reactors = m_documents.m_reactors;
        return std::find(reactors.begin(), reactors.end(),
                         static_cast<const CTqDocumentManagerReactor*>(&recorder))
               != reactors.end();
    }

    CTqFakeDocumentManager m_documents;
    CTqFakeSystemServices m_hub;
    CTqRecordingCIP m_collector;
    TqScopedCIP m_scopedCollector{&m_collector};
    TqScopedTestCustomization m_customization;
    OdStaticRxObject<CTqFakeDocument> m_first;
    OdStaticRxObject<CTqFakeDocument> m_second;
};

} // namespace

// The workspace, each of its toolbars and each shown dockable window, one
// submission each, in the workspace's order; hidden windows are left out,
// and later drawings are not described.
TEST_F(TqCIPUIRecorderTest, TheFirstDrawingDescribesTheCurrentWorkspace)
{
    CTqUIGroup* pGroup = m_customization.AddGroup(L"BASE");
    CTqUIToolbarItem* pDraw = m_customization.AddToolbar(pGroup, L"ID_TbDraw", L"Draw");
    CTqUIToolbarItem* pModify = m_customization.AddToolbar(pGroup, L"ID_TbModify", L"Modify");
    CTqUIWorkspace* pWorkspace = m_customization.AddWorkspace(L"Drafting");
    m_customization.AddWorkspaceToolbar(pWorkspace, pDraw, CTqUIToolbarItem::kTop, 0, 0);
    m_customization.AddWorkspaceToolbar(pWorkspace, pModify, CTqUIToolbarItem::kLeft, 0, 0);
    m_customization.AddDockableWindow(pWorkspace, L"properties", true);
    m_customization.AddDockableWindow(pWorkspace, L"layers", false);
    m_customization.AddDockableWindow(pWorkspace, L"commandline", true);
    m_customization.SetCurrentWorkspace(pWorkspace);

    CTqCIPUIRecorder recorder;
    Create(&m_first);
    recorder.DocumentCreated(&m_first);
    EXPECT_TRUE(m_collector.m_log.isEmpty()) << "not recording yet";

    recorder.StartRecording();
    EXPECT_TRUE(Registered(recorder));
    Create(nullptr);
    EXPECT_FALSE(recorder.IsDone()) << "no drawing, no description";
    Create(&m_first);
    EXPECT_EQ(m_collector.m_log,
              (QStringList{"Workspace|Name|1|Drafting", "submit", "Toolbar|Name|1|ID_TbDraw",
                           "submit", "Toolbar|Name|1|ID_TbModify", "submit",
                           "DockWidget|Name|1|properties", "submit",
                           "DockWidget|Name|1|commandline", "submit"}));
    EXPECT_TRUE(recorder.IsDone());

    m_collector.m_log.clear();
    Create(&m_second);
    EXPECT_TRUE(m_collector.m_log.isEmpty()) << "only the first drawing is described";

    recorder.StopRecording();
    EXPECT_FALSE(Registered(recorder));
    EXPECT_FALSE(recorder.IsRecording());
}

// Without a current workspace nothing is written, yet the recorder is done:
// a workspace chosen later is not described either. Without a collector or
// its current record nothing is written and the recorder waits for the
// next drawing.
TEST_F(TqCIPUIRecorderTest, NoWorkspaceWritesNothingButCountsAsDone)
{
    CTqCIPUIRecorder recorder;
    recorder.StartRecording();
    m_collector.m_bHasRecord = false;
    Create(&m_first);
    EXPECT_FALSE(recorder.IsDone());
    m_collector.m_bHasRecord = true;
    {
        TqScopedCIP none(nullptr);
        Create(&m_first);
        EXPECT_FALSE(recorder.IsDone());
    }

    Create(&m_first);
    EXPECT_TRUE(m_collector.m_log.isEmpty());
    EXPECT_TRUE(recorder.IsDone());
    m_customization.SetCurrentWorkspace(m_customization.AddWorkspace(L"Later"));
    Create(&m_second);
    EXPECT_TRUE(m_collector.m_log.isEmpty());
}

// A recorder that goes while it records leaves the document manager: the
// next drawing must not reach it.
TEST_F(TqCIPUIRecorderTest, ARecorderThatGoesLeavesTheDocumentManager)
{
    {
        CTqCIPUIRecorder recorder;
        recorder.StartRecording();
        ASSERT_TRUE(Registered(recorder));
    }
    EXPECT_TRUE(m_documents.m_reactors.empty());
}
