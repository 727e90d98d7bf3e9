#include "TqToolBarFixture.h"

#include "support/TqTopLevelProfiles.h"

#include <customization/TqMainWindowLayout.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarWidget.h>
#include <mainwindow/TqToolBarsImpl.h>

#include <kernel/TqUIGroup.h>
#include <kernel/TqUIToolbarItem.h>

#include <QAction>

namespace {

constexpr int kLeft = CTqUIToolbarItem::kLeft;
constexpr int kTop = CTqUIToolbarItem::kTop;
constexpr int kBottom = CTqUIToolbarItem::kBottom;
constexpr int kFloating = CTqUIToolbarItem::kFloating;

// "area row column" of a stored entry, with "hidden" and "floating".
QString Describe(const ToolBarData* pData)
{
    if (!pData)
        return QStringLiteral("none");
    QString text = QStringLiteral("%1 %2 %3").arg(pData->area).arg(pData->row).arg(pData->column);
    if (!pData->visible)
        text += QStringLiteral(" hidden");
    if (pData->floating)
        text += QStringLiteral(" floating");
    return text;
}

ToolBarData Entry(int area, int row, int column, bool bVisible)
{
    ToolBarData data;
    data.recorded = true;
    data.visible = bVisible;
    data.area = area;
    data.row = row;
    data.column = column;
    data.floating = false;
    return data;
}

} // namespace

class TqToolBarsImplTest : public TqToolBarFixture
{
};

// Object names differing only in letter case are one toolbar: the first
// wrapper registered wins every lookup; a set's own wrappers go with it.
TEST_F(TqToolBarsImplTest, FindIgnoresCaseAndTheFirstWins)
{
    CTqUIGroup* pUpper = m_ui.AddGroup(L"Upper", L"GRP");
    CTqUIGroup* pLower = m_ui.AddGroup(L"Lower", L"grp");
    CTqUIToolbarItem* pFirst = m_ui.AddToolbar(pUpper, L"TB1", L"First");
    CTqUIToolbarItem* pSecond = m_ui.AddToolbar(pLower, L"tb1", L"Second");
    auto* pFirstBar = new CTqToolBarImpl(pFirst);
    auto* pSecondBar = new CTqToolBarImpl(pSecond);
    ASSERT_EQ(ToolBars()->ToolBars().size(), 2u) << "each registers itself";

    EXPECT_EQ(ToolBars()->Find(L"Grp_Tb1"), pFirstBar);
    EXPECT_EQ(ToolBars()->Find(L"grp_tb1"), pFirstBar);
    EXPECT_EQ(ToolBars()->FindItem(L"GRP_TB1"), pFirst);
    EXPECT_EQ(ToolBars()->Find(L"GRP_TB2"), nullptr);
    EXPECT_EQ(CTqToolBarsImpl::GetObjectName(pLower, pSecond), CTqString(L"grp_tb1"));
    EXPECT_EQ(CTqToolBarsImpl::GetObjectName(nullptr, pSecond), CTqString(L"_tb1"));

    // Showing the second item takes the first wrapper too.
    ToolBars()->SetVisible(pSecond, true);
    EXPECT_EQ(ToolBars()->ToolBars().size(), 2u);
    EXPECT_NE(pFirstBar->GetWidget(), nullptr);
    EXPECT_EQ(pSecondBar->GetWidget(), nullptr);

    delete pFirstBar;
    EXPECT_EQ(ToolBars()->Find(L"GRP_TB1"), pSecondBar) << "unregistered";
    ToolBars()->Destroy(pSecond);
    EXPECT_TRUE(ToolBars()->ToolBars().empty());
    // Destroying a toolbar without wrapper leaves the one its hiding made.
    ToolBars()->Destroy(pFirst);
    ASSERT_EQ(ToolBars()->ToolBars().size(), 1u);
    EXPECT_EQ(ToolBars()->ToolBars()[0]->GetUIToolBarItem(), pFirst);
    ToolBars()->Destroy(nullptr);
}

