#include "TqMatrixEntryFakes.h"
#include "TqToolBarFixture.h"

#include <mainwindow/TqDockWidgetImpl.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMatrixToolbar.h>
#include <mainwindow/TqPaletteWidget.h>
#include <mainwindow/TqToolMatrixColumn.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// The room for entries in a column of height 240: 240 less the chevron (30,
// counted even while hidden) and 10.
constexpr int kColumnHeight = 240;

QSpacerItem* SpacerOf(const CTqToolMatrixColumn& column)
{
    QLayout* pStack = column.GetItemLayout();
    for (int i = 0; i < pStack->count(); ++i) {
        if (QSpacerItem* pSpacer = pStack->itemAt(i)->spacerItem())
            return pSpacer;
    }
    return nullptr;
}

// The entries' heights, column by column: "100 100 | 100".
QString Heights(const CTqMatrixToolbar& matrix)
{
    QStringList columns;
    for (CTqToolMatrixColumn* pColumn : matrix.GetColumns()) {
        QStringList heights;
        for (int i = 0; i < pColumn->GetCount(); ++i)
            heights << QString::number(static_cast<CTqFixedHeightEntry*>(pColumn->GetAt(i))->m_height);
        columns << heights.join(QLatin1Char(' '));
    }
    return columns.join(QStringLiteral(" | "));
}

// The entries' UIDs in column order.
QStringList Order(const CTqMatrixToolbar& matrix)
{
    QStringList uids;
    for (CTqToolMatrixColumn* pColumn : matrix.GetColumns()) {
        for (int i = 0; i < pColumn->GetCount(); ++i)
            uids << pColumn->GetAt(i)->objectName();
    }
    return uids;
}

void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class TqToolMatrixColumnTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTqToolMatrixColumn> Column(int height = kColumnHeight)
    {
        auto pColumn = std::make_unique<CTqToolMatrixColumn>(false);
        pColumn->resize(60, height);
        return pColumn;
    }

    TqFixedEntries m_entries;
};

} // namespace

// An entry fits while the heights of the shown entries before its place and
// its own stay strictly below the room; hidden entries take none.
TEST_F(TqToolMatrixColumnTest, AnEntryFitsStrictlyBelowTheRoom)
{
    struct Case
    {
        std::vector<int> earlier;   // a negative height is an entry hidden in the matrix
        int pos;                    // -1: after the earlier ones
        int height;
        bool bFits;
    };
    const Case cases[] = {
        {{}, -1, 199, true},
        {{}, -1, 200, false},
        {{100}, -1, 99, true},
        {{100}, -1, 100, false},
        {{100}, 0, 150, true},             // only the entries above the place count
        {{-100, -150}, -1, 199, true},     // a column of hidden entries still takes one
        {{100, -50}, -1, 99, true},
        {{100, -50}, -1, 100, false},
    };
    for (const Case& c : cases) {
        auto pColumn = Column();
        for (const int height : c.earlier) {
            CTqFixedHeightEntry* pEarlier = m_entries.Make(std::abs(height), 0, height > 0);
            pColumn->Insert(pEarlier, pColumn->GetCount());
        }
        CTqFixedHeightEntry* pEntry = m_entries.Make(c.height);
        const int pos = c.pos < 0 ? pColumn->GetCount() : c.pos;
        EXPECT_EQ(pColumn->AbleToFitItem(pEntry, pos, 60), c.bFits)
            << c.earlier.size() << " earlier, entry " << c.height << " at " << pos;
    }
}

// Insert puts the entry into the stack at its place (before the spacer and
// the chevron even when asked for a place beyond the end) and reports when
// an entry from there on no longer fits.
TEST_F(TqToolMatrixColumnTest, InsertKeepsTheStackAndReportsOverflow)
{
    auto pColumn = Column();
    CTqFixedHeightEntry* pA = m_entries.Make(100);
    CTqFixedHeightEntry* pB = m_entries.Make(150);
    CTqFixedHeightEntry* pC = m_entries.Make(10);

    bool bOverflow = true;
    pColumn->Insert(pA, 0, &bOverflow);
    EXPECT_FALSE(bOverflow);
    pColumn->Insert(pB, 0, &bOverflow);
    EXPECT_TRUE(bOverflow);   // A, now second, needs 250 of 200
    pColumn->Insert(pC, 7);

    EXPECT_EQ(pColumn->GetAt(0), pB);
    EXPECT_EQ(pColumn->GetAt(1), pA);
    EXPECT_EQ(pColumn->GetAt(2), pC);
    EXPECT_EQ(pColumn->GetAt(3), nullptr);
    EXPECT_EQ(pColumn->GetAt(-1), nullptr);
    EXPECT_EQ(pColumn->GetCount(), 3);
    QLayout* pStack = pColumn->GetItemLayout();
    EXPECT_EQ(pStack->itemAt(pStack->count() - 1)->widget(), pColumn->GetChevron());
    EXPECT_TRUE(pColumn->Has(pA));
    EXPECT_EQ(pA->parent(), pColumn.get());
    EXPECT_EQ(pColumn->GetMinimumHeight(), 150 + 30);
}

