#include "TqToolBarFixture.h"

#include <commands/TqCommandLine.h>
#include <customization/TqMainWindowLayout.h>
#include <mainwindow/TqCloseButton.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarWidget.h>
#include <mainwindow/TqToolBarsImpl.h>

#include <kernel/TqAutomationServer.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIReactor.h>
#include <kernel/TqUIToolbarItem.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QTest>
#include <QWidgetAction>

namespace {

constexpr int kLeft = CTqUIToolbarItem::kLeft;
constexpr int kTop = CTqUIToolbarItem::kTop;
constexpr int kFloating = CTqUIToolbarItem::kFloating;

// The commands the buttons of a toolbar run, in toolbar order.
QStringList ButtonTexts(const QToolBar* pToolBar)
{
    QStringList texts;
    for (QAction* pAction : pToolBar->actions()) {
        if (!pAction->isSeparator() && !qobject_cast<QWidgetAction*>(pAction))
            texts << pAction->text();
    }
    return texts;
}

QWidgetAction* CloseAction(const QToolBar* pToolBar)
{
    for (QAction* pAction : pToolBar->actions()) {
        auto* pWidgetAction = qobject_cast<QWidgetAction*>(pAction);
        if (pWidgetAction && qobject_cast<CTqCloseButton*>(pWidgetAction->defaultWidget()))
            return pWidgetAction;
    }
    return nullptr;
}

bool CloseButtonShown(const QToolBar* pToolBar)
{
    const QWidgetAction* pClose = CloseAction(pToolBar);
    return pClose && pClose->isVisible();
}

} // namespace

class TqToolBarImplTest : public TqToolBarFixture
{
};

// A new toolbar finds its place among the docked ones by its stored row
// and column: before the first of its row that sorts after it, at the end
// of its row, in a row of its own between two rows, or as a new last row.
TEST_F(TqToolBarImplTest, DockedToolbarGoesToItsStoredRowAndColumn)
{
    CTqUIToolbarItem* pA = AddToolbar(L"A", L"A", kTop, 0, 0);
    CTqUIToolbarItem* pB = AddToolbar(L"B", L"B", kTop, 0, 1);
    CTqUIToolbarItem* pC = AddToolbar(L"C", L"C", kTop, 2, 0);
    struct Row
    {
        const char* why;
        int row;
        int column;
        const char* expected;
    };
    const Row rows[] = {
        {"a row between two rows is a row of its own", 1, 0, "A B | N | C"},
        {"a new greatest row is the last row", 3, 0, "A B | C | N"},
        {"equal row and column land right after", 0, 0, "A N B | C"},
        {"before every toolbar of the first row", 0, -1, "N A B | C"},
        {"after the last of a row that has a later row", 0, 5, "A B N | C"},
        {"after the last of the last row", 2, 4, "A B | C N"},
        {"before the first of a later row", 2, -1, "A B | N C"},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Show(pA);
        Show(pB);
        Show(pC);
        ASSERT_EQ(AreaText(Qt::TopToolBarArea), QStringLiteral("A B | C"));
        CTqUIToolbarItem* pNew =
            AddToolbar(CTqString(QStringLiteral("N%1").arg(++n)), L"N", kTop, row.row, row.column);
        Show(pNew);
        EXPECT_EQ(AreaText(Qt::TopToolBarArea), QString::fromLatin1(row.expected));
        for (CTqUIToolbarItem* pItem : {pNew, pC, pB, pA})
            Hide(pItem);
        ASSERT_EQ(AreaText(Qt::TopToolBarArea), QString());
    }
}

// The first toolbar of an empty area begins it without a break; a second
// row of that area gets one.
TEST_F(TqToolBarImplTest, FirstToolbarOfAnEmptyAreaHasNoBreak)
{
    CTqUIToolbarItem* pFirst = AddToolbar(L"L1", L"L1", kLeft, 3, 0);
    CTqToolBarImpl* pToolBar = Show(pFirst);
    ASSERT_NE(pToolBar->GetWidget(), nullptr);
    EXPECT_EQ(pToolBar->GetArea(), Qt::LeftToolBarArea);
    EXPECT_FALSE(m_pMainWindow->toolBarBreak(pToolBar->GetWidget()));
    Show(AddToolbar(L"L2", L"L2", kLeft, 4, 0));
    EXPECT_EQ(AreaText(Qt::LeftToolBarArea), QStringLiteral("L1 | L2"));
    EXPECT_TRUE(pToolBar->IsWidgetVisible());
    EXPECT_TRUE(pToolBar->GetAction()->isChecked());
    EXPECT_EQ(pToolBar->GetWidget()->objectName(), QStringLiteral("TEST_L1"));
}