// Showing a collection makes a wrapper per item in collection order;
// the set's destructor deletes what it still lists.
TEST_F(TqToolBarsImplTest, CollectionShowsAndHidesTogether)
{
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A", kTop, 0, 0);
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B", kTop, 0, 1);
    CTqUIWorkspace* pWorkspace = m_ui.AddWorkspace(L"Drafting");
    m_ui.AddWorkspaceToolbar(pWorkspace, pA, kTop, 0, 0);
    m_ui.AddWorkspaceToolbar(pWorkspace, pB, kTop, 0, 1);
    CTqUIToolbarItemCollection* pItems = m_pGroup->GetToolbars();
    ToolBars()->SetVisible(pItems, true);
    EXPECT_EQ(AreaText(Qt::TopToolBarArea), QStringLiteral("A B"));
    ASSERT_EQ(ToolBars()->ToolBars().size(), 2u);
    EXPECT_EQ(ToolBars()->ToolBars()[0]->GetUIToolBarItem(), pA);
    EXPECT_TRUE(ToolBars()->IsVisible(pB));
    ToolBars()->SetVisible(pItems, false);
    EXPECT_FALSE(ToolBars()->IsVisible(pA));
    EXPECT_FALSE(ToolBars()->IsVisible(pB));
    EXPECT_FALSE(ToolBars()->ToolBars()[1]->GetAction()->isChecked());
    ToolBars()->SetVisible(static_cast<CTqUIToolbarItemCollection*>(nullptr), true);

    CTqToolBarsImpl own;
    own.SetVisible(pA, false);
    EXPECT_EQ(own.ToolBars().size(), 1u) << "a set of its own keeps the wrapper it made";
}

// In top-level mode a few toolbars float the first time they show; every
// other goes to the tool matrix; a stored docked place becomes floating.
TEST_F(TqToolBarsImplTest, TopLevelModeFloatsStylesAndSendsOthersToTheMatrix)
{
    m_hub.m_pProfileManager = &m_topLevel;
    CTqUIToolbarItem* pStyles = AddToolbar(L"S", L"styles", kTop);
    CTqUIToolbarItem* pDraw = AddToolbar(L"D", L"Draw", kTop);
    CTqUIToolbarItem* pModify = AddToolbar(L"M", L"Modify", kTop);
    Layout(1)->toolBarsState()[Key(pModify)] = Entry(kBottom, 0, 0, true);

    CTqToolBarImpl* pStylesBar = Show(pStyles);
    ASSERT_NE(pStylesBar->GetWidget(), nullptr);
    EXPECT_TRUE(pStylesBar->GetWidget()->isFloating());
    EXPECT_EQ(pStyles->GetData().floating, true);

    CTqToolBarImpl* pDrawBar = Show(pDraw);
    EXPECT_EQ(pDrawBar->GetWidget(), nullptr);
    EXPECT_TRUE(pDraw->IsInMatrixToolbar());

    CTqToolBarImpl* pModifyBar = Show(pModify);
    ASSERT_NE(pModifyBar->GetWidget(), nullptr);
    EXPECT_TRUE(pModifyBar->GetWidget()->isFloating());
    EXPECT_TRUE(Stored(pModify)->floating);
    m_hub.m_pProfileManager = &m_profiles;
}

