#include "OdGsView.h"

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
