#include "TqViewDrawInfo.h"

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
