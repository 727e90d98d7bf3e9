#include "TqToolBarFixture.h"

#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbar.h>
#include <mainwindow/TqMatrixToolbarWidget.h>
#include <mainwindow/TqToolBarImpl.h>
#include <mainwindow/TqToolBarWidget.h>
#include <mainwindow/TqToolBarsImpl.h>
#include <mainwindow/TqToolMatrixColumn.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqUIToolbarItem.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDockWidget>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The main window's tool matrix docked at the right and shown in the
// expanded view, holding the toolbars "A", "B" and "C" of three buttons each.
class TqMatrixToolbarDropTest : public TqToolBarFixture
{
protected:
    void SetUp() override
    {
        TqToolBarFixture::SetUp();
        m_pMatrix = m_pMainWindow->GetMatrixToolbar();
        ASSERT_NE(m_pMatrix, nullptr);
        m_pMainWindow->ShowMatrixToolbarWindow(true);
        if (m_pMatrix->isSmallView())
            m_pMatrix->toggleSmallView();
        for (const char* name : {"A", "B", "C"})
            m_items.push_back(Into(MakeToolbar(QString::fromLatin1(name)), -1));
        Settle();
    }

    CTqUIToolbarItem* MakeToolbar(const QString& name)
    {
        CTqUIToolbarItem* pItem = AddToolbar(CTqString(QStringLiteral("TB_") + name), CTqString(name));
        for (int i = 0; i < 3; ++i) {
            const QString button = name + QString::number(i);
            m_ui.AddButton(pItem, CTqString(button), CTqString(QStringLiteral("ID_") + button));
        }
        return pItem;
    }

    // Puts the toolbar into the matrix as the toolbar set does.
    CTqUIToolbarItem* Into(CTqUIToolbarItem* pItem, int index)
    {
        pItem->SetInMatrixToolbar(true);
        pItem->SetMatrixToolbarIndex(index);
        Show(pItem);
        m_pMatrix->UpdateToolbarsIndices();
        return pItem;
    }

    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            FlushDeletes();
        }
    }

    CTqMatrixToolbarWidget* Entry(CTqUIToolbarItem* pItem) const
    {
        return m_pMatrix->GetMatrixTooBarWidget(pItem->GetUID());
    }

    // The names of the matrix's entries in order; "-" for a placeholder.
    QString Order() const
    {
        QStringList names;
        for (CTqMatrixToolbarWidget* pEntry : m_pMatrix->GetEntries())
            names << (pEntry && pEntry->toolbarItem() ? pEntry->toolbarItem()->GetName().toQString()
                                                      : QStringLiteral("-"));
        return names.join(QLatin1Char(' '));
    }

    // Every item's matrix index is its position.
    void ExpectIndicesArePositions() const
    {
        const auto& entries = m_pMatrix->GetEntries();
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            ASSERT_NE(entries[i], nullptr) << "placeholder at " << i;
            EXPECT_EQ(entries[i]->toolbarItem()->GetMatrixToolbarIndex(), i);
        }
    }

    // A global point of the entry, relative to its middle row.
    static QPoint OnEntry(CTqMatrixToolbarWidget* pEntry, int dy)
    {
        const int w = pEntry->width() - 1;
        const int h = pEntry->height() - 1;
        return pEntry->mapToGlobal(QPoint(w / 2, h / 2 + dy));
    }

    // A global point of the matrix's frame, from its top-left corner.
    QPoint OnMatrix(int x, int y) const
    {
        const QRect r = m_pMatrix->frameGeometry();
        const QWidget* pParent = m_pMatrix->parentWidget();
        return pParent->mapToGlobal(r.topLeft() + QPoint(x, y));
    }

    QPoint Outside() const
    {
        return m_pMainWindow->mapToGlobal(QPoint(5, m_pMainWindow->height() / 2));
    }

    // The list the drop indicator sits in and its place there; -1 when it
    // is in none.
    int IndicatorAt(QBoxLayout* pList) const
    {
        return pList ? pList->indexOf(m_pMatrix->GetDropIndicator()) : -1;
    }

    CTqMatrixToolbar* m_pMatrix = nullptr;
    std::vector<CTqUIToolbarItem*> m_items;
};

} // namespace