// RestoreState with 16 only hides what the layout does not show; with 0
// it also shows the stored toolbars and puts the visible ones at their
// stored places.
TEST_F(TqToolBarsImplTest, RestoreStateHidesThenShowsAndReplaces)
{
    CTqUIToolbarItem* pKept = AddToolbar(L"K", L"Kept", kTop, 0, 0);
    CTqUIToolbarItem* pDropped = AddToolbar(L"X", L"Dropped", kTop, 0, 1);
    CTqUIToolbarItem* pUnlisted = AddToolbar(L"U", L"Unlisted", kTop, 0, 2);
    CTqUIToolbarItem* pShown = AddToolbar(L"S", L"Shown", kTop, 1, 0);
    for (CTqUIToolbarItem* pItem : {pKept, pDropped, pUnlisted})
        Show(pItem);
    new CTqToolBarImpl(pShown);
    auto& stored = Layout(1)->toolBarsState();
    stored.clear();
    stored[Key(pKept)] = Entry(kLeft, 0, 0, true);
    stored[Key(pDropped)] = Entry(kTop, 0, 1, false);
    stored[Key(pShown)] = Entry(kTop, 1, 0, true);

    ToolBars()->RestoreState(1, 16);
    EXPECT_TRUE(ToolBars()->IsVisible(pKept));
    EXPECT_FALSE(ToolBars()->IsVisible(pDropped));
    EXPECT_FALSE(ToolBars()->IsVisible(pUnlisted));
    EXPECT_FALSE(ToolBars()->IsVisible(pShown)) << "16 stops after hiding";
    EXPECT_EQ(WrapperOf(pKept)->GetArea(), Qt::TopToolBarArea) << "not moved yet";

    ToolBars()->RestoreState(1, 0);
    EXPECT_TRUE(ToolBars()->IsVisible(pShown));
    EXPECT_TRUE(ToolBars()->IsVisible(pKept));
    EXPECT_EQ(WrapperOf(pKept)->GetArea(), Qt::LeftToolBarArea) << "re-placed";
    EXPECT_FALSE(ToolBars()->IsVisible(pDropped));
}

// The live pass numbers rows and columns from the window's breaks, area by
// area; "Main" and toolbars outside the four areas are not recorded.
TEST_F(TqToolBarsImplTest, LivePassRecordsRowsAndColumnsFromBreaks)
{
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A", kTop, 0, 0);
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B", kTop, 0, 4);
    CTqUIToolbarItem* pC = AddToolbar(L"C", L"C", kTop, 5, 7);
    CTqUIToolbarItem* pL = AddToolbar(L"L", L"L", kLeft, 2, 2);
    CTqUIToolbarItem* pMain = AddToolbar(L"MAIN", L"main", kTop, 5, 8);
    CTqUIToolbarItem* pOutside = AddToolbar(L"O", L"Outside", kBottom, 0, 0);
    CTqUIToolbarItem* pFloat = AddToolbar(L"F", L"Float", kFloating);
    for (CTqUIToolbarItem* pItem : {pA, pB, pC, pL, pMain, pOutside, pFloat})
        Show(pItem);
    ASSERT_EQ(AreaText(Qt::TopToolBarArea), QStringLiteral("A B | C main Float"));
    m_pMainWindow->removeToolBar(WidgetOf(pOutside));
    WidgetOf(pOutside)->show();

    Layout(1)->toolBarsState().clear();
    ToolBars()->RecordState(false, 1, false);
    EXPECT_EQ(Describe(Stored(pA)), QStringLiteral("4 0 0"));
    EXPECT_EQ(Describe(Stored(pB)), QStringLiteral("4 0 1"));
    EXPECT_EQ(Describe(Stored(pC)), QStringLiteral("4 1 0"));
    EXPECT_EQ(Describe(Stored(pL)), QStringLiteral("1 0 0"));
    EXPECT_EQ(Describe(Stored(pFloat)), QStringLiteral("4 1 2 floating"));
    EXPECT_EQ(Stored(pFloat)->position, WidgetOf(pFloat)->pos());
    EXPECT_EQ(Stored(pMain), nullptr);
    EXPECT_EQ(Stored(pOutside), nullptr);

    // Slot 0 has no live pass; clear without the workspace leaves nothing.
    Layout(0)->toolBarsState().clear();
    ToolBars()->RecordState(false, 0, false);
    EXPECT_TRUE(Layout(0)->toolBarsState().empty());
    ToolBars()->RecordState(false, 1, true);
    EXPECT_TRUE(Layout(1)->toolBarsState().empty());
}

