#include "support/TqImagePixels.h"

#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A manager that answers one toolbar icon size and nothing else.
class IconSizeUI : public CTqUI
{
public:
    explicit IconSizeUI(int size) : m_size(size) {}

    int GetToolbarIconSize() const override { return m_size; }
    bool HasWorkspace(const CTqString&) const override { return false; }
    bool HasCurrentWorkspace() const override { return false; }
    CTqString GetCurrentWorkspaceName() const override { return CTqString(); }
    void ResetWorkspace(const CTqString&) override {}
    void Load(CTqSettings*) override {}
    void Save(CTqSettings*) override {}
    void LoadToolBarLayout(CTqSettings*, const CTqString&) override {}
    void SaveToolBarLayout(CTqSettings*, const CTqString&) override {}
    void RestoreState() override {}
    void SaveState(CTqSettings*) override {}
    void TakeLayoutFromWorkspace() override {}
    void Update(bool) override {}
    void SetCleanScreenState(bool) override {}
    void CreateShortcutsForWidget(QWidget*) override {}
    CTqUIMenuItem* GetMenuSectionItem(int) const override { return nullptr; }
    void SetMenuSectionItem(int, CTqUIMenuItem*) override {}
    CTqUIMenuItem* FindMenuByAlias(const CTqString&) const override { return nullptr; }
    void PopupMenu(CTqUIMenuItem*, QWidget*, const QPoint&) override {}

private:
    int m_size;
};

} // namespace

// The built-in pictures come from the kernel's own resources and draw at
// the sizes the program shows them; the greyed form differs from the plain
// one; a number without a picture gives a null icon.
TEST(TqUtilsIconsTest, BuiltInIconsByNumber)
{
    // Square pictures, and the tool matrix's wide chevrons at the 60 x 15
    // their button shows them.
    const struct
    {
        int id;
        QList<QSize> sizes;
    } rows[] = {
        {0, {QSize(16, 16), QSize(24, 24)}},
        {1, {QSize(16, 16), QSize(24, 24)}},
        {2, {QSize(16, 16), QSize(24, 24)}},
        {3, {QSize(16, 16), QSize(24, 24)}},
        {4, {QSize(16, 16), QSize(24, 24)}},
        {5, {QSize(16, 16), QSize(24, 24)}},
        {6, {QSize(16, 16), QSize(24, 24)}},
        {7, {QSize(16, 16), QSize(24, 24)}},
        {8, {QSize(16, 16), QSize(24, 24)}},
        {9, {QSize(16, 16), QSize(24, 24)}},
        {10, {QSize(16, 16), QSize(24, 24)}},
        {11, {QSize(16, 16), QSize(20, 20)}},
        {57, {QSize(16, 16), QSize(24, 24)}},
        {59, {QSize(16, 16), QSize(20, 20)}},
        {60, {QSize(16, 16), QSize(20, 20)}},
        {82, {QSize(16, 16), QSize(20, 20)}},
        {83, {QSize(16, 16), QSize(20, 20)}},
        {84, {QSize(60, 15)}},
        {85, {QSize(60, 15)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        for (const bool bThemed : {true, false}) {
            const QIcon icon = CTqUtils::GetIcon(row.id, bThemed, false);
            ASSERT_FALSE(icon.isNull());
            for (const QSize& size : row.sizes) {
                const QImage image = icon.pixmap(size).toImage();
                EXPECT_EQ(image.size(), size);
                EXPECT_GT(TqOpaquePixels(image), 0) << size.width();
            }
        }
        const QSize size = row.sizes.first();
        const QImage plain = CTqUtils::GetIcon(row.id, true, false).pixmap(size).toImage();
        const QImage greyed = CTqUtils::GetIcon(row.id, true, true).pixmap(size).toImage();
        EXPECT_GT(TqOpaquePixels(greyed), 0);
        EXPECT_NE(plain.convertToFormat(QImage::Format_ARGB32),
                  greyed.convertToFormat(QImage::Format_ARGB32));
    }
    // Each number has a picture of its own: the two arrows and the two
    // chevron states tell apart, and no two file commands share a picture.
    const auto image = [](int id, QSize size) {
        return CTqUtils::GetIcon(id, true, false).pixmap(size).toImage();
    };
    const QList<int> fileIcons = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 57};
    for (int a = 0; a < fileIcons.size(); ++a) {
        for (int b = a + 1; b < fileIcons.size(); ++b)
            EXPECT_NE(image(fileIcons[a], QSize(16, 16)), image(fileIcons[b], QSize(16, 16)))
                << fileIcons[a] << " " << fileIcons[b];
    }
    EXPECT_NE(image(82, QSize(16, 16)), image(83, QSize(16, 16)));
    EXPECT_NE(image(84, QSize(60, 15)), image(85, QSize(60, 15)));
    EXPECT_EQ(image(CTqUtils::kIconCloudStorage, QSize(16, 16)), image(59, QSize(16, 16)));
    EXPECT_EQ(image(CTqUtils::kIconMatrixChevronOpened, QSize(60, 15)), image(85, QSize(60, 15)));
    for (const int id : {-1, 12, 56, 58, 61, 81, 86, 100000})
        EXPECT_TRUE(CTqUtils::GetIcon(id, true, false).isNull()) << id;
}

// The toolbar icon edge follows the installed manager, and falls back to a
// new profile's small size when there is none or it knows no size.
TEST(TqUtilsIconsTest, ToolbarsIconSizeFollowsTheManager)
{
    CTqUI* pOld = GetTqUI();
    SetTqUI(nullptr);
    EXPECT_EQ(CTqUtils::GetToolbarsIconSize(), 20);
    IconSizeUI large(32);
    SetTqUI(&large);
    EXPECT_EQ(CTqUtils::GetToolbarsIconSize(), 32);
    IconSizeUI none(-1);
    SetTqUI(&none);
    EXPECT_EQ(CTqUtils::GetToolbarsIconSize(), 20);
    SetTqUI(pOld);
}
