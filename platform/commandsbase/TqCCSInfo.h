#pragma once

#include <kit/TqExport.h>

#include <kernel/TqHistoryItem.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

// One coordinate system as the coordinate-system histories keep it: its
// origin and axes, and the named coordinate system (a UCS table record) it
// was taken from, when it was one.
class TQ_EXPORT CTqCCSInfo : public CTqHistoryItem
{
public:
    CTqCCSInfo();

    void Init(const OdDbObjectId& namedCCS, const OdGePoint3d& origin, const OdGeVector3d& xAxis,
              const OdGeVector3d& yAxis, int orthoCCS = 0);

    // The named coordinate system; null for an unnamed one.
    OdDbObjectId GetNamedCCS() const { return m_namedCCS; }
    // Which orthographic coordinate system this is (0: none).
    int GetOrthoCCS() const { return m_orthoCCS; }
    OdGePoint3d GetOrigin() const { return m_origin; }
    OdGeVector3d GetXAxis() const { return m_xAxis; }
    OdGeVector3d GetYAxis() const { return m_yAxis; }

    // An entry whose named coordinate system was erased would name an object
    // that is gone: it keeps its origin and axes as an unnamed one. False
    // when the entry had to be repaired so.
    bool Validate();

    bool operator==(const CTqCCSInfo& other) const;
    bool operator!=(const CTqCCSInfo& other) const { return !(*this == other); }

    std::unique_ptr<CTqHistoryItem> Clone() const override;

private:
    OdDbObjectId m_namedCCS;
    OdGePoint3d m_origin;
    OdGeVector3d m_xAxis;
    OdGeVector3d m_yAxis;
    int m_orthoCCS = 0;
};