// Within one entry the nearer of two anchors, a quarter of the height above
// and below its middle, chooses the side; the middle row itself is equally
// near both and goes before.
TEST_F(TqMatrixToolbarDropTest, LookupChoosesTheSideOfTheNearestEntry)
{
    CTqMatrixToolbarWidget* pB = Entry(m_items[1]);
    ASSERT_NE(pB, nullptr);
    ASSERT_TRUE(pB->isVisible());
    const int q = pB->height() / 4;
    ASSERT_GT(q, 1);
    const struct
    {
        const char* what;
        int dy;
        bool bBefore;
    } cases[] = {
        {"above the middle", -q, true},
        {"one row above the middle", -1, true},
        {"on the middle row", 0, true},
        {"one row below the middle", 1, false},
        {"below the middle", q, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTqMatrixToolbarWidget* pTarget = nullptr;
        bool bBefore = !c.bBefore;
        EXPECT_TRUE(m_pMatrix->lookup(OnEntry(pB, c.dy), pTarget, bBefore));
        EXPECT_EQ(pTarget, pB);
        EXPECT_EQ(bBefore, c.bBefore);
    }
}

// A point outside the matrix finds nothing and touches nothing: lookup and
// the drop say no, and the toolbar stays where it floats.
TEST_F(TqMatrixToolbarDropTest, APointOutsideGivesFalseAndChangesNothing)
{
    CTqUIToolbarItem* pFree = MakeToolbar(QStringLiteral("D"));
    CTqToolBarImpl* pWrapper = Show(pFree);
    ASSERT_NE(pWrapper->GetWidget(), nullptr);
    CTqMatrixToolbarWidget* pTarget = Entry(m_items[0]);
    bool bBefore = true;
    EXPECT_FALSE(m_pMatrix->lookup(Outside(), pTarget, bBefore));
    EXPECT_EQ(pTarget, Entry(m_items[0]));
    EXPECT_TRUE(bBefore);
    EXPECT_FALSE(m_pMatrix->isMouseOverToolbar(Outside()));

    EXPECT_FALSE(m_pMatrix->dropToolbar(Outside(), pWrapper));
    EXPECT_EQ(Order(), QStringLiteral("A B C"));
    EXPECT_FALSE(pFree->IsInMatrixToolbar());
    EXPECT_NE(pWrapper->GetWidget(), nullptr);
    EXPECT_TRUE(pWrapper->GetWidget()->isVisible());

    // The expanded view shows the line at the top of its list all the same.
    EXPECT_TRUE(m_pMatrix->dragToolbar(Outside(), pWrapper));
    EXPECT_EQ(IndicatorAt(m_pMatrix->GetExpandedList()), 0);
    EXPECT_TRUE(m_pMatrix->GetDropIndicator()->isVisible());
    m_pMatrix->endDragToolbar();
    EXPECT_EQ(m_pMatrix->GetDropIndicator()->parent(), nullptr);
    EXPECT_FALSE(m_pMatrix->GetDropIndicator()->isVisible());
}

// The outermost column of a matrix docked at the right, against the
// window's edge, is no part of the matrix.
TEST_F(TqMatrixToolbarDropTest, TheOuterEdgeOfTheDockIsNotTheMatrix)
{
    const QRect r = m_pMatrix->frameGeometry();
    EXPECT_TRUE(m_pMatrix->isMouseOverToolbar(OnMatrix(0, r.height() / 2)));
    EXPECT_TRUE(m_pMatrix->isMouseOverToolbar(OnMatrix(r.width() - 2, r.height() / 2)));
    EXPECT_FALSE(m_pMatrix->isMouseOverToolbar(OnMatrix(r.width() - 1, r.height() / 2)));
}

// The drop line sits before the entry the point is nearest to, or after it.
TEST_F(TqMatrixToolbarDropTest, TheDropLineShowsWhereTheToolbarWouldLand)
{
    QBoxLayout* pList = m_pMatrix->GetExpandedList();
    ASSERT_NE(pList, nullptr);
    CTqMatrixToolbarWidget* pB = Entry(m_items[1]);
    const int q = pB->height() / 4;
    EXPECT_TRUE(m_pMatrix->showDropIndicator(OnEntry(pB, -q)));
    EXPECT_EQ(pList->indexOf(pB), IndicatorAt(pList) + 1);
    EXPECT_TRUE(m_pMatrix->showDropIndicator(OnEntry(pB, q)));
    EXPECT_EQ(pList->indexOf(pB), IndicatorAt(pList) - 1);
    // Shown again, the line moved rather than doubled.
    int count = 0;
    for (int i = 0; i < pList->count(); ++i)
        count += pList->itemAt(i)->widget() == m_pMatrix->GetDropIndicator() ? 1 : 0;
    EXPECT_EQ(count, 1);
    m_pMatrix->hideDropIndicator();
    EXPECT_EQ(IndicatorAt(pList), -1);
    EXPECT_EQ(m_pMatrix->GetDropIndicator()->parent(), nullptr);
}

// The view rebuilt while the line shows (the dock is tabbed or floated in
// mid-drag) keeps the line: it is taken out before the list goes.
TEST_F(TqMatrixToolbarDropTest, ARebuildDuringADragKeepsTheDropLine)
{
    CTqMatrixToolbarWidget* pB = Entry(m_items[1]);
    ASSERT_TRUE(m_pMatrix->showDropIndicator(OnEntry(pB, 0)));
    const QPointer<QFrame> pLine = m_pMatrix->GetDropIndicator();
    m_pMatrix->toggleSmallView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pLine.isNull());
    EXPECT_EQ(pLine->parent(), nullptr);
    m_pMatrix->toggleSmallView();
    EXPECT_TRUE(m_pMatrix->showDropIndicator(OnEntry(Entry(m_items[1]), 0)));
    m_pMatrix->onDockWidgetTabified(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pLine.isNull());
}

