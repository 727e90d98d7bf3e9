#include "TqTracker.h"

CTqTracker::CTqTracker(const QString& name) : m_name(name) {}

CTqTracker::~CTqTracker() = default;

QString CTqTracker::GetName() const
{
    return m_name;
}

bool CTqTracker::IsEager() const
{
    return false;
}

void CTqTracker::OnMainSelectionSetChanged() {}

bool CTqTracker::TrackEvent(QEvent* /*pEvent*/)
{
    return false;
}

void CTqTracker::SetValue(const OdGePoint3d& /*point*/) {}

void CTqTracker::Paint(QPainter& /*painter*/, const OdGeMatrix3d& /*worldToDevice*/) const {}
