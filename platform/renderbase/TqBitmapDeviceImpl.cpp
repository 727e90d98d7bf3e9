#include "TqBitmapDeviceImpl.h"

#include "TqGDIContext.h"


#include <algorithm>

void CTqBitmapDeviceImpl::OnSize(int width, int height)
{
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
    m_image = QImage();
}

const QImage& CTqBitmapDeviceImpl::Render(const CTqViewDrawInfo& setup,
                                          const OdGiDrawablePtrArray& drawables)
{
    m_image = QImage();
    if (m_nWidth == 0 || m_nHeight == 0)
        return m_image;
    CTqViewDrawInfo sized = setup;
    sized.SetOutputSize(m_nWidth, m_nHeight);
    m_image = QImage(m_nWidth, m_nHeight, QImage::Format_ARGB32);
    CTqGDIContext::Paint(m_image, sized, drawables);
    return m_image;
}