// Held in the bottom 17 rows of the expanded view (the switch button's
// height more while it shows), the list scrolls down one step per move; in
// the top 17 rows, up one step; elsewhere not at all.
TEST_F(TqMatrixToolbarDropTest, HoldingNearAnEdgeScrollsOneStepPerMove)
{
    // Toolbars enough for the list to scroll a few steps, whatever the
    // screen's height.
    QScrollBar* pBar = m_pMatrix->GetScrollArea()->verticalScrollBar();
    for (int i = 0; i < 100 && pBar->maximum() <= 4 * pBar->singleStep(); ++i) {
        Into(MakeToolbar(QStringLiteral("S%1").arg(i)), -1);
        Settle();
    }
    ASSERT_GT(pBar->maximum(), 4 * pBar->singleStep()) << "the list does not scroll";
    const int step = pBar->singleStep();
    const QRect r = m_pMatrix->frameGeometry();
    const int bottom = r.height() - 1;
    QToolButton* pSwitch = m_pMatrix->GetSwitchButton();
    ASSERT_TRUE(pSwitch->isVisibleTo(m_pMatrix));
    const int button = pSwitch->height();
    const int x = r.width() / 2;

    const struct
    {
        const char* what;
        int y;
        int moves;
    } cases[] = {
        {"the bottom row", bottom, 1},
        {"16 rows above the bottom", bottom - 16, 1},
        {"in the switch button's rows", bottom - 16 - button, 1},
        {"above the band", bottom - 17 - button, 0},
        {"the middle", r.height() / 2, 0},
        {"16 rows below the top", 16, -1},
        {"the top row", 0, -1},
        {"17 rows below the top", 17, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pBar->setSliderPosition(2 * step);
        m_pMatrix->dragToolbar(OnMatrix(x, c.y), nullptr);
        EXPECT_EQ(pBar->sliderPosition(), 2 * step + c.moves * step);
        m_pMatrix->dragToolbar(OnMatrix(x, c.y), nullptr);
        EXPECT_EQ(pBar->sliderPosition(), 2 * step + 2 * c.moves * step);
    }
    m_pMatrix->endDragToolbar();

    // Without the switch button its rows are no band.
    m_pMatrix->allowOnlyExtendedView(false);
    Settle();
    ASSERT_FALSE(pSwitch->isVisibleTo(m_pMatrix));
    const int bandTop = m_pMatrix->frameGeometry().height() - 1 - 16;
    pBar->setSliderPosition(2 * step);
    m_pMatrix->dragToolbar(OnMatrix(x, bandTop - 1), nullptr);
    EXPECT_EQ(pBar->sliderPosition(), 2 * step);
    m_pMatrix->dragToolbar(OnMatrix(x, bandTop), nullptr);
    EXPECT_EQ(pBar->sliderPosition(), 3 * step);
    m_pMatrix->endDragToolbar();
}

// A floating toolbar dropped below an entry follows it; its free widget
// goes, its entry shows, and every item's index is its position again.
TEST_F(TqMatrixToolbarDropTest, ADropInsertsTheToolbarAndRenumbersTheMatrix)
{
    CTqUIToolbarItem* pFree = MakeToolbar(QStringLiteral("D"));
    CTqToolBarImpl* pWrapper = Show(pFree);
    ASSERT_NE(pWrapper->GetWidget(), nullptr);
    CTqMatrixToolbarWidget* pA = Entry(m_items[0]);
    EXPECT_TRUE(m_pMatrix->dropToolbar(OnEntry(pA, pA->height() / 4), pWrapper));
    Settle();
    EXPECT_EQ(Order(), QStringLiteral("A D B C"));
    ExpectIndicesArePositions();
    EXPECT_TRUE(pFree->IsInMatrixToolbar());
    EXPECT_TRUE(pFree->IsVisibleInMatrixToolbar());
    EXPECT_EQ(pWrapper->GetWidget(), nullptr);
    ASSERT_NE(Entry(pFree), nullptr);
    EXPECT_TRUE(Entry(pFree)->isVisible());
    EXPECT_EQ(m_pMatrix->GetDropIndicator()->parent(), nullptr);

    // Before the first entry: the front.
    CTqUIToolbarItem* pOther = MakeToolbar(QStringLiteral("E"));
    CTqToolBarImpl* pOtherWrapper = Show(pOther);
    EXPECT_TRUE(m_pMatrix->dropToolbar(OnEntry(pA, -pA->height() / 4), pOtherWrapper));
    Settle();
    EXPECT_EQ(Order(), QStringLiteral("E A D B C"));
    ExpectIndicesArePositions();
}

// A matrix without a visible entry takes the drop at its front.
TEST_F(TqMatrixToolbarDropTest, WithoutVisibleEntriesTheDropGoesToTheFront)
{
    for (CTqUIToolbarItem* pItem : m_items)
        Hide(pItem);
    Settle();
    QBoxLayout* pList = m_pMatrix->GetExpandedList();
    EXPECT_TRUE(m_pMatrix->showDropIndicator(OnMatrix(20, 20)));
    EXPECT_EQ(IndicatorAt(pList), pList->count() - 2);
    CTqUIToolbarItem* pFree = MakeToolbar(QStringLiteral("D"));
    EXPECT_TRUE(m_pMatrix->dropToolbar(OnMatrix(20, 20), Show(pFree)));
    Settle();
    EXPECT_EQ(Order(), QStringLiteral("D A B C"));
    ExpectIndicesArePositions();
}

// An entry dragged out of the matrix and dropped back where it was keeps
// the order of the entries.
TEST_F(TqMatrixToolbarDropTest, AnEntryDraggedOutAndBackKeepsTheOrder)
{
    CTqMatrixToolbarWidget* pB = Entry(m_items[1]);
    CTqMatrixToolbarWidget* pC = Entry(m_items[2]);
    const QPoint where = OnEntry(pB, 0);
    CTqToolBarImpl* pWrapper = WrapperOf(m_items[1]);
    ASSERT_NE(pWrapper, nullptr);
    EXPECT_TRUE(pWrapper->StartDrag(where));
    Settle();
    EXPECT_EQ(Order(), QStringLiteral("A C"));
    ExpectIndicesArePositions();
    ASSERT_NE(pWrapper->GetWidget(), nullptr);
    EXPECT_TRUE(pWrapper->GetWidget()->isFloating());

    // Back over the upper half of what is now C's place.
    EXPECT_TRUE(m_pMatrix->dropToolbar(OnEntry(pC, -pC->height() / 4), pWrapper));
    Settle();
    EXPECT_EQ(Order(), QStringLiteral("A B C"));
    ExpectIndicesArePositions();
    EXPECT_EQ(pWrapper->GetWidget(), nullptr);
}

// A dropped toolbar whose item has an entry already keeps that entry; the
// free toolbar goes and the entry shows.
TEST_F(TqMatrixToolbarDropTest, AToolbarWithAnEntryKeepsIt)
{
    CTqMatrixToolbarWidget* pB = Entry(m_items[1]);
    CTqToolBarImpl* pWrapper = WrapperOf(m_items[1]);
    EXPECT_TRUE(m_pMatrix->dropToolbar(OnEntry(Entry(m_items[2]), 5), pWrapper));
    Settle();
    EXPECT_EQ(Entry(m_items[1]), pB);
    EXPECT_EQ(Order(), QStringLiteral("A B C"));
    ExpectIndicesArePositions();
    EXPECT_TRUE(pB->isVisible());
}

// In a docked small view the columns after the first sit in the main
// window beside the dock; a drop over the third one lands between its
// entries, and the line shows there on the way.
TEST_F(TqMatrixToolbarDropTest, ADropIntoTheThirdColumnOutsideTheDock)
{
    for (int i = 0; i < 40; ++i)
        Into(MakeToolbar(QStringLiteral("S%1").arg(i)), -1);
    m_pMatrix->toggleSmallView();
    // The toolbar to drop shows first: a new docked toolbar moves the dock.
    CTqUIToolbarItem* pFree = MakeToolbar(QStringLiteral("N"));
    CTqToolBarImpl* pWrapper = Show(pFree);
    Settle();
    ASSERT_TRUE(m_pMatrix->isSmallView());
    const auto& columns = m_pMatrix->GetColumns();
    ASSERT_GE(columns.size(), 3u) << "the entries fit into fewer columns";
    // Open every column through the chevrons.
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        if (!columns[i + 1]->isVisible() && columns[i]->GetChevron()->isVisible())
            columns[i]->OnChevronPressed();
    }
    Settle();
    CTqToolMatrixColumn* pThird = columns[2];
    ASSERT_TRUE(pThird->isVisible());
    ASSERT_GE(pThird->GetCount(), 2);
    EXPECT_EQ(pThird->parentWidget(), m_pMainWindow.get());
    CTqMatrixToolbarWidget* pSecond = pThird->GetAt(1);
    const QPoint above = OnEntry(pSecond, -pSecond->height() / 4);
    ASSERT_FALSE(m_pMatrix->rect().contains(m_pMatrix->mapFromGlobal(above)));
    EXPECT_TRUE(m_pMatrix->isMouseOverToolbar(above));

    EXPECT_TRUE(m_pMatrix->showDropIndicator(above));
    QBoxLayout* pStack = pThird->GetItemLayout();
    EXPECT_EQ(IndicatorAt(pStack), pStack->indexOf(pSecond) - 1);
    EXPECT_EQ(IndicatorAt(pStack), pStack->indexOf(pThird->GetAt(0)) + 1);

    const QString name = pSecond->toolbarItem()->GetName().toQString();
    const auto& entries = m_pMatrix->GetEntries();
    const int at = static_cast<int>(std::find(entries.begin(), entries.end(), pSecond)
                                    - entries.begin());
    EXPECT_TRUE(m_pMatrix->dropToolbar(above, pWrapper));
    Settle();
    ASSERT_GT(static_cast<int>(m_pMatrix->GetEntries().size()), at + 1);
    EXPECT_EQ(m_pMatrix->GetEntries()[at], Entry(pFree));
    EXPECT_EQ(m_pMatrix->GetEntries()[at + 1]->toolbarItem()->GetName().toQString(), name);
    ExpectIndicesArePositions();

    // Closed again, the further columns take nothing where they were.
    const QPoint formerly = pThird->mapToGlobal(pThird->rect().center());
    ASSERT_TRUE(m_pMatrix->isMouseOverToolbar(formerly));
    columns[0]->OnChevronPressed();
    Settle();
    ASSERT_FALSE(pThird->isVisible());
    EXPECT_FALSE(m_pMatrix->isMouseOverToolbar(formerly));
}