// The workspace pass: the workspace's toolbars with their own data, a
// recorded place winning over theirs, and what the workspace does not
// hold kept hidden; with clear only the workspace's data.
TEST_F(TqToolBarsImplTest, WorkspacePassMergesRecordedPlaces)
{
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A", kTop, 0, 0);
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B", kTop, 0, 1);
    CTqUIToolbarItem* pX = AddToolbar(L"X", L"X", kTop, 0, 2);
    CTqUIWorkspace* pWorkspace = m_ui.AddWorkspace(L"Drafting");
    m_ui.AddWorkspaceToolbar(pWorkspace, pA, kTop, 0, 0);
    m_ui.AddWorkspaceToolbar(pWorkspace, pB, kLeft, 1, 1);

    auto& stored = Layout(1)->toolBarsState();
    const auto Fill = [&] {
        stored.clear();
        stored[Key(pA)] = Entry(kBottom, 2, 3, false);
        stored[Key(pX)] = Entry(kLeft, 4, 0, true);
    };
    Fill();
    ToolBars()->RecordState(true, 1, false);
    EXPECT_TRUE(stored.empty()) << "no current workspace: nothing";

    m_ui.SetCurrentWorkspace(pWorkspace);
    Fill();
    ToolBars()->RecordState(true, 1, false);
    EXPECT_EQ(Describe(Stored(pA)), QStringLiteral("8 2 3")) << "the recorded place, shown";
    EXPECT_EQ(Describe(Stored(pB)), QStringLiteral("1 1 1"));
    EXPECT_EQ(Describe(Stored(pX)), QStringLiteral("1 4 0 hidden"));

    Fill();
    ToolBars()->RecordState(true, 1, true);
    EXPECT_EQ(Describe(Stored(pA)), QStringLiteral("4 0 0"));
    EXPECT_EQ(Stored(pX), nullptr);

    // Without drawings the start-up workspace counts when there is a
    // start-up group, unless in top-level mode.
    CTqUIWorkspace* pStartUp = m_ui.AddWorkspace(L"Start");
    m_ui.AddWorkspaceToolbar(pStartUp, pX, CTqUIToolbarItem::kRight, 0, 0);
    m_ui.SetStartUp(m_pGroup, pStartUp);
    ToolBars()->RecordState(true, 0, true);
    EXPECT_EQ(Describe(Stored(pX, 0)), QStringLiteral("2 0 0"));
    EXPECT_EQ(Stored(pA, 0), nullptr);
    m_hub.m_pProfileManager = &m_topLevel;
    ToolBars()->RecordState(true, 0, true);
    EXPECT_TRUE(Layout(0)->toolBarsState().empty());
    m_hub.m_pProfileManager = &m_profiles;
}

// Closing one toolbar records it hidden and the others shown, so bringing
// the layout back keeps the others on screen.
TEST_F(TqToolBarsImplTest, ClosingOneToolbarKeepsTheOthersShown)
{
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A", kTop, 0, 0);
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B", kTop, 0, 1);
    CTqUIToolbarItem* pC = AddToolbar(L"C", L"C", kTop, 1, 0);
    for (CTqUIToolbarItem* pItem : {pA, pB, pC})
        Show(pItem);
    WrapperOf(pB)->GetAction()->trigger();
    EXPECT_FALSE(ToolBars()->IsVisible(pB));
    EXPECT_FALSE(Stored(pB)->visible);
    EXPECT_TRUE(Stored(pA)->visible);
    EXPECT_TRUE(Stored(pC)->visible);

    ToolBars()->RestoreState(1, 0);
    EXPECT_TRUE(ToolBars()->IsVisible(pA));
    EXPECT_TRUE(ToolBars()->IsVisible(pC));
    EXPECT_FALSE(ToolBars()->IsVisible(pB));
    EXPECT_EQ(AreaText(Qt::TopToolBarArea), QStringLiteral("A | C"));

    // The kernel's record before a switch-off does the same.
    ToolBars()->SaveState(pA);
    EXPECT_FALSE(Stored(pA)->visible);
    EXPECT_TRUE(Stored(pC)->visible);
}
