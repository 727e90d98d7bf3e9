#include <kernel/TqRasterImage.h>

#include <kit/OdRxObjectImpl.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// A picture handed over to be kept as ARGB32 comes back in that form with
// every pixel as drawn, partly and wholly transparent ones included, from
// whatever form it came in; kept as is, its form stays. A null picture is
// the empty image either way.
TEST(TqRasterImageTest, SetImageKeepsThePictureInTheModeAsked)
{
    // A placeholder-like picture: a transparent ground, an opaque white
    // band and a half-transparent blue corner.
    QImage drawn(20, 10, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.fillRect(0, 3, 20, 4, Qt::white);
        painter.fillRect(16, 0, 4, 3, QColor(0, 0, 255, 128));
    }
    const struct
    {
        const char* why;
        QImage::Format format;
    } rows[] = {
        {"already ARGB32", QImage::Format_ARGB32},
        {"premultiplied, as painted into widgets", QImage::Format_ARGB32_Premultiplied},
        {"bytes in RGBA order", QImage::Format_RGBA8888},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const QImage given = drawn.convertToFormat(row.format);
        OdSmartPtr<CTqRasterImage> pImage = OdRxObjectImpl<CTqRasterImage>::createObject();
        pImage->SetImage(given, CTqRasterImage::kKeepArgb32);
        EXPECT_EQ(pImage->GetImage().format(), QImage::Format_ARGB32);
        EXPECT_EQ(pImage->pixelWidth(), 20u);
        EXPECT_EQ(pImage->pixelHeight(), 10u);
        EXPECT_EQ(pImage->colorDepth(), 32u);
        EXPECT_EQ(pImage->GetImage().pixel(0, 0), drawn.pixel(0, 0)) << "transparent ground";
        EXPECT_EQ(pImage->GetImage().pixel(5, 4), drawn.pixel(5, 4)) << "white band";
        EXPECT_EQ(qAlpha(pImage->GetImage().pixel(18, 1)), 128) << "half-transparent corner";
        EXPECT_EQ(qBlue(pImage->GetImage().pixel(18, 1)), 255);

        pImage->SetImage(given, CTqRasterImage::kKeepAsIs);
        EXPECT_EQ(pImage->GetImage().format(), row.format);
    }

    OdSmartPtr<CTqRasterImage> pImage = OdRxObjectImpl<CTqRasterImage>::createObject();
    pImage->SetImage(drawn, CTqRasterImage::kKeepArgb32);
    for (const int mode : {CTqRasterImage::kKeepArgb32, CTqRasterImage::kKeepAsIs}) {
        pImage->SetImage(QImage(), mode);
        EXPECT_TRUE(pImage->GetImage().isNull()) << mode;
        EXPECT_EQ(pImage->pixelWidth(), 0u);
        EXPECT_EQ(pImage->colorDepth(), 0u);
    }
}
