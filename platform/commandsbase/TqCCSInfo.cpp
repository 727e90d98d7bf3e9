#include "TqCCSInfo.h"

CTqCCSInfo::CTqCCSInfo()
    : m_origin(OdGePoint3d::kOrigin), m_xAxis(OdGeVector3d::kXAxis), m_yAxis(OdGeVector3d::kYAxis)
{
}

void CTqCCSInfo::Init(const OdDbObjectId& namedCCS, const OdGePoint3d& origin,
                      const OdGeVector3d& xAxis, const OdGeVector3d& yAxis, int orthoCCS)
{
    m_namedCCS = namedCCS;
    m_origin = origin;
    m_xAxis = xAxis;
    m_yAxis = yAxis;
    m_orthoCCS = orthoCCS;
}

bool CTqCCSInfo::Validate()
{
    if (m_namedCCS.isNull() || !m_namedCCS.isErased())
        return true;
    m_namedCCS = OdDbObjectId();
    return false;
}

bool CTqCCSInfo::operator==(const CTqCCSInfo& other) const
{
    return m_namedCCS == other.m_namedCCS && m_orthoCCS == other.m_orthoCCS
           && m_origin.isEqualTo(other.m_origin) && m_xAxis.isEqualTo(other.m_xAxis)
           && m_yAxis.isEqualTo(other.m_yAxis);
}

std::unique_ptr<CTqHistoryItem> CTqCCSInfo::Clone() const
{
    return std::make_unique<CTqCCSInfo>(*this);
}
