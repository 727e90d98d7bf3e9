#pragma once

#include "TqOsnapPoint.h"

// A snap point made by hand: a point typed or picked that object-snap
// tracking may start from. It lies on no object (no subentity paths).
class CTqOsnapPointImpl : public CTqOsnapPoint
{
public:
    CTqOsnapPointImpl(OsnapMode mode, const OdGePoint3d& point) : m_mode(mode), m_point(point) {}

    const OdGePoint3d& GetPoint() const override { return m_point; }
    OsnapMode GetMode() const override { return m_mode; }

private:
    OsnapMode m_mode;
    OdGePoint3d m_point;
};
