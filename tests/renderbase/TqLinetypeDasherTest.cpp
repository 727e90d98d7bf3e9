#include <renderbase/TqLinetypeDasher.h>

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// The pieces' x ranges, as "a-b" each.
std::string Ranges(const QVector<QLineF>& lines)
{
    std::string text;
    for (const QLineF& line : lines) {
        if (!text.empty())
            text += " ";
        text += std::to_string(static_cast<int>(std::lround(line.x1()))) + "-"
                + std::to_string(static_cast<int>(std::lround(line.x2())));
    }
    return text;
}

} // namespace

// Dashes and gaps follow the pattern from the stroke's start, also for a
// piece that starts part way along it; a dot is a short piece whatever the
// scale; a pattern without gaps cuts nothing.
TEST(TqLinetypeDasherTest, CutsAPieceByThePattern)
{
    struct Row
    {
        const char* what;
        std::vector<double> pattern;
        double from;
        double to;
        double distance;
        double scale;
        std::string expected;
    };
    const Row rows[] = {
        {"from the start", {10, -5}, 0, 40, 0, 1, "0-10 15-25 30-40"},
        {"a piece starting in a gap", {10, -5}, 0, 30, 12, 1, "3-13 18-28"},
        {"a piece starting in a dash", {10, -5}, 100, 120, 4, 1, "100-106 111-120"},
        {"dots", {0, -5}, 0, 12, 0, 1, "0-1 5-6 10-11"},
        {"dash, dot", {6, -2, 0, -2}, 0, 20, 0, 1, "0-6 8-9 10-16 18-19"},
        {"no gaps", {5, 3}, 0, 20, 7, 1, "0-20"},
        {"continuous", {}, 0, 20, 0, 1, "0-20"},
        {"scaled up, starting in a gap", {1, -0.5}, 0, 30, 12, 10, "3-13 18-28"},
        {"scaled down, dots keep their length", {0, -50}, 0, 12, 0, 0.1, "0-1 5-6 10-11"},
        {"scaled to nothing: continuous", {10, -5}, 0, 20, 0, 0, "0-20"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QVector<QLineF> lines;
        CTqLinetypeDasher(row.pattern)
            .Dash(QPointF(row.from, 0), QPointF(row.to, 0), row.distance, row.scale, 1.0, lines);
        EXPECT_EQ(Ranges(lines), row.expected);
    }
    EXPECT_DOUBLE_EQ(CTqLinetypeDasher({10, -5}).Scaled(2).PatternLength(), 30.0);
}
