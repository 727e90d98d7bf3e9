#pragma once

#include <kit/TqExport.h>

#include <kit/OdGiRasterImage.h>

#include <QImage>

// A raster image whose pixels are a Qt picture: the kernel's way of
// handing pictures (previews, thumbnails) to the kit and back. Its size is
// the picture's; a null picture is the empty image.
class TQ_EXPORT CTqRasterImage : public OdGiRasterImage
{
public:
    void SetImage(const QImage& image) { m_image = image; }
    // How a picture handed over is kept.
    enum ImageMode
    {
        kKeepAsIs = 0,
        // Kept as 32-bit ARGB with its transparency, as drawn: the form of
        // the pictures the program paints itself (thumbnails, placeholders).
        kKeepArgb32 = 4,
    };
    void SetImage(const QImage& image, int mode);
    const QImage& GetImage() const { return m_image; }

    OdUInt32 pixelWidth() const override;
    OdUInt32 pixelHeight() const override;
    OdUInt32 colorDepth() const override;

private:
    QImage m_image;
};

using CTqRasterImagePtr = OdSmartPtr<CTqRasterImage>;
