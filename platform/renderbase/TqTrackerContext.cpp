#include "TqTrackerContext.h"

#include <kit/OdGsView.h>

CTqTrackerContext::CTqTrackerContext(CTqInputPointManagerImpl* pManager, OdGsView* pView)
    : m_pManager(pManager), m_pView(pView)
{
}

CTqTrackerContext::~CTqTrackerContext() = default;

bool CTqTrackerContext::IsTracking() const
{
    return m_pView != nullptr;
}

OdGeVector3d CTqTrackerContext::GetViewDirection() const
{
    return OdGeVector3d::kZAxis;
}

OdGeMatrix3d CTqTrackerContext::GetWorldToEyeMatrix() const
{
    if (!m_pView)
        return OdGeMatrix3d();
    return OdGeMatrix3d::translation(OdGePoint3d::kOrigin - m_pView->target());
}

OdGeMatrix3d CTqTrackerContext::GetEyeToDeviceMatrix() const
{
    if (!m_pView)
        return OdGeMatrix3d();
    // What is left of the view's whole mapping once the eye matrix is
    // taken out, so the two always agree with it.
    return m_pView->worldToDeviceMatrix() * GetWorldToEyeMatrix().inverse();
}

QPointF CTqTrackerContext::ToDevice(const OdGePoint3d& point) const
{
    OdGePoint3d device = point;
    device.transformBy(GetEyeToDeviceMatrix() * GetWorldToEyeMatrix());
    return QPointF(device.x, device.y);
}
