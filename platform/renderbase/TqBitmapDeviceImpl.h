#pragma once

#include <kit/TqExport.h>

#include <kernel/TqView.h>
#include <kernel/TqViewDrawInfo.h>

#include <kit/OdGiDrawable.h>

#include <QImage>

// The render library's off-screen device: draws drawables into a picture
// of its size (32-bit ARGB) through a CTqGDIContext. The picture is kept
// until the next rendering or resize; a device without width or height
// keeps a null picture and draws nothing.
class TQ_EXPORT CTqBitmapDeviceImpl : public CTqBitmapDevice
{
public:
    void OnSize(int width, int height);
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // The set-up's view and palette at the device's size: the picture is
    // filled with the background, then the drawables are drawn in order.
    const QImage& Render(const CTqViewDrawInfo& setup, const OdGiDrawablePtrArray& drawables);
    const QImage& GetImage() const { return m_image; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    QImage m_image;
};