// The toolbar side: dragged over the visible matrix, a toolbar gives up its
// docking areas and the line shows; off the matrix it has them back; a
// release over the matrix drops it there. LOCKUI's docked lock stops it.
TEST_F(TqMatrixToolbarDropTest, ADraggedToolbarTalksToTheMatrix)
{
    CTqUIToolbarItem* pFree = MakeToolbar(QStringLiteral("D"));
    CTqToolBarImpl* pWrapper = Show(pFree);
    CTqToolBarWidget* pWidget = pWrapper->GetWidget();
    ASSERT_NE(pWidget, nullptr);
    pWidget->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea);
    const QPoint over = OnEntry(Entry(m_items[1]), 0);
    auto send = [&](QEvent::Type type, const QPoint& global) {
        QMouseEvent event(type, QPointF(pWidget->mapFromGlobal(global)), QPointF(global),
                          Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pWidget, &event);
    };

    m_pHost->setLOCKUI(1);
    EXPECT_FALSE(pWidget->dragableToMatrixToolbar(over));
    m_pHost->setLOCKUI(0);
    pWidget->setMovable(true);
    EXPECT_TRUE(pWidget->dragableToMatrixToolbar(over));

    send(QEvent::MouseMove, over);
    EXPECT_EQ(pWidget->allowedAreas(), Qt::NoToolBarArea);
    EXPECT_TRUE(m_pMatrix->GetDropIndicator()->isVisible());
    send(QEvent::MouseMove, Outside());
    EXPECT_EQ(pWidget->allowedAreas(), Qt::TopToolBarArea | Qt::LeftToolBarArea);
    EXPECT_EQ(m_pMatrix->GetDropIndicator()->parent(), nullptr);

    // With the matrix hidden nothing goes to it.
    m_pMainWindow->ShowMatrixToolbarWindow(false);
    EXPECT_FALSE(pWidget->dragableToMatrixToolbar(over));
    m_pMainWindow->ShowMatrixToolbarWindow(true);
    Settle();

    send(QEvent::MouseMove, over);
    send(QEvent::MouseButtonRelease, over);
    EXPECT_EQ(pWidget->allowedAreas(), Qt::TopToolBarArea | Qt::LeftToolBarArea);
    Settle();
    EXPECT_TRUE(pFree->IsInMatrixToolbar());
    EXPECT_EQ(Order(), QStringLiteral("A D B C"));
    EXPECT_EQ(pWrapper->GetWidget(), nullptr);
}

