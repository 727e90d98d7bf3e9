#include "TqViewDrawInfo.h"

#include <kit/OdDbObject.h>
#include <kit/OdDbObjectId.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbViewportTableRecord.h>

CTqViewDrawInfo::CTqViewDrawInfo()
    : m_palette(odcmAcadPalette(ODRGB(0, 0, 0)))
{
}

void CTqViewDrawInfo::InitializeDatabase(OdDbDatabase* pDatabase)
{
    m_pDatabase = pDatabase;
}

void CTqViewDrawInfo::InitializeViewByExtents(const OdGeExtents3d& extents)
{
    if (!extents.isValidExtents())
        return;
    m_viewCenter = extents.center();
    m_dViewWidth = extents.maxPoint().x - extents.minPoint().x;
    m_dViewHeight = extents.maxPoint().y - extents.minPoint().y;
    // A point or a line along one axis still needs a view that fits an
    // output: the fitting divides by the larger of the two sizes.
    if (m_dViewWidth <= 0.0 && m_dViewHeight <= 0.0) {
        m_dViewWidth = 1.0;
        m_dViewHeight = 1.0;
    }
}

OdGeMatrix3d CTqViewDrawInfo::GetWorldToView() const
{
    return OdGeMatrix3d::translation(OdGePoint3d::kOrigin - m_viewCenter);
}

void CTqViewDrawInfo::InitializePalette(const std::array<ODCOLORREF, 256>& palette)
{
    m_palette = palette;
}

void CTqViewDrawInfo::SetOutputSize(int width, int height)
{
    m_nOutputWidth = width;
    m_nOutputHeight = height;
}

bool CTqViewDrawInfo::InitializeFromDbViewport(const OdDbObjectId& viewportId, int width, int height,
                                               bool bFitToOutput)
{
    const OdDbObjectPtr pObject = viewportId.openObject();
    OdGePoint3d center;
    double viewWidth = 0.0;
    double viewHeight = 0.0;
    if (const OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::cast(pObject.get())) {
        center.set(pRecord->centerPoint().x, pRecord->centerPoint().y, 0.0);
        viewHeight = pRecord->height();
        viewWidth = pRecord->width();
    } else if (const OdDbViewportPtr pViewport = OdDbViewport::cast(pObject.get())) {
        center.set(pViewport->viewCenter().x, pViewport->viewCenter().y, 0.0);
        viewHeight = pViewport->viewHeight();
        viewWidth = pViewport->height() > 0.0 ? viewHeight * pViewport->width() / pViewport->height() : viewHeight;
    } else {
        return false;
    }
    // A view must fit an output: nothing smaller than a unit square.
    if (!(viewWidth > 0.0) || !(viewHeight > 0.0)) {
        viewWidth = viewHeight = 1.0;
    }
    if (bFitToOutput && width > 0 && height > 0) {
        const double ratio = static_cast<double>(width) / height;
        if (viewWidth < viewHeight * ratio)
            viewWidth = viewHeight * ratio;
        else
            viewHeight = viewWidth / ratio;
    }
    InitializeDatabase(viewportId.database());
    m_viewCenter = center;
    m_dViewWidth = viewWidth;
    m_dViewHeight = viewHeight;
    SetOutputSize(width, height);
    return true;
}
