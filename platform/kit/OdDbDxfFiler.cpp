#include "OdDbDxfFiler.h"

#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdShortestReal.h"

#include <cmath>

OdDbDxfFiler::~OdDbDxfFiler() = default;

bool OdDbDxfFiler::atSubclassData(const OdString& name)
{
    if (atEOF())
        return false;
    if (nextItem() == 100 && rdString() == name)
        return true;
    pushBackItem();
    return false;
}

void odDxfExpectSubclass(OdDbDxfFiler* pFiler, const OdString& name)
{
    if (!pFiler->atSubclassData(name))
        throw OdError(eInvalidInput, OdString(L"the groups lack the subclass marker ") + name);
}

bool odDxfIsCommonEntityCode(int code)
{
    switch (code) {
    case 6:     // linetype
    case 8:     // layer
    case 48:    // linetype scale
    case 60:    // visibility
    case 62:    // colour
    case 370:   // lineweight
    case 380:   // plot style type
    case 390:   // plot style
    case 420:   // true colour
    case 430:   // colour name
    case 440:   // transparency
        return true;
    default:
        return false;
    }
}

void OdDbDxfFiler::wrRecordName(int code, const OdDbObjectId& recordId)
{
    wrString(code, OdDbSymbolTableRecord::nameOf(recordId));
}

namespace {
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// The number of significant digits of value's shortest text.
int shortestDigits(double value)
{
    if (value == 0.0)
        return 1;
    std::uint64_t digits = OdShortestReal::decimal(std::fabs(value)).digits;
    int count = 0;
    for (; digits != 0; digits /= 10)
        ++count;
    return count;
}
} // namespace

double OdDbDxfFiler::radiansFromFileDegrees(double degrees)
{
    return degrees * kRadiansPerDegree;
}

double OdDbDxfFiler::fileDegreesFromRadians(double radians)
{
    const double nearest = radians * kDegreesPerRadian;
    if (!std::isfinite(nearest))
        return nearest;
    // Whole degrees, the most common, have no shorter neighbour (below a
    // million, where the neighbours are not whole).
    if (nearest == std::trunc(nearest) && std::fabs(nearest) < 1e6 && radiansFromFileDegrees(nearest) == radians)
        return nearest;
    // The degrees that read back as radians lie within a step or two of
    // the product (two of them where a step of degrees is smaller than one
    // of radians); of those, the one with the fewest digits, the nearest
    // on a tie.
    double best = nearest;
    int bestDigits = radiansFromFileDegrees(nearest) == radians ? shortestDigits(nearest) : 99;
    double below = nearest;
    double above = nearest;
    for (int step = 0; step < 3; ++step) {
        below = std::nextafter(below, -HUGE_VAL);
        above = std::nextafter(above, HUGE_VAL);
        for (const double candidate : {below, above}) {
            if (radiansFromFileDegrees(candidate) != radians)
                continue;
            const int digits = shortestDigits(candidate);
            if (digits < bestDigits) {
                best = candidate;
                bestDigits = digits;
            }
        }
    }
    return best;
}
