#include "support/TqDocumentManagerFixture.h"

#include <docwindows/TqDocumentTabBar.h>
#include <docwindows/TqDrawingTabCtrl.h>

#include <kernel/TqMainFrame.h>

#include <QWidget>

#include <memory>
#include <vector>

namespace {

// A main frame whose document area is a plain widget holding the strip.
class CTqAreaOnlyFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return &m_window; }
    QWidget* GetWorkspace() override { return &m_area; }

    QWidget m_window;
    QWidget m_area;
};

} // namespace

// Three drawings A, B, C opened in that order, the strip over the area
// with their tabs moved to C, A, B: the drawing tabs and the opening order
// then name different successors.
class TqDocumentCloseTabsTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_hub.m_pMainFrame = &m_frame;
        Arrange();
    }

    // Closes what a case before left open, then makes the three drawings
    // and the strip anew.
    void Arrange()
    {
        delete m_pStrip;
        while (m_pManager->GetDocumentCount() > 0)
            m_pManager->CloseDocument(m_pManager->GetDocumentByIndex(0));
        m_documents = {Open(true), Open(false), Open(false)};
        m_pStrip = new CTqDrawingTabCtrl(&m_frame.m_area);
        if (CTqDocumentTabBar* pBar = m_pStrip->GetTabBar())
            pBar->moveTab(2, 0);
    }

    void TearDown() override
    {
        delete m_pStrip;
        m_hub.m_pMainFrame = nullptr;
        TqDocumentManagerFixture::TearDown();
    }

    CTqAreaOnlyFrame m_frame;
    CTqDrawingTabCtrl* m_pStrip = nullptr;
    std::vector<CTqDocument*> m_documents;   // A, B, C
};

// Under FILETABSTATE 1 the tab to the right of the closed drawing's tab
// follows, or the one to its left for the last tab; under 0 the drawing
// opened last.
TEST_F(TqDocumentCloseTabsTest, NextActiveDrawingComesFromTheTabsUnderFileTabState1)
{
    if (!m_pStrip->GetTabBar())
        GTEST_SKIP() << "this build's strip makes no tab bar";
    struct Case
    {
        const char* name;
        short fileTabState;
        int closed;
        int next;
    };
    const Case cases[] = {
        {"middle tab: its right neighbour", 1, 0, 1},
        {"last tab: its left neighbour", 1, 1, 0},
        {"no tabs chosen: the last opened", 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        m_pHost->setFILETABSTATE(c.fileTabState);
        m_pManager->SetActiveDocument(m_documents[c.closed]);

        m_pManager->CloseDocument(m_documents[c.closed]);

        EXPECT_EQ(m_pManager->GetActiveDocument(), m_documents[c.next]);
    }
}

// Without a strip the drawing opened last follows.
TEST_F(TqDocumentCloseTabsTest, WithoutStripTheLastOpenedFollows)
{
    delete m_pStrip;
    m_pStrip = nullptr;
    m_pHost->setFILETABSTATE(1);
    m_pManager->SetActiveDocument(m_documents[0]);
    m_pManager->CloseDocument(m_documents[0]);
    EXPECT_EQ(m_pManager->GetActiveDocument(), m_documents[2]);
}
