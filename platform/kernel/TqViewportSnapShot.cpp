#include "TqViewportSnapShot.h"

#include <kit/OdGsView.h>

#include <cmath>

namespace {

constexpr double kNumberTolerance = 1e-10;

bool sameNumber(double a, double b)
{
    return std::fabs(a - b) <= kNumberTolerance;
}

} // namespace

void CTqViewportSnapShot::Take(const OdGsView* pView)
{
    m_bTaken = pView != nullptr;
    if (!pView)
        return;
    m_target = pView->target();
    m_fieldHeight = pView->fieldHeight();
    m_width = pView->deviceWidth();
    m_height = pView->deviceHeight();
    m_worldToDevice = pView->worldToDeviceMatrix();
}

bool CTqViewportSnapShot::IsEqual(const CTqViewportSnapShot& other) const
{
    if (m_bTaken != other.m_bTaken)
        return false;
    if (!m_bTaken)
        return true;
    return m_target.isEqualTo(other.m_target) && m_worldToDevice.isEqualTo(other.m_worldToDevice)
        && sameNumber(m_fieldHeight, other.m_fieldHeight) && sameNumber(m_width, other.m_width)
        && sameNumber(m_height, other.m_height);
}

void CTqViewportSnapShot::ApplyToView(OdGsView* pView) const
{
    if (!m_bTaken || !pView)
        return;
    pView->beginViewChange();
    pView->setView(m_target, m_fieldHeight);
    pView->endViewChange();
}
