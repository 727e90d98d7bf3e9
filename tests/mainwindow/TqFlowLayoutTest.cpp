#include <mainwindow/TqFlowLayout.h>

#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct FlowCase
{
    const char* what;
    int margin;
    int horizontalSpacing;
    int verticalSpacing;
    int itemSize;
    int items;
    std::vector<int> hidden;   // indexes of hidden items
    int width;
    int columns;
    int rows;
    int height;
    std::vector<QRect> places;   // of the visible items, in order
};

} // namespace

// Columns, rows, height and the place of every visible item for a width:
// the row wraps where the next item would cross the right margin, hidden
// items take no place, and an empty layout needs no room at all.
TEST(TqFlowLayoutTest, ItemsWrapIntoRowsAtTheWidth)
{
    const std::vector<FlowCase> cases = {
        {"width 2m + iw: one column", 2, 3, 4, 10, 3, {}, 14, 1, 3, 42,
         {{2, 2, 10, 10}, {2, 16, 10, 10}, {2, 30, 10, 10}}},
        {"one pixel short of a second column", 2, 3, 4, 10, 3, {}, 26, 1, 3, 42,
         {{2, 2, 10, 10}, {2, 16, 10, 10}, {2, 30, 10, 10}}},
        {"five visible items in two columns, three rows", 2, 3, 4, 10, 5, {}, 27, 2, 3, 42,
         {{2, 2, 10, 10}, {15, 2, 10, 10}, {2, 16, 10, 10}, {15, 16, 10, 10},
          {2, 30, 10, 10}}},
        {"hidden items are skipped", 0, 1, 1, 8, 6, {1, 4}, 26, 3, 2, 17,
         {{0, 0, 8, 8}, {9, 0, 8, 8}, {18, 0, 8, 8}, {0, 9, 8, 8}}},
        {"narrower than one item: still one column", 5, 2, 2, 20, 2, {}, 3, 1, 2, 52,
         {{5, 5, 20, 20}, {5, 27, 20, 20}}},
        {"every item hidden: no rows", 2, 3, 4, 10, 2, {0, 1}, 100, 7, 0, 0, {}},
        {"empty", 2, 3, 4, 10, 0, {}, 100, 0, 0, 0, {}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        auto* pLayout = new CTqFlowLayout(&parent, c.margin, c.horizontalSpacing,
                                          c.verticalSpacing, c.itemSize);
        std::vector<QWidget*> items;
        for (int i = 0; i < c.items; ++i) {
            items.push_back(new QWidget(&parent));
            pLayout->addWidget(items.back());
        }
        for (int i : c.hidden)
            items[i]->hide();

        EXPECT_EQ(pLayout->columnCount(c.width), c.columns);
        EXPECT_EQ(pLayout->rowCount(c.width), c.rows);
        EXPECT_EQ(pLayout->heightForWidth(c.width), c.height);
        EXPECT_EQ(pLayout->getVisibleItemCount(), c.items - static_cast<int>(c.hidden.size()));

        pLayout->setGeometry(QRect(0, 0, c.width, 500));
        EXPECT_EQ(pLayout->geometry(), QRect(0, 0, c.width, c.height));
        std::vector<QRect> places;
        for (QWidget* pItem : items) {
            if (pItem->isVisibleTo(&parent))
                places.push_back(pItem->geometry());
        }
        EXPECT_EQ(places, c.places);
    }
}

// The list operations answer null outside the list, and the layout deletes
// the items it still holds.
TEST(TqFlowLayoutTest, ItemsOutsideTheListAreNull)
{
    QWidget parent;
    auto* pLayout = new CTqFlowLayout(&parent, 0, 0, 0, 10);
    pLayout->addWidget(new QWidget(&parent));
    pLayout->addWidget(new QWidget(&parent));
    EXPECT_EQ(pLayout->count(), 2);
    EXPECT_NE(pLayout->itemAt(1), nullptr);
    for (int index : {-1, 2})
        EXPECT_EQ(pLayout->itemAt(index), nullptr) << index;
    EXPECT_EQ(pLayout->takeAt(5), nullptr);
    delete pLayout->takeAt(0);
    EXPECT_EQ(pLayout->count(), 1);
    EXPECT_TRUE(pLayout->hasHeightForWidth());
    EXPECT_EQ(pLayout->expandingDirections(), Qt::Orientations());
}

// A negative item size measures a tool button: without a profile the
// style's icon size applies.
TEST(TqFlowLayoutTest, ANegativeItemSizeIsAToolButtonsSize)
{
    CTqFlowLayout layout(nullptr, 0, 0, 0, -1);
    EXPECT_EQ(layout.itemSizeHint(), QToolButton().sizeHint());
    CTqFlowLayout square(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(square.itemSizeHint(), QSize(0, 0));
}