// The buttons come from the toolbar's items: separators, buttons with a
// command, controls only on a horizontal toolbar; an entry with nothing to
// run and a flyout without its toolbar add nothing. A toolbar is filled
// before it docks: docked at the side its combo box hides.
TEST_F(TqToolBarImplTest, ItemsBecomeButtonsAndControlsOnlyWhereTheyFit)
{
    for (const int orientation : {kTop, kLeft}) {
        const bool bHorizontal = orientation == kTop;
        SCOPED_TRACE(bHorizontal ? "horizontal" : "vertical");
        CTqUIToolbarItem* pItem = AddToolbar(bHorizontal ? L"H" : L"V", L"Draw", orientation);
        m_ui.AddButton(pItem, L"Line", L"ID_LINE", L"^C^C_LINE");
        m_ui.AddSeparator(pItem);
        m_ui.AddControl(pItem, L"Layer", L"ID_LAYER_CONTROL");
        m_ui.AddBareButton(pItem, L"Nothing");
        m_ui.AddFlyout(pItem, L"TEST.Missing");
        m_ui.AddButton(pItem, L"Circle", L"ID_CIRCLE", L"^C^C_CIRCLE");
        CTqToolBarWidget* pWidget = Show(pItem)->GetWidget();
        ASSERT_NE(pWidget, nullptr);
        EXPECT_EQ(pWidget->orientation(), bHorizontal ? Qt::Horizontal : Qt::Vertical);
        EXPECT_EQ(ButtonTexts(pWidget), QStringList({"Line", "Circle"}));
        const QList<QComboBox*> combos = pWidget->findChildren<QComboBox*>();
        ASSERT_EQ(combos.size(), 1);
        EXPECT_EQ(combos[0]->isVisible(), bHorizontal);
        int separators = 0;
        for (QAction* pAction : pWidget->actions())
            separators += pAction->isSeparator() ? 1 : 0;
        EXPECT_EQ(separators, 1);

        // Filled while vertical, the toolbar gets no control at all.
        CTqToolBarImpl* pToolBar = WrapperOf(pItem);
        CTqToolBarWidget vertical(nullptr, pToolBar);
        vertical.setOrientation(Qt::Vertical);
        EXPECT_TRUE(pToolBar->CreateSubToolbar(&vertical, pItem->GetChildren()));
        EXPECT_TRUE(vertical.findChildren<QComboBox*>().isEmpty());
        EXPECT_EQ(ButtonTexts(&vertical), QStringList({"Line", "Circle"}));
        Hide(pItem);
    }
}

// Turning a horizontal toolbar vertical hides its combo boxes; turning it
// back shows them again.
TEST_F(TqToolBarImplTest, ComboBoxesFollowTheOrientation)
{
    CTqUIToolbarItem* pItem = AddToolbar(L"P", L"Properties", kTop);
    m_ui.AddControl(pItem, L"Color", L"ID_COLOR_CONTROL");
    m_ui.AddButton(pItem, L"Match", L"ID_MATCH");
    CTqToolBarWidget* pWidget = Show(pItem)->GetWidget();
    const QList<QComboBox*> combos = pWidget->findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 1);
    EXPECT_TRUE(combos[0]->isVisible());
    pWidget->setOrientation(Qt::Vertical);
    EXPECT_FALSE(combos[0]->isVisible());
    pWidget->setOrientation(Qt::Horizontal);
    EXPECT_TRUE(combos[0]->isVisible());
}

