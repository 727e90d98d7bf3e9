#include "TqBitmapDeviceImpl.h"

#include "TqGDIContext.h"

#include <QPainter>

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
    const ODCOLORREF background = sized.GetBackgroundColor();
    m_image.fill(QColor(ODGETRED(background), ODGETGREEN(background), ODGETBLUE(background)));

    QPainter painter(&m_image);
    CTqGDIContext context;
    context.Bind(&painter);
    context.BeginDraw(sized, CTqGDIContext::ViewToDevice(sized));
    for (const OdGiDrawablePtr& pDrawable : drawables)
        context.Draw(pDrawable.get());
    context.EndDraw();
    return m_image;
}
