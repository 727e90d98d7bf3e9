#include "support/TqImagePixels.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <gtest/gtest.h>

namespace {

QImage At16(const char* path)
{
    return QIcon(QString::fromLatin1(path)).pixmap(16, 16).toImage();
}

} // namespace

// The pictures the palettes name are compiled into the main window's
// library and draw at 16 x 16, which also shows Qt's SVG icon plugin is
// there. The light lighting picture is named with a doubled slash; the
// resource system reads it as the single-slash path.
TEST(TqShellImagesTest, PalettePicturesDrawAt16)
{
    const char* const paths[] = {
        ":/images/svg_icons/dark/AutohidePalettes/pin.svg",
        ":/images/svg_icons/dark/AutohidePalettes/un_pin.svg",
        ":/images/svg_icons/dark/matrixtoolbar/tool_matrix_16x.svg",
        ":/images/svg_icons/light/matrixtoolbar/tool_matrix.svg",
        ":/images/svg_icons/dark/File/Lighting.svg",
        ":/images/svg_icons/light//command/Lighting.svg",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const QIcon icon(QString::fromLatin1(path));
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(16, 16).toImage();
        EXPECT_EQ(image.size(), QSize(16, 16));
        EXPECT_GT(TqOpaquePixels(image), 0);
        // A pixmap label loads the same file directly.
        EXPECT_FALSE(QPixmap(QString::fromLatin1(path)).isNull());
    }
    // The pin standing and lying are different pictures.
    EXPECT_NE(At16(":/images/svg_icons/dark/AutohidePalettes/pin.svg"),
              At16(":/images/svg_icons/dark/AutohidePalettes/un_pin.svg"));
}