// An automation client with restricted palettes gets none of the nine
// file and output buttons (compared in any case); either condition alone
// leaves them.
TEST_F(TqToolBarImplTest, AutomationWithRestrictionLeavesOutTheFileButtons)
{
    const char* const kFiltered[] = {"id_new",  "ID_TB_NEW", "ID_Open",
                                     "ID_SAVE", "ID_SAVETOCLOUDSTORAGE", "ID_OPENFROMCLOUDSTORAGE",
                                     "ID_PLOT", "ID_BATCHPRINT", "id_preview"};
    QStringList all;
    for (const char* pId : kFiltered)
        all << QString::fromLatin1(pId);
    all << QStringLiteral("ID_LINE") << QStringLiteral("ID_NEWS");
    struct Row
    {
        const char* why;
        bool bAutomation;
        bool bRestricted;
        QStringList expected;
    };
    const Row rows[] = {
        {"automation and restriction", true, true, {"ID_LINE", "ID_NEWS"}},
        {"automation alone", true, false, all},
        {"restriction alone", false, true, all},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        UseResources(row.bRestricted ? QStringLiteral("PaletteRestriction=yes")
                                     : QStringLiteral("PaletteRestriction=no"));
        SetTqAutomationServer(row.bAutomation);
        CTqUIToolbarItem* pItem =
            AddToolbar(CTqString(QStringLiteral("F%1").arg(++n)), L"File", kTop);
        // Each button is named after its command.
        for (const QString& id : all)
            m_ui.AddButton(pItem, CTqString(id), CTqString(id));
        EXPECT_EQ(ButtonTexts(Show(pItem)->GetWidget()), row.expected);
        Hide(pItem);
    }
}

// A view-tiles button marks its toolbar's items as the ones to switch with
// the drawing's space; only the first toolbar built that has one counts
// until another is built.
TEST_F(TqToolBarImplTest, ViewTilesButtonsAreKnownInAnyCase)
{
    for (const char* pId : {"TTB_47", "ttb_48", "TTB_49", "TTB_50", "TTB_511", "Ttb_512"})
        EXPECT_TRUE(CheckItemOfViewTiles(CTqString(QString::fromLatin1(pId)))) << pId;
    for (const char* pId : {"TTB_51", "TTB_4", "", "TTB_5111"})
        EXPECT_FALSE(CheckItemOfViewTiles(CTqString(QString::fromLatin1(pId)))) << pId;

    CTqToolBarImpl::m_pChildrenViewTiles = nullptr;
    CTqUIToolbarItem* pPlain = AddToolbar(L"PLAIN", L"Plain");
    m_ui.AddButton(pPlain, L"Line", L"ID_LINE");
    Show(pPlain);
    EXPECT_EQ(CTqToolBarImpl::m_pChildrenViewTiles, nullptr);
    CTqUIToolbarItem* pTiles = AddToolbar(L"TILES", L"Tiles");
    m_ui.AddButton(pTiles, L"One", L"ID_ONE");
    m_ui.AddButton(pTiles, L"Tile", L"ttb_47");
    Show(pTiles);
    EXPECT_EQ(CTqToolBarImpl::m_pChildrenViewTiles, pTiles->GetChildren());
    CTqToolBarImpl::m_pChildrenViewTiles = nullptr;
}

// A floating toolbar shows its close button, a docked one does not; the
// button hides when the floating toolbar docks.
TEST_F(TqToolBarImplTest, CloseButtonOnlyWhileFloating)
{
    CTqUIToolbarItem* pDocked = AddToolbar(L"D", L"Docked", kTop);
    m_ui.AddButton(pDocked, L"Line", L"ID_LINE");
    CTqUIToolbarItem* pFloating = AddToolbar(L"F", L"Floating", kFloating);
    m_ui.AddButton(pFloating, L"Circle", L"ID_CIRCLE");
    m_ui.SetDefaultLocation(pFloating, 300, 200);

    CTqToolBarImpl* pDockedBar = Show(pDocked);
    CTqToolBarImpl* pFloatingBar = Show(pFloating);
    EXPECT_FALSE(pDockedBar->GetWidget()->isFloating());
    EXPECT_FALSE(CloseButtonShown(pDockedBar->GetWidget()));
    ASSERT_TRUE(pFloatingBar->GetWidget()->isFloating());
    EXPECT_TRUE(CloseButtonShown(pFloatingBar->GetWidget()));
    EXPECT_EQ(pFloatingBar->GetWidget()->pos(), QPoint(300, 200));
    EXPECT_TRUE(pFloatingBar->GetWidget()->windowFlags() & Qt::FramelessWindowHint);

    pFloatingBar->SetState(CTqToolBarImpl::kDockLeft, 0, 0);
    EXPECT_FALSE(pFloatingBar->GetWidget()->isFloating());
    EXPECT_EQ(pFloatingBar->GetArea(), Qt::LeftToolBarArea);
    EXPECT_TRUE(pFloatingBar->IsWidgetVisible());
    EXPECT_FALSE(CloseButtonShown(pFloatingBar->GetWidget()));
}