// The toolbar set sends a toolbar of the matrix there: shown, it is
// inserted at its stored index; hidden, its entry hides and the item
// forgets it was shown there.
TEST_F(TqMatrixToolbarDropTest, TheToolbarSetShowsAndHidesMatrixToolbars)
{
    CTqUIToolbarItem* pItem = MakeToolbar(QStringLiteral("D"));
    pItem->SetInMatrixToolbar(true);
    pItem->SetMatrixToolbarIndex(1);
    CTqToolBarImpl* pWrapper = Show(pItem);
    Settle();
    EXPECT_EQ(pWrapper->GetWidget(), nullptr);
    EXPECT_EQ(Order(), QStringLiteral("A D B C"));
    EXPECT_TRUE(pItem->IsVisibleInMatrixToolbar());
    EXPECT_TRUE(ToolBars()->IsVisible(pItem));

    Hide(pItem);
    Settle();
    EXPECT_FALSE(pItem->IsVisibleInMatrixToolbar());
    ASSERT_NE(Entry(pItem), nullptr);
    EXPECT_FALSE(Entry(pItem)->isVisible());
    EXPECT_FALSE(ToolBars()->IsVisible(pItem));

    Show(pItem);
    Settle();
    EXPECT_TRUE(Entry(pItem)->isVisible());
    EXPECT_EQ(Order(), QStringLiteral("A D B C"));
}