// The index range is the matrix index of the first and the last entry in
// stack order; removed entries lose their parent.
TEST_F(TqToolMatrixColumnTest, IndexRangeFollowsTheStack)
{
    auto pColumn = Column(1000);
    CTqFixedHeightEntry* pA = m_entries.Make(10, 3);
    CTqFixedHeightEntry* pB = m_entries.Make(10, 4);
    CTqFixedHeightEntry* pC = m_entries.Make(10, 7);
    EXPECT_EQ(pColumn->GetStartIndex(), 0);
    EXPECT_EQ(pColumn->GetLastIndex(), 0);

    pColumn->Insert(pB, 0);
    EXPECT_EQ(pColumn->GetStartIndex(), 4);
    EXPECT_EQ(pColumn->GetLastIndex(), 4);
    pColumn->Insert(pA, 0);
    pColumn->Insert(pC, 2);
    EXPECT_EQ(pColumn->GetStartIndex(), 3);
    EXPECT_EQ(pColumn->GetLastIndex(), 7);

    pColumn->Remove(pA);
    EXPECT_EQ(pA->parent(), nullptr);
    EXPECT_EQ(pColumn->GetStartIndex(), 4);

    pColumn->Clear();
    EXPECT_TRUE(pColumn->IsEmpty());
    EXPECT_EQ(pB->parent(), nullptr);
    EXPECT_EQ(pC->parent(), nullptr);
    EXPECT_EQ(pColumn->GetStartIndex(), 0);
    EXPECT_EQ(pColumn->GetLastIndex(), 0);
}

// The spacer takes the height the shown entries and a shown chevron leave,
// never less than nothing.
TEST_F(TqToolMatrixColumnTest, TheSpacerTakesTheRest)
{
    auto pColumn = Column(400);
    pColumn->Insert(m_entries.Make(50), 0);
    pColumn->Insert(m_entries.Make(70), 1);
    pColumn->Insert(m_entries.Make(40, 0, false), 2);

    pColumn->AdjustSpacer(400);
    EXPECT_EQ(SpacerOf(*pColumn)->sizeHint().height(), 400 - 120);
    pColumn->SetChevronVisible(true);
    EXPECT_EQ(SpacerOf(*pColumn)->sizeHint().height(), 400 - 120 - 30);
    EXPECT_EQ(SpacerOf(*pColumn)->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    pColumn->AdjustSpacer(100);
    EXPECT_EQ(SpacerOf(*pColumn)->sizeHint().height(), 0);
}

// A column made after another has the separator line, the first none; the
// chevron starts hidden and closed, and with no column after it a press
// changes nothing.
TEST_F(TqToolMatrixColumnTest, ChevronStartsHiddenAndClosed)
{
    CTqToolMatrixColumn first(false);
    CTqToolMatrixColumn further(true);
    EXPECT_EQ(first.GetSeparatorLine(), nullptr);
    ASSERT_NE(further.GetSeparatorLine(), nullptr);
    EXPECT_TRUE(further.GetChevron()->isHidden());
    EXPECT_FALSE(further.GetChevronState());

    further.SetChevronVisible(true);
    further.GetChevron()->click();
    EXPECT_FALSE(further.GetChevronState());
    further.setVisible(false);
    EXPECT_TRUE(further.GetSeparatorLine()->isHidden());
}

namespace {

// A tool matrix alone (no dock: every column sits in its row) in the small
// view with placing enabled, shown offscreen at a height whose columns hold
// two entries of 100 and not three.
class TqToolMatrixColumnsOfTheMatrixTest : public ::testing::Test
{
protected:
    static constexpr int kTwoHigh = 360;
    static constexpr int kOneHigh = 250;

    void SetUp() override
    {
        m_pMatrix.reset(CTqMatrixToolbar::Create(nullptr));
        if (!m_pMatrix->isSmallView())
            m_pMatrix->toggleSmallView();
        ASSERT_TRUE(m_pMatrix->isSmallView());
        m_pMatrix->EnableLayout();
        m_pMatrix->resize(200, kTwoHigh);
        m_pMatrix->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_pMatrix.reset();
        FlushDeletes();
    }

    // Entries of the heights placed at matrix indices 0, 1, ...
    std::vector<CTqFixedHeightEntry*> Place(const std::vector<int>& heights)
    {
        std::vector<CTqFixedHeightEntry*> placed;
        for (const int height : heights) {
            const int index = static_cast<int>(m_placed++);
            CTqFixedHeightEntry* pEntry = m_entries.Make(height, index);
            m_pMatrix->LayoutSmallMode(pEntry, index);
            placed.push_back(pEntry);
        }
        return placed;
    }

    TqFixedEntries m_entries;
    std::unique_ptr<CTqMatrixToolbar> m_pMatrix;
    std::size_t m_placed = 0;
};

} // namespace

// What does not fit goes into a new column, hidden until opened, and the
// column before it gets its chevron.
TEST_F(TqToolMatrixColumnsOfTheMatrixTest, OverflowAddsAColumn)
{
    Place({100, 100});
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100"));
    Place({100});
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 | 100"));
    const auto& columns = m_pMatrix->GetColumns();
    EXPECT_FALSE(columns[0]->isHidden());
    EXPECT_TRUE(columns[1]->isHidden());
    EXPECT_FALSE(columns[0]->GetChevron()->isHidden());
    EXPECT_TRUE(columns[1]->GetChevron()->isHidden());
    EXPECT_EQ(m_pMatrix->FindTargetColumn(1), columns[0]);
    EXPECT_EQ(m_pMatrix->FindTargetColumn(2), columns[1]);
    EXPECT_EQ(m_pMatrix->FindTargetColumn(9), columns[1]);
}

// An entry taller than any column goes into an empty last column instead of
// making columns for ever; the next one starts a column of its own.
TEST_F(TqToolMatrixColumnsOfTheMatrixTest, ATallEntryTakesTheEmptyLastColumn)
{
    Place({1000});
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("1000"));
    Place({1000});
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("1000 | 1000"));
    Place({100});
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("1000 | 1000 | 100"));
}