// Clicking the close button records the layout with the toolbar hidden
// and hides it; a press outside its top square does nothing.
TEST_F(TqToolBarImplTest, CloseButtonHidesTheToolbar)
{
    CTqUIToolbarItem* pItem = AddToolbar(L"F", L"Floating", kFloating);
    m_ui.AddButton(pItem, L"Circle", L"ID_CIRCLE");
    CTqToolBarImpl* pToolBar = Show(pItem);
    CTqCloseButton* pButton = pToolBar->GetWidget()->GetCloseButton();
    ASSERT_TRUE(pButton->isVisible());
    EXPECT_EQ(pButton->sizeHint().width(), pButton->sizeHint().height() / 2);

    const QRect square = pButton->ActiveRect();
    if (square.bottom() + 1 < pButton->height()) {
        QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(0, pButton->height() - 1));
        EXPECT_TRUE(pToolBar->IsWidgetVisible()) << "below the square";
    }
    QTest::mouseClick(pButton, Qt::LeftButton, {}, square.center());
    EXPECT_EQ(pToolBar->GetWidget(), nullptr);
    EXPECT_FALSE(pToolBar->GetAction()->isChecked());
    EXPECT_FALSE(ToolBars()->IsVisible(pItem));
    const ToolBarData* pStored = Stored(pItem);
    ASSERT_NE(pStored, nullptr);
    EXPECT_TRUE(pStored->recorded);
    EXPECT_FALSE(pStored->visible);
    EXPECT_TRUE(pStored->floating);
}

// SetState: type 0 floats a docked toolbar at the point but leaves a
// floating one where it is; 1 to 4 dock it; 5 sends it to the tool matrix.
TEST_F(TqToolBarImplTest, SetStateMovesAsAnExtensionAsks)
{
    CTqUIToolbarItem* pFloating = AddToolbar(L"F", L"Floating", kFloating);
    m_ui.SetDefaultLocation(pFloating, 300, 200);
    CTqToolBarImpl* pFloatingBar = Show(pFloating);
    pFloatingBar->SetState(CTqToolBarImpl::kFloatAt, 50, 60);
    EXPECT_EQ(pFloatingBar->GetWidget()->pos(), QPoint(300, 200));
    EXPECT_TRUE(pFloatingBar->IsWidgetVisible());

    CTqUIToolbarItem* pDocked = AddToolbar(L"D", L"Docked", kTop);
    CTqToolBarImpl* pDockedBar = Show(pDocked);
    pDockedBar->SetState(CTqToolBarImpl::kFloatAt, 50, 60);
    EXPECT_TRUE(pDockedBar->GetWidget()->isFloating());
    EXPECT_EQ(pDockedBar->GetWidget()->pos(), QPoint(50, 60));

    const struct
    {
        int type;
        Qt::ToolBarArea area;
    } docks[] = {{CTqToolBarImpl::kDockRight, Qt::RightToolBarArea},
                 {CTqToolBarImpl::kDockBottom, Qt::BottomToolBarArea},
                 {CTqToolBarImpl::kDockTop, Qt::TopToolBarArea},
                 {CTqToolBarImpl::kDockLeft, Qt::LeftToolBarArea}};
    for (const auto& dock : docks) {
        pDockedBar->SetState(dock.type, 0, 0);
        EXPECT_EQ(pDockedBar->GetArea(), dock.area) << dock.type;
        EXPECT_TRUE(pDockedBar->IsWidgetVisible()) << dock.type;
    }

    pDockedBar->SetState(CTqToolBarImpl::kIntoMatrix, 0, 0);
    EXPECT_EQ(pDockedBar->GetWidget(), nullptr);
    EXPECT_TRUE(pDocked->IsInMatrixToolbar());
    EXPECT_EQ(pDocked->GetMatrixToolbarIndex(), -1);
    pDockedBar->SetState(CTqToolBarImpl::kDockTop, 0, 0);
    EXPECT_EQ(pDockedBar->GetWidget(), nullptr) << "without widget nothing moves";
}