// SetState takes a toolbar out of the matrix first, unless its entry is
// hidden there: then nothing happens at all.
TEST_F(TqMatrixToolbarDropTest, SetStateTakesAToolbarOutOfTheMatrix)
{
    CTqToolBarImpl* pB = WrapperOf(m_items[1]);
    Hide(m_items[1]);
    Settle();
    pB->SetState(CTqToolBarImpl::kFloatAt, 300, 200);
    Settle();
    EXPECT_TRUE(m_items[1]->IsInMatrixToolbar());
    EXPECT_EQ(pB->GetWidget(), nullptr);
    EXPECT_EQ(Order(), QStringLiteral("A B C"));

    CTqToolBarImpl* pC = WrapperOf(m_items[2]);
    pC->SetState(CTqToolBarImpl::kFloatAt, 300, 200);
    Settle();
    EXPECT_FALSE(m_items[2]->IsInMatrixToolbar());
    EXPECT_EQ(Entry(m_items[2]), nullptr);
    ASSERT_NE(pC->GetWidget(), nullptr);
    EXPECT_TRUE(pC->GetWidget()->isVisible());
    EXPECT_TRUE(pC->GetWidget()->isFloating());
}

// The customisation, below the window, reaches the matrix through the
// kernel's main frame: a toolbar leaving the matrix takes its entry along,
// and the matrix takes toolbars only while its dock shows.
TEST_F(TqMatrixToolbarDropTest, TheCustomisationReachesTheMatrixThroughTheMainFrame)
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    ASSERT_EQ(pFrame, static_cast<CTqMainFrame*>(m_pMainWindow.get()));
    m_items[1]->SetInMatrixToolbar(false);
    Settle();
    EXPECT_EQ(Entry(m_items[1]), nullptr);
    EXPECT_EQ(Order(), QStringLiteral("A C"));
    pFrame->RemoveMatrixToolbarEntry(CTqString(L"TB_a"));
    EXPECT_EQ(Order(), QStringLiteral("A C")) << "the UID's case counts";

    EXPECT_EQ(pFrame->IsMatrixToolbarAcceptingToolbars(), m_pMatrix->isAcceptingToolbars());
    m_pMainWindow->ShowMatrixToolbarWindow(false);
    EXPECT_FALSE(pFrame->IsMatrixToolbarAcceptingToolbars());
}

