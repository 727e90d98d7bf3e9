#include "OdGeNurbCurve3d.h"

#include <algorithm>

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const std::vector<OdGePoint3d>& controlPoints,
                                 const std::vector<double>& knots, const std::vector<double>& weights)
    : m_degree(degree)
    , m_controlPoints(controlPoints)
    , m_knots(knots)
    , m_weights(weights)
{
}

bool OdGeNurbCurve3d::isValid() const
{
    const std::size_t count = m_controlPoints.size();
    if (m_degree < 1 || count < static_cast<std::size_t>(m_degree) + 1)
        return false;
    if (m_knots.size() != count + m_degree + 1)
        return false;
    if (!std::is_sorted(m_knots.begin(), m_knots.end()))
        return false;
    if (!m_weights.empty()) {
        if (m_weights.size() != count)
            return false;
        for (double weight : m_weights)
            if (!(weight > 0.0))
                return false;
    }
    return endParam() > startParam();
}

double OdGeNurbCurve3d::startParam() const
{
    return m_knots.size() > static_cast<std::size_t>(m_degree) ? m_knots[m_degree] : 0.0;
}

double OdGeNurbCurve3d::endParam() const
{
    return m_controlPoints.size() < m_knots.size() ? m_knots[m_controlPoints.size()] : 0.0;
}

std::vector<double> OdGeNurbCurve3d::spanBreaks() const
{
    std::vector<double> breaks;
    if (!isValid())
        return breaks;
    for (std::size_t i = m_degree; i <= m_controlPoints.size(); ++i)
        if (breaks.empty() || m_knots[i] > breaks.back())
            breaks.push_back(m_knots[i]);
    return breaks;
}

OdGePoint3d OdGeNurbCurve3d::evalPoint(double param) const
{
    if (!isValid())
        return OdGePoint3d::kOrigin;
    const int p = m_degree;
    const int n = static_cast<int>(m_controlPoints.size());
    param = std::clamp(param, startParam(), endParam());
    // The span [knot[k], knot[k+1]) holding param; the last non-empty one
    // at the end.
    int k = p;
    while (k < n - 1 && param >= m_knots[k + 1])
        ++k;
    // De Boor's algorithm on the weighted points (x w, y w, z w, w).
    struct Homogeneous
    {
        double x, y, z, w;
    };
    std::vector<Homogeneous> d(p + 1);
    for (int j = 0; j <= p; ++j) {
        const OdGePoint3d& point = m_controlPoints[k - p + j];
        const double w = m_weights.empty() ? 1.0 : m_weights[k - p + j];
        d[j] = {point.x * w, point.y * w, point.z * w, w};
    }
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            const double left = m_knots[j + k - p];
            const double right = m_knots[j + 1 + k - r];
            const double alpha = right > left ? (param - left) / (right - left) : 0.0;
            d[j].x = (1.0 - alpha) * d[j - 1].x + alpha * d[j].x;
            d[j].y = (1.0 - alpha) * d[j - 1].y + alpha * d[j].y;
            d[j].z = (1.0 - alpha) * d[j - 1].z + alpha * d[j].z;
            d[j].w = (1.0 - alpha) * d[j - 1].w + alpha * d[j].w;
        }
    }
    return OdGePoint3d(d[p].x / d[p].w, d[p].y / d[p].w, d[p].z / d[p].w);
}

OdGeExtents3d OdGeNurbCurve3d::boundingBox() const
{
    OdGeExtents3d box;
    for (const OdGePoint3d& point : m_controlPoints)
        box.addPoint(point);
    return box;
}