// LOCKUI bit 1 locks docked toolbars (and keeps floating ones from
// docking), bit 4 locks floating ones; the window passes a change on to
// every toolbar.
TEST_F(TqToolBarImplTest, LockFollowsLOCKUI)
{
    CTqToolBarImpl* pDocked = Show(AddToolbar(L"D", L"Docked", kTop));
    CTqToolBarImpl* pFloating = Show(AddToolbar(L"F", L"Floating", kFloating));
    ASSERT_TRUE(pFloating->GetWidget()->isFloating());
    struct Row
    {
        int lock;
        bool bDockedMovable;
        bool bFloatingMovable;
        Qt::ToolBarAreas floatingAreas;
    };
    const Row rows[] = {
        {0, true, true, Qt::AllToolBarAreas},
        {1, false, true, Qt::NoToolBarArea},
        {4, true, false, Qt::AllToolBarAreas},
        {5, false, false, Qt::NoToolBarArea},
        {0, true, true, Qt::AllToolBarAreas},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lock);
        m_pHost->setLOCKUI(static_cast<short>(row.lock));
        m_pMainWindow->OnLOCKUIChanged();
        EXPECT_EQ(pDocked->GetWidget()->isMovable(), row.bDockedMovable);
        EXPECT_EQ(pFloating->GetWidget()->isMovable(), row.bFloatingMovable);
        EXPECT_EQ(pFloating->GetWidget()->allowedAreas(), row.floatingAreas);
    }
    // A toolbar made while docked toolbars are locked starts locked.
    m_pHost->setLOCKUI(1);
    EXPECT_FALSE(Show(AddToolbar(L"N", L"New", kTop))->GetWidget()->isMovable());
}

// A letter typed while a toolbar holds the focus goes to the command line,
// once.
TEST_F(TqToolBarImplTest, TypingOnAToolbarReachesTheCommandLine)
{
    CTqUIToolbarItem* pItem = AddToolbar(L"D", L"Docked", kTop);
    m_ui.AddButton(pItem, L"Line", L"ID_LINE");
    CTqToolBarWidget* pWidget = Show(pItem)->GetWidget();
    pWidget->setFocus();
    m_pLine->clear();
    QTest::keyClick(pWidget, Qt::Key_L);
    QTest::keyClick(pWidget, Qt::Key_I);
    EXPECT_EQ(LineText(), QStringLiteral("li"));
}

// Hidden and shown through its action; greyed out with the set; a new
// icon size re-applied only when the manager gives one.
TEST_F(TqToolBarImplTest, ActionSwitchesAndSetGreysTheToolbar)
{
    CTqUIToolbarItem* pItem = AddToolbar(L"D", L"Docked", kTop);
    m_ui.AddButton(pItem, L"Line", L"ID_LINE");
    CTqToolBarImpl* pToolBar = Show(pItem);
    EXPECT_EQ(pToolBar->GetAction()->text(), QStringLiteral("Docked"));
    EXPECT_TRUE(pToolBar->GetAction()->isCheckable());

    ToolBars()->SetDisabled(true);
    EXPECT_FALSE(pToolBar->GetWidget()->isEnabled());
    ToolBars()->SetDisabled(false);
    EXPECT_TRUE(pToolBar->GetWidget()->isEnabled());

    pToolBar->GetAction()->trigger();
    EXPECT_EQ(pToolBar->GetWidget(), nullptr);
    EXPECT_FALSE(ToolBars()->IsVisible(pItem));
    pToolBar->GetAction()->trigger();
    ASSERT_NE(pToolBar->GetWidget(), nullptr);
    EXPECT_TRUE(ToolBars()->IsVisible(pItem));
    EXPECT_EQ(ButtonTexts(pToolBar->GetWidget()), QStringList({"Line"}))
        << "the buttons are made again";

    // Operations on a wrapper without widget do nothing.
    ToolBars()->SetDisabled(true);
    Hide(pItem);
    pToolBar->OnLOCKUIChanged();
    pToolBar->SetMovable(false);
    pToolBar->UpdateWidget();
    EXPECT_EQ(pToolBar->GetArea(), Qt::NoToolBarArea);
    m_ui.SetMovable(pItem, false);
    EXPECT_TRUE(pToolBar->StartDrag(QPoint(10, 10))) << "a fixed toolbar is not dragged";
}

