#include "support/TqImagePixels.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

// The drawing tabs, their strip and the layout popup find their pictures in
// the library's resources: each draws something at a list icon's size, the
// blank one nothing at all.
TEST(TqDrawingTabPicturesTest, EveryPictureLoadsFromTheLibrary)
{
    const struct
    {
        const char* path;
        bool blank;
    } rows[] = {
        {":/images/svg_icons/light/closetab.svg", false},
        {":/images/svg_icons/dark/closetab.svg", false},
        {":/images/lockfile.png", false},
        {":/images/newfiletab.png", false},
        {":/images/expansionBtn.png", false},
        {":/images/leftArrow.png", false},
        {":/images/rightArrow.png", false},
        {":/images/icons/command/checkmark.png", false},
        {":/images/icons/command/blank.png", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const QIcon icon(QString::fromLatin1(row.path));
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(16, 16).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16));
        if (row.blank)
            EXPECT_EQ(TqOpaquePixels(image), 0);
        else
            EXPECT_GT(TqOpaquePixels(image), 0);
    }
    // Each scheme has a close box of its own, and the arrows point apart.
    const auto image = [](const char* path) {
        return QIcon(QString::fromLatin1(path)).pixmap(16, 16).toImage();
    };
    EXPECT_NE(image(":/images/svg_icons/light/closetab.svg"),
              image(":/images/svg_icons/dark/closetab.svg"));
    EXPECT_NE(image(":/images/leftArrow.png"), image(":/images/rightArrow.png"));
}
