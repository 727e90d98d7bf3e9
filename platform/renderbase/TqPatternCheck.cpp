#include "TqPatternCheck.h"

#include <cmath>

bool CheckPatternImpl(const std::vector<OdDbHatch::PatternLine>& lines, double scale)
{
    for (const OdDbHatch::PatternLine& line : lines) {
        // The offset across the lines: its part normal to their direction.
        const double across =
            -std::sin(line.angle) * line.offset.x + std::cos(line.angle) * line.offset.y;
        const double spacing = std::fabs(across * scale);
        if (!(spacing >= kMinPatternLineSpacing))
            return false;
    }
    return true;
}