// A runtime entry's label is evaluated and its markers dropped: the rest
// is the button's icon text; the name stays its text.
TEST_F(TqToolBarImplTest, RuntimeEntryLabelIsEvaluated)
{
    CTqUIToolbarItem* pItem = AddToolbar(L"R", L"Runtime", kTop);
    CTqUIToolbarItem* pButton = m_ui.AddButton(pItem, L"~!.Plain", L"ID_RUN");
    m_ui.SetRuntime(pButton, true);
    CTqToolBarWidget* pWidget = Show(pItem)->GetWidget();
    ASSERT_EQ(pWidget->actions().size(), 1);
    QAction* pAction = pWidget->actions().first();
    EXPECT_EQ(pAction->iconText(), QStringLiteral("Plain"));
    EXPECT_EQ(pAction->text(), QStringLiteral("~!.Plain"));
    EXPECT_TRUE(pAction->isEnabled());
}

// The manager's observers hear of every widget made and every toolbar
// shown or hidden; a hidden toolbar's buttons are forgotten by their items.
TEST_F(TqToolBarImplTest, ObserversHearAndItemsForgetTheirButtons)
{
    struct CRecorder : CTqUIReactor
    {
        void OnToolbarVisibilityChanged(CTqUIToolbarItem* pItem, bool bVisible) override
        {
            m_events << QStringLiteral("%1 %2").arg(pItem->GetName().toQString(),
                                                   bVisible ? "shown" : "hidden");
        }
        void OnToolbarWidgetCreated(CTqUIToolbarItem* pItem, QToolBar* pToolBar) override
        {
            m_events << QStringLiteral("%1 made %2").arg(pItem->GetName().toQString(),
                                                        pToolBar->objectName());
        }
        QStringList m_events;
    } recorder;
    m_ui.UI()->AddReactor(&recorder);
    CTqUIToolbarItem* pItem = AddToolbar(L"D", L"Draw", kTop);
    CTqUIToolbarItem* pButton = m_ui.AddButton(pItem, L"Line", L"ID_LINE");
    Show(pItem);
    EXPECT_NE(pButton->GetAction(), nullptr);
    Hide(pItem);
    EXPECT_EQ(pButton->GetAction(), nullptr);
    EXPECT_EQ(recorder.m_events,
              QStringList({"Draw made TEST_D", "Draw shown", "Draw hidden"}));
    m_ui.UI()->RemoveReactor(&recorder);
}

// A button's status tip shows on the status bar; a command picked from a
// button's menu becomes the button's own; a release after a drag locks a
// floating toolbar again when LOCKUI says so.
TEST_F(TqToolBarImplTest, WidgetPassesTipsPicksAndLocksOn)
{
    CTqUIToolbarItem* pItem = AddToolbar(L"F", L"Floating", kFloating);
    CTqToolBarWidget* pWidget = Show(pItem)->GetWidget();
    ASSERT_TRUE(pWidget->isFloating());

    QStatusTipEvent tip(QStringLiteral("Draws a line"));
    QCoreApplication::sendEvent(pWidget, &tip);
    EXPECT_EQ(m_pMainWindow->GetStatusBar()->GetText(true), CTqString(L"Draws a line"));

    QToolButton button;
    auto* pMenu = new QMenu(&button);
    QAction* pPicked = pMenu->addAction(QStringLiteral("Arc"));
    QAction loose(QStringLiteral("Loose"));
    pWidget->ChangeDefaultAction(&loose);
    pWidget->ChangeDefaultAction(nullptr);
    EXPECT_EQ(button.defaultAction(), nullptr);
    pWidget->ChangeDefaultAction(pPicked);
    EXPECT_EQ(button.defaultAction(), pPicked);

    m_pHost->setLOCKUI(4);
    ASSERT_TRUE(pWidget->isMovable());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &release);
    EXPECT_FALSE(pWidget->isMovable());
}

// Before start-up has finished no toolbar shows.
TEST_F(TqToolBarImplTest, NothingShowsBeforeTheWindowIsInitialised)
{
    m_pMainWindow->SetInitialized(false);
    CTqToolBarImpl* pToolBar = Show(AddToolbar(L"D", L"Draw", kTop));
    ASSERT_NE(pToolBar->GetWidget(), nullptr);
    EXPECT_FALSE(pToolBar->IsWidgetVisible());
    m_pMainWindow->SetInitialized(true);
    pToolBar->GetWidget()->show();
    EXPECT_TRUE(pToolBar->IsWidgetVisible());
}
