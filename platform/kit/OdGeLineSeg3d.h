#pragma once

#include "TqExport.h"

#include "OdGeCurve3d.h"
#include "OdGeVector3d.h"

// The straight segment from startPoint to endPoint; its parameter runs from
// 0 at the start to 1 at the end.
class TQ_EXPORT OdGeLineSeg3d : public OdGeCurve3d
{
public:
    OdGeLineSeg3d() = default;
    OdGeLineSeg3d(const OdGePoint3d& start, const OdGePoint3d& end)
        : m_start(start)
        , m_end(end)
    {
    }

    OdGeLineSeg3d& set(const OdGePoint3d& start, const OdGePoint3d& end);
    OdGeVector3d direction() const { return m_end - m_start; }

    OdGe::EntityId type() const override { return OdGe::kLineSeg3d; }
    double startParam() const override { return 0.0; }
    double endParam() const override { return 1.0; }
    OdGePoint3d evalPoint(double param) const override;
    OdGeExtents3d boundingBox() const override;

private:
    OdGePoint3d m_start;
    OdGePoint3d m_end;
};
