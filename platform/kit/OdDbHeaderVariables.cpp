#include "OdDbHeaderVariables.h"

#include "OdDxfCode.h"
#include "OdError.h"

namespace OdDbHeader {

namespace {

bool isInteger(OdDxfCode::Type type)
{
    switch (type) {
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
    case OdDxfCode::Integer64:
        return true;
    default:
        return false;
    }
}

bool isReal(OdDxfCode::Type type)
{
    return type == OdDxfCode::Double || type == OdDxfCode::Angle;
}

bool isText(OdDxfCode::Type type)
{
    return type == OdDxfCode::Name || type == OdDxfCode::String || type == OdDxfCode::LayerName;
}

} // namespace

int find(const OdString& name)
{
    for (std::size_t i = 0; i < kCount; ++i) {
        if (name.iCompare(kVariables[i].name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

OdResBufPtr defaultValue(std::size_t index, OdDb::MeasurementValue measurement)
{
    if (index >= kCount)
        throw OdError(eInvalidIndex);
    const Variable& row = kVariables[index];
    const Value& value = measurement == OdDb::kMetric ? row.metric : row.imperial;
    OdResBufPtr pValue = OdResBuf::newRb(row.code);
    const OdDxfCode::Type type = OdDxfCode::_getType(row.code);
    if (isInteger(type))
        pValue->setInt64(static_cast<OdInt64>(value.x));
    else if (isReal(type))
        pValue->setDouble(value.x);
    else if (isText(type))
        pValue->setString(OdString(value.text));
    else
        pValue->setPoint3d(OdGePoint3d(value.x, value.y, value.z));
    return pValue;
}

OdResBufPtr convertValue(int code, const OdResBuf* pValue)
{
    if (!pValue)
        return OdResBufPtr();
    const OdDxfCode::Type to = OdDxfCode::_getType(code);
    const OdDxfCode::Type from = OdDxfCode::_getType(pValue->restype());
    OdResBufPtr pResult = OdResBuf::newRb(code);
    try {
        if (isInteger(to)) {
            if (!isInteger(from))
                return OdResBufPtr();
            pResult->setInt64(pValue->getInt64());     // refuses a value too wide
        } else if (isReal(to)) {
            if (isReal(from))
                pResult->setDouble(pValue->getDouble());
            else if (isInteger(from))
                pResult->setDouble(static_cast<double>(pValue->getInt64()));
            else
                return OdResBufPtr();
        } else if (to == OdDxfCode::Point) {
            if (from != OdDxfCode::Point)
                return OdResBufPtr();
            const OdGePoint3d point = pValue->getPoint3d();
            // Dropping a height would change the value silently.
            if (code == OdResBuf::kRtPoint2d && point.z != 0.0)
                return OdResBufPtr();
            pResult->setPoint3d(point);
        } else if (isText(to)) {
            if (!isText(from))
                return OdResBufPtr();
            pResult->setString(pValue->getString());
        } else if (to != OdDxfCode::Unknown && to == from) {
            pResult->copyFrom(pValue);
            pResult->setRestype(code);
        } else {
            return OdResBufPtr();
        }
    } catch (const OdError&) {
        return OdResBufPtr();
    }
    return pResult;
}

} // namespace OdDbHeader
