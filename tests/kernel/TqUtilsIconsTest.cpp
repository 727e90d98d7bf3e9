#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>

#include <QIcon>
#include <QImage>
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

int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
        }
    }
    return count;
}

} // namespace

// The built-in pictures come from the kernel's own resources and draw at
// the sizes the program shows them; the greyed form differs from the plain
// one; a number without a picture gives a null icon.
TEST(TqUtilsIconsTest, BuiltInIconsByNumber)
{
    for (const int id : {59, 60}) {
        SCOPED_TRACE(id);
        for (const bool bThemed : {true, false}) {
            const QIcon icon = CTqUtils::GetIcon(id, bThemed, false);
            ASSERT_FALSE(icon.isNull());
            for (const int edge : {16, 20}) {
                const QImage image = icon.pixmap(edge, edge).toImage();
                EXPECT_EQ(image.size(), QSize(edge, edge));
                EXPECT_GT(OpaquePixels(image), 0) << edge;
            }
        }
        const QImage plain = CTqUtils::GetIcon(id, true, false).pixmap(16, 16).toImage();
        const QImage greyed = CTqUtils::GetIcon(id, true, true).pixmap(16, 16).toImage();
        EXPECT_GT(OpaquePixels(greyed), 0);
        EXPECT_NE(plain.convertToFormat(QImage::Format_ARGB32),
                  greyed.convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(CTqUtils::GetIcon(CTqUtils::kIconCloudStorage, true, false).pixmap(16, 16).toImage(),
              CTqUtils::GetIcon(59, true, false).pixmap(16, 16).toImage());
    for (const int id : {-1, 58, 61, 100000})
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