// Shrinking moves the bottom entries of each column to the top of the next,
// adding columns; growing pulls them back and removes the emptied columns.
// The order of the entries never changes.
TEST_F(TqToolMatrixColumnsOfTheMatrixTest, ResizingShiftsEntriesBetweenColumns)
{
    Place({100, 100, 100, 100});
    ASSERT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 | 100 100"));
    const QStringList order = Order(*m_pMatrix);

    m_pMatrix->resize(200, kOneHigh);
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("100 | 100 | 100 | 100"));
    EXPECT_EQ(Order(*m_pMatrix), order);

    m_pMatrix->resize(200, kTwoHigh);
    FlushDeletes();
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 | 100 100"));
    EXPECT_EQ(Order(*m_pMatrix), order);
    EXPECT_TRUE(m_pMatrix->GetColumns().back()->GetChevron()->isHidden());
}

// Hiding an entry lets the next column's first entry move up; an entry
// removed from a column of its own takes the column with it, the only
// column stays.
TEST_F(TqToolMatrixColumnsOfTheMatrixTest, HiddenAndRemovedEntriesFreeTheirPlace)
{
    const auto entries = Place({100, 100, 100});
    ASSERT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 | 100"));

    m_entries.SetShown(entries[1], false);
    auto* pFirst = m_pMatrix->GetColumns()[0];
    m_pMatrix->ShiftItemsLeft(m_pMatrix->GetNextColumn(pFirst), pFirst);
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 100"));

    m_entries.SetShown(entries[1], true);
    m_pMatrix->ShiftItemsRight(pFirst);
    EXPECT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 | 100"));

    m_pMatrix->RemoveToolbar(entries[2]);
    FlushDeletes();
    EXPECT_EQ(m_pMatrix->GetColumns().size(), 1u);
    m_pMatrix->RemoveToolbar(entries[0]);
    m_pMatrix->RemoveToolbar(entries[1]);
    FlushDeletes();
    EXPECT_EQ(m_pMatrix->GetColumns().size(), 1u);
    EXPECT_TRUE(m_pMatrix->GetColumns()[0]->IsEmpty());
}