// Into the matrix the free toolbar goes; out of it, the toolbar's show
// action is unchecked unless a toolbar of the window still shows it.
TEST_F(TqMatrixToolbarDropTest, InAndOutOfTheMatrixTheFreeToolbarFollows)
{
    CTqUIToolbarItem* pFree = AddToolbar(L"TB_FREE", L"Free");
    m_ui.AddButton(pFree, L"Line", L"ID_LINE");
    CTqToolBarImpl* pWrapper = Show(pFree);
    ASSERT_NE(pWrapper, nullptr);
    ASSERT_NE(pWrapper->GetWidget(), nullptr);
    ASSERT_TRUE(pWrapper->GetAction()->isChecked());

    pFree->SetInMatrixToolbar(true);
    EXPECT_EQ(pWrapper->GetWidget(), nullptr);
    EXPECT_FALSE(pWrapper->GetAction()->isChecked());

    pWrapper->GetAction()->setChecked(true);
    pFree->SetInMatrixToolbar(false);
    EXPECT_FALSE(pWrapper->GetAction()->isChecked()) << "nothing shows the toolbar";

    Show(pFree);
    ASSERT_NE(pWrapper->GetWidget(), nullptr);
    pFree->SetInMatrixToolbar(false);
    EXPECT_TRUE(pWrapper->GetAction()->isChecked()) << "its own toolbar shows it";
}
