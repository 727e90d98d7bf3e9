#include "TqRasterImage.h"

void CTqRasterImage::SetImage(const QImage& image, int mode)
{
    m_image = mode == kKeepArgb32 && !image.isNull() ? image.convertToFormat(QImage::Format_ARGB32)
                                                      : image;
}

OdUInt32 CTqRasterImage::pixelWidth() const
{
    return static_cast<OdUInt32>(m_image.width());
}

OdUInt32 CTqRasterImage::pixelHeight() const
{
    return static_cast<OdUInt32>(m_image.height());
}

OdUInt32 CTqRasterImage::colorDepth() const
{
    return m_image.isNull() ? 0u : static_cast<OdUInt32>(m_image.depth());
}
