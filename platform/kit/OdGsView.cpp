#include "OdGsView.h"

#include "OdDbDatabase.h"
#include "OdDbViewport.h"
#include "OdGeBoundBlock3d.h"
#include "OdGeExtents3d.h"
#include "OdResBuf.h"
#include "OdRxClassMacros.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdGsView, OdRxObject)

void OdGsView::setView(const OdGePoint3d& target, double fieldHeight)
{
    m_target = target;
    if (fieldHeight > 0.0)
        m_fieldHeight = fieldHeight;
}

namespace {

// Equal but for the rounding of a few operations on numbers of that size.
bool nearlyEqual(double first, double second)
{
    return std::abs(first - second) <= 1e-9 * std::max({1.0, std::abs(first), std::abs(second)});
}

} // namespace

bool OdGsView::setView(const OdGePoint3d& position, const OdGePoint3d& target,
                       const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                       Projection projection)
{
    if (projection != kParallel || !(fieldWidth > 0.0) || !(fieldHeight > 0.0))
        return false;
    const bool bAbove = nearlyEqual(position.x, target.x) && nearlyEqual(position.y, target.y)
                        && position.z > target.z && !nearlyEqual(position.z, target.z);
    const double upLength = upVector.length();
    const bool bUpIsY = upVector.y > 0.0 && std::abs(upVector.x) <= 1e-9 * upLength
                        && std::abs(upVector.z) <= 1e-9 * upLength;
    if (!bAbove || !bUpIsY)
        return false;
    m_target = target;
    m_distance = position.z - target.z;
    const double aspect = static_cast<double>(m_width) / m_height;
    // A width read from this view comes back with rounding: it must not
    // grow the height.
    const double heightForWidth = fieldWidth / aspect;
    m_fieldHeight = heightForWidth > fieldHeight && !nearlyEqual(heightForWidth, fieldHeight)
                        ? heightForWidth
                        : fieldHeight;
    return true;
}

bool OdGsView::viewExtents(OdGeBoundBlock3d& extents) const
{
    const OdDbObjectId& viewportId = m_clientInfo.viewportObjectId;
    const OdDbDatabase* pDb = viewportId.database();
    if (!pDb)
        return false;
    const bool bPaper = dynamic_cast<const OdDbViewport*>(viewportId.openObject().get()) != nullptr;
    OdGeExtents3d recorded(pDb->headerValue(bPaper ? L"PEXTMIN" : L"EXTMIN")->getPoint3d(),
                           pDb->headerValue(bPaper ? L"PEXTMAX" : L"EXTMAX")->getPoint3d());
    if (!recorded.isValidExtents())
        return false;
    recorded.transformBy(viewingMatrix());
    extents.set(recorded.minPoint(), recorded.maxPoint());
    return true;
}

void OdGsView::onSize(int width, int height)
{
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

OdGeMatrix3d OdGsView::worldToDeviceMatrix() const
{
    const double scale = m_height / m_fieldHeight;
    OdGeMatrix3d matrix;
    matrix.entry[0][0] = scale;
    matrix.entry[0][3] = m_width / 2.0 - m_target.x * scale;
    matrix.entry[1][1] = -scale;
    matrix.entry[1][3] = m_height / 2.0 + m_target.y * scale;
    return matrix;
}

void OdGsView::zoom(double factor)
{
    if (factor > 0.0)
        m_fieldHeight /= factor;
}

void OdGsView::dolly(double dx, double dy)
{
    m_target.x += dx;
    m_target.y += dy;
}

void OdGsView::zoomExtents(const OdGePoint3d& min, const OdGePoint3d& max)
{
    m_target = OdGePoint3d((min.x + max.x) / 2.0, (min.y + max.y) / 2.0, 0.0);
    const double width = std::abs(max.x - min.x);
    const double height = std::abs(max.y - min.y);
    const double aspect = static_cast<double>(m_width) / m_height;
    const double field = std::max(height, width / aspect) * kExtentsMargin;
    if (field > 0.0)
        m_fieldHeight = field;
}

OdGeMatrix3d OdGsView::viewingMatrix() const
{
    OdGeMatrix3d matrix;
    matrix.entry[0][3] = -m_target.x;
    matrix.entry[1][3] = -m_target.y;
    matrix.entry[2][3] = -m_target.z;
    return matrix;
}

void OdGsView::endViewChange()
{
    if (m_nChangeDepth == 0 || --m_nChangeDepth > 0)
        return;
    // Copied: a listener may add or remove listeners while it is told.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners)
        entry.second(this);
}

int OdGsView::addChangeListener(ChangeListener listener)
{
    const int key = m_nNextListenerKey++;
    m_listeners.emplace_back(key, std::move(listener));
    return key;
}

void OdGsView::removeChangeListener(int key)
{
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [key](const auto& entry) { return entry.first == key; }),
                      m_listeners.end());
}
