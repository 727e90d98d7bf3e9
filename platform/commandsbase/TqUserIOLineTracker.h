#pragma once

#include <kit/TqExport.h>

#include "TqUserIOTracker.h"

// The rubber band of an input request: a line from the base point to the
// cursor, dashed on request. The flag is the command's, kept for it.
class TQ_EXPORT CTqUserIOLineTracker : public CTqUserIOTracker
{
public:
    CTqUserIOLineTracker(CTqEdInputTracker* pUserTracker, const OdGePoint3d& base, bool bDashed,
                         bool bFlag);

    const OdGePoint3d& GetBasePoint() const { return m_base; }
    bool IsDashed() const { return m_bDashed; }
    bool GetFlag() const { return m_bFlag; }
    // Where the line ends now: the last point tracked, the base point
    // before the first.
    const OdGePoint3d& GetEndPoint() const { return m_end; }
    void Track(const OdGePoint3d& point) override;
    void Paint(QPainter& painter, const OdGeMatrix3d& worldToDevice) const override;

private:
    OdGePoint3d m_base;
    OdGePoint3d m_end;
    bool m_bDashed;
    bool m_bFlag;
};