// The first chevron opens only the second column; pressed again it closes
// every column after the first.
TEST_F(TqToolMatrixColumnsOfTheMatrixTest, ChevronsOpenOneColumnAndCloseAllAfter)
{
    Place({100, 100, 100, 100, 100});
    ASSERT_EQ(Heights(*m_pMatrix), QStringLiteral("100 100 | 100 100 | 100"));
    const auto columns = m_pMatrix->GetColumns();

    columns[0]->GetChevron()->click();
    EXPECT_TRUE(columns[0]->GetChevronState());
    EXPECT_FALSE(columns[1]->isHidden());
    EXPECT_TRUE(columns[2]->isHidden());

    columns[1]->GetChevron()->click();
    EXPECT_FALSE(columns[2]->isHidden());

    columns[0]->GetChevron()->click();
    EXPECT_FALSE(columns[0]->GetChevronState());
    EXPECT_TRUE(columns[1]->isHidden());
    EXPECT_TRUE(columns[2]->isHidden());
    EXPECT_FALSE(columns[1]->GetChevronState());

    columns[2]->GetChevron()->click();   // the last column: nothing to open
    EXPECT_FALSE(columns[2]->GetChevronState());
}

namespace {

// The real main window with the tool matrix docked in a palette.
class TqToolMatrixDockedColumnsTest : public TqToolBarFixture
{
protected:
    void TearDown() override
    {
        Undock();
        SetTqMainWindow(m_pMainWindow.get());
        TqToolBarFixture::TearDown();
    }

    // The dock out of the main window; the dock and the matrix deleted.
    void Undock()
    {
        if (m_pDockWidget) {
            m_pMainWindow->RemoveDockableWidget(m_pDockWidget);
            delete m_pDockWidget.data();
        }
        delete m_pMatrix.data();
        FlushDeletes();
    }

    // The matrix in the small view, docked at the area, placing enabled.
    void Dock(Qt::DockWidgetArea area)
    {
        // The fixed entries' toolbars have no wrappers in the window's set:
        // the recording set tells which of them show.
        SetTqMainWindow(&m_fixed.m_frame);
        m_pMatrix = CTqMatrixToolbar::Create(nullptr);
        m_pDockWidget = m_pMainWindow->AddDockableWidget(
            m_pMatrix, area, Qt::AllDockWidgetAreas, CTqString(L"Tool Matrix"),
            CTqString(L"TestMatrixWindow"), -1, -1, -1, -1, 200, 600, true, false, false,
            CTqString());
        ASSERT_NE(m_pDockWidget, nullptr);
        m_pDockWidget->show();
        if (!m_pMatrix->isSmallView())
            m_pMatrix->toggleSmallView();
        m_pMatrix->EnableLayout();
        QCoreApplication::processEvents();
    }

    QPointer<CTqMatrixToolbar> m_pMatrix;
    QPointer<QWidget> m_pDockWidget;
    TqFixedEntries m_fixed;
};

} // namespace

// Docked, the second column lives in the main window beside the dock, one
// column width and the style's frame away from the first: to the right of a
// dock on the left, to the left of one on the right.
TEST_F(TqToolMatrixDockedColumnsTest, TheSecondColumnOpensAwayFromTheEdge)
{
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        SCOPED_TRACE(area);
        Dock(area);
        ASSERT_EQ(m_pMainWindow->dockWidgetArea(qobject_cast<QDockWidget*>(m_pDockWidget)), area);
        const int tall = m_pMatrix->height();
        m_pMatrix->LayoutSmallMode(m_fixed.Make(tall / 2, 0), 0);
        m_pMatrix->LayoutSmallMode(m_fixed.Make(tall / 2, 1), 1);
        const auto& columns = m_pMatrix->GetColumns();
        ASSERT_EQ(columns.size(), 2u);
        EXPECT_EQ(columns[1]->parentWidget(), m_pMainWindow.get());
        EXPECT_EQ(columns[1]->height(), columns[0]->height());

        const QPoint first = m_pMatrix->mapToGlobal(columns[0]->pos());
        const int step = QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)
                         + m_pMatrix->getSmallMinWidth();
        // On the right the palette's strip lies between the matrix and the
        // column, which leaves it uncovered.
        auto* pPalette = qobject_cast<CTqPaletteWidget*>(m_pDockWidget.data());
        ASSERT_NE(pPalette, nullptr);
        ASSERT_TRUE(pPalette->hasVerticalTitleBar());
        const int strip = area == Qt::LeftDockWidgetArea ? 0 : pPalette->getTitleBarWidth();
        const int x = columns[1]->mapToGlobal(QPoint(0, 0)).x();
        EXPECT_EQ(x - first.x(), area == Qt::LeftDockWidgetArea ? step : -step - strip);
        EXPECT_EQ(columns[1]->mapToGlobal(QPoint(0, 0)).y(), first.y());
        if (area == Qt::RightDockWidgetArea) {
            const int stripLeft = pPalette->mapToGlobal(QPoint(0, 0)).x();
            EXPECT_LE(x + columns[1]->width(), stripLeft);
        }

        Undock();
    }
}
