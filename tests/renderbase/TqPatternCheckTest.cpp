#include <renderbase/TqPatternCheck.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

OdDbHatch::PatternLine family(double angle, double offsetX, double offsetY)
{
    OdDbHatch::PatternLine line;
    line.angle = angle;
    line.offset = OdGePoint2d(offsetX, offsetY);
    return line;
}

// The spacing is the offset's part across the lines, times the scale.
TEST(PatternCheck, EveryFamilyMustKeepItsLinesApartAtTheScale)
{
    const double quarter = std::acos(0.0);
    const struct
    {
        const char* name;
        std::vector<OdDbHatch::PatternLine> lines;
        double scale;
        bool passes;
    } rows[] = {
        {"no lines", {}, 1.0, true},
        {"spacing 1 at scale 1", {family(0, 0, 1)}, 1.0, true},
        {"exactly the minimum", {family(0, 0, 1)}, kMinPatternLineSpacing, true},
        {"below the minimum", {family(0, 0, 1)}, kMinPatternLineSpacing * 0.99, false},
        {"the shift along the lines does not count", {family(0, 100, 0.1)}, 1.0, false},
        {"turned lines measure across", {family(quarter, 1, 0)}, 1.0, true},
        {"turned lines, offset along them", {family(quarter, 0, 1)}, 1.0, false},
        {"negative offsets", {family(0, 0, -1)}, 1.0, true},
        {"one fine family fails all", {family(0, 0, 1), family(quarter, 0.01, 0)}, 1.0, false},
        {"a zero scale", {family(0, 0, 1)}, 0.0, false},
        {"a mirrored scale", {family(0, 0, 1)}, -1.0, true},
        {"no number", {family(0, 0, std::nan(""))}, 1.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckPatternImpl(row.lines, row.scale), row.passes);
    }
}

} // namespace
