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
    const QImage& GetImage() const { return m_image; }

    OdUInt32 pixelWidth() const override;
    OdUInt32 pixelHeight() const override;
    OdUInt32 colorDepth() const override;

private:
    QImage m_image;
};

using CTqRasterImagePtr = OdSmartPtr<CTqRasterImage>;
