#pragma once

#include <kit/OdDxfCode.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdResBuf.h>

// Small reads and makes of the answers that input requests classify: the
// value requests turn typed text into answers of the kind they judge.
namespace TqInputAnswer
{

inline bool IsType(const OdResBufPtr& pAnswer, int type)
{
    return !pAnswer.isNull() && pAnswer->restype() == type;
}

// 5000 (no value) for a missing answer.
inline int TypeOf(const OdResBufPtr& pAnswer)
{
    return pAnswer.isNull() ? OdResBuf::kRtNone : pAnswer->restype();
}

inline OdDxfCode::Type ClassOf(const OdResBufPtr& pAnswer)
{
    return OdDxfCode::_getType(TypeOf(pAnswer));
}

// type: a real kind (5001 real, 5004 angle).
inline OdResBufPtr Real(int type, double value)
{
    OdResBufPtr pAnswer = OdResBuf::newRb(type);
    pAnswer->setDouble(value);
    return pAnswer;
}

inline OdResBufPtr Point(const OdGePoint3d& point)
{
    OdResBufPtr pAnswer = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pAnswer->setPoint3d(point);
    return pAnswer;
}

// A sent number of any kind (real, angle, 16 or 32 bits) as a real.
inline double Number(const OdResBufPtr& pAnswer)
{
    const OdDxfCode::Type kind = ClassOf(pAnswer);
    if (kind == OdDxfCode::Double || kind == OdDxfCode::Angle)
        return pAnswer->getDouble();
    return static_cast<double>(pAnswer->getInt32());
}

} // namespace TqInputAnswer
