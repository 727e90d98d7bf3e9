// Outlines of the entities of a drawing made by another writer (ezdxf):
// where each kind of entity is drawn, in drawing units.

#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"
#include "support/TqTestKitSession.h"

#include <renderbase/TqEntityOutline.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Outline = CTqEntityOutline;

constexpr double kTol = 1e-6;
// Curves are broken into chords: their extents may fall short by the error.
constexpr double kChordTol = 2 * Outline::kDefaultChordError;

std::string Text(const OdGeExtents2d& extents)
{
    std::ostringstream out;
    out << '(' << extents.minPoint().x << ", " << extents.minPoint().y << ")-("
        << extents.maxPoint().x << ", " << extents.maxPoint().y << ')';
    return out.str();
}

std::string Text(const OdGePoint2d& point)
{
    std::ostringstream out;
    out << '(' << point.x << ", " << point.y << ')';
    return out.str();
}

std::string Text(const OdGeVector2d& vector)
{
    return Text(OdGePoint2d(vector.x, vector.y));
}

bool Near(const OdGePoint2d& a, const OdGePoint2d& b, double tol = kTol)
{
    return a.distanceTo(b) <= tol;
}

bool Near(const OdGeVector2d& a, const OdGeVector2d& b, double tol = kTol)
{
    return (a - b).length() <= tol;
}

struct Counts
{
    std::size_t polylines = 0;
    std::size_t filled = 0;
    std::size_t closed = 0;
    std::size_t ownDashes = 0;
    std::size_t areas = 0;
    std::size_t loops = 0;
    std::size_t texts = 0;
};

Counts CountsOf(const Outline& outline)
{
    Counts counts;
    for (const Outline::Leaf& leaf : outline.Leaves()) {
        for (const Outline::Polyline& polyline : leaf.polylines) {
            ++counts.polylines;
            counts.filled += polyline.bFilled ? 1 : 0;
            counts.closed += polyline.bClosed ? 1 : 0;
            counts.ownDashes += polyline.bOwnDashes ? 1 : 0;
        }
        counts.areas += leaf.areas.size();
        for (const Outline::Area& area : leaf.areas)
            counts.loops += area.loops.size();
        counts.texts += leaf.texts.size();
    }
    return counts;
}

std::vector<Outline::TextRun> TextsOf(const Outline& outline)
{
    std::vector<Outline::TextRun> texts;
    for (const Outline::Leaf& leaf : outline.Leaves())
        texts.insert(texts.end(), leaf.texts.begin(), leaf.texts.end());
    return texts;
}

std::vector<Outline::Polyline> PolylinesOf(const Outline& outline)
{
    std::vector<Outline::Polyline> polylines;
    for (const Outline::Leaf& leaf : outline.Leaves())
        polylines.insert(polylines.end(), leaf.polylines.begin(), leaf.polylines.end());
    return polylines;
}

// The drawing tests/renderbase/make_outline_fixtures.py makes, read by the
// kit: every entity of model space on a layer named after it.
class OutlineDxf : public ::testing::Test
{
protected:
    // The file is made once for all the tests (the script takes longer than
    // all of them); each test reads it afresh, so none sees another's work.
    static void SetUpTestSuite()
    {
        s_pDir = std::make_unique<TestFolder>();
        s_output.clear();
        s_bMade = s_pDir->isValid()
                  && TqRunPython({QStringLiteral(TQ_TEST_SOURCE_DIR
                                                 "/tests/renderbase/make_outline_fixtures.py"),
                                  s_pDir->path()},
                                 &s_output)
                         == 0;
    }

    static void TearDownTestSuite() { s_pDir.reset(); }

    void SetUp() override
    {
        m_kit.Start(&m_services);
        ASSERT_TRUE(s_bMade) << "python3-ezdxf makes the fixtures: " << s_output.toStdString();
        m_pDb = m_host.readFile(OdString(s_pDir->filePath(QStringLiteral("outline.dxf"))));
        ASSERT_FALSE(m_pDb.isNull());
    }

    void TearDown() override
    {
        m_pDb.release();
        m_kit.Stop();
    }

    // The entity of model space on the layer.
    OdDbObjectId Id(const char* layer) const
    {
        const OdDbBlockTableRecordPtr pSpace =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step()) {
            const OdSmartPtr<OdDbEntity> pEntity = pIt->entity();
            if (pEntity && pEntity->layer() == OdString::fromUtf8(layer))
                return pEntity->objectId();
        }
        ADD_FAILURE() << "no entity on layer " << layer;
        return OdDbObjectId();
    }

    Outline OutlineOf(const char* layer) const { return Outline::FromId(Id(layer)); }

    struct ExtentsRow
    {
        const char* layer;
        OdGeExtents2d expected;
        double tol;
    };

    void ExpectExtents(const ExtentsRow& row) const
    {
        SCOPED_TRACE(row.layer);
        const Outline outline = OutlineOf(row.layer);
        EXPECT_FALSE(outline.IsEmpty());
        const OdGeExtents2d extents = outline.Extents();
        EXPECT_TRUE(extents.isEqualTo(row.expected, OdGeTol(row.tol, row.tol)))
            << "is " << Text(extents) << ", expected " << Text(row.expected);
    }

    struct TextRow
    {
        const char* layer;
        const wchar_t* text;
        OdGePoint2d origin;
        OdGeVector2d advance;
        OdGeVector2d up;
    };

    void ExpectText(const TextRow& row) const
    {
        SCOPED_TRACE(row.layer);
        const Outline outline = OutlineOf(row.layer);
        const std::vector<Outline::TextRun> texts = TextsOf(outline);
        ASSERT_EQ(texts.size(), 1u);
        const Outline::TextRun& run = texts.front();
        EXPECT_EQ(run.text, OdString(row.text));
        EXPECT_TRUE(Near(run.origin, row.origin)) << "origin " << Text(run.origin);
        EXPECT_TRUE(Near(run.advance, row.advance)) << "advance " << Text(run.advance);
        EXPECT_TRUE(Near(run.up, row.up)) << "up " << Text(run.up);
        // The box a pick finds the text by spans the run, below the base
        // line by the descent.
        const std::vector<Outline::Polyline> polylines = PolylinesOf(outline);
        ASSERT_EQ(polylines.size(), 1u);
        EXPECT_TRUE(polylines[0].bFilled && polylines[0].bTextBox && polylines[0].bClosed);
        ASSERT_EQ(polylines[0].points.size(), 4u);
        EXPECT_TRUE(Near(polylines[0].points[2], run.origin + run.advance + run.up))
            << Text(polylines[0].points[2]);
        EXPECT_TRUE(Near(polylines[0].points[3], run.origin + run.up));
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;

    static inline std::unique_ptr<TestFolder> s_pDir;
    static inline QString s_output;
    static inline bool s_bMade = false;
};

const double kThird = 1.0 / 3.0;
const double kLineSpacing = 5.0 / 3.0;

} // namespace

TEST_F(OutlineDxf, SingleLineTextsStandAtTheirAlignment)
{
    // "AB" 2 high is 3.2 wide by the kit's estimate, with a descent of 2/3.
    const TextRow rows[] = {
        {"text_left", L"AB", {0, 0}, {3.2, 0}, {0, 2}},
        {"text_center", L"AB", {8.4, 2 * kThird}, {3.2, 0}, {0, 2}},
        {"text_center_base", L"AB", {8.4, 0}, {3.2, 0}, {0, 2}},
        {"text_top_right", L"AB", {6.8, -2}, {3.2, 0}, {0, 2}},
        {"text_middle", L"AB", {8.4, -1}, {3.2, 0}, {0, 2}},
        {"text_aligned", L"AB", {0, 0}, {6.4, 0}, {0, 4}},
        {"text_fit", L"AB", {0, 0}, {6.4, 0}, {0, 2}},
        {"text_wide", L"AB", {0, 0}, {6.4, 0}, {0, 2}},
        {"text_backward", L"AB", {0, 0}, {-3.2, 0}, {0, 2}},
        {"text_upside_down", L"AB", {0, 0}, {3.2, 0}, {0, -2}},
        {"text_ocs", L"AB", {-1, 0}, {-3.2, 0}, {0, 2}},
        {"text_codes", L"\u00b0\u00b1\u2300%1", {0, 0}, {4.0, 0}, {0, 1}},
        {"attdef_alone", L"TAG", {0, 0}, {2.4, 0}, {0, 1}},
    };
    for (const TextRow& row : rows)
        ExpectText(row);
}

TEST_F(OutlineDxf, MultiLineTextsBreakWrapAndLoseTheirCodes)
{
    struct Run { const wchar_t* text; OdGePoint2d origin; OdGeVector2d advance; OdGeVector2d up; };
    struct Row { const char* layer; std::vector<Run> runs; };
    const Row rows[] = {
        // Top left, wrapped at 10: "aaa bbb ccc" is 8.8 wide, "ddd" goes on.
        {"mtext_wrap", {{L"aaa bbb ccc", {0, -1}, {8.8, 0}, {0, 1}},
                        {L"ddd", {0, -1 - kLineSpacing}, {2.4, 0}, {0, 1}}}},
        // Bottom left: the last base line on the insertion point.
        {"mtext_codes", {{L"A B\\C{}1/2\u00b0", {0, kLineSpacing}, {8.8, 0}, {0, 1}},
                         {L"next", {0, 0}, {3.2, 0}, {0, 1}}}},
        // Top right, lines twice as far apart, each flush right.
        {"mtext_right", {{L"AB", {8.4, -1}, {1.6, 0}, {0, 1}},
                         {L"ABCD", {6.8, -1 - 2 * kLineSpacing}, {3.2, 0}, {0, 1}}}},
        {"mtext_direction", {{L"AB", {0, 0}, {0, 1.6}, {-1, 0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        const Outline outline = OutlineOf(row.layer);
        const std::vector<Outline::TextRun> texts = TextsOf(outline);
        ASSERT_EQ(texts.size(), row.runs.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i].text, OdString(row.runs[i].text));
            EXPECT_TRUE(Near(texts[i].origin, row.runs[i].origin)) << Text(texts[i].origin);
            EXPECT_TRUE(Near(texts[i].advance, row.runs[i].advance)) << Text(texts[i].advance);
            EXPECT_TRUE(Near(texts[i].up, row.runs[i].up)) << Text(texts[i].up);
        }
        const Counts counts = CountsOf(outline);
        EXPECT_EQ(counts.polylines, 1u);
        EXPECT_EQ(counts.filled, 1u) << "the box";
        // The box holds every run.
        OdGeExtents2d box;
        const std::vector<Outline::Polyline> polylines = PolylinesOf(outline);
        for (const OdGePoint2d& point : polylines[0].points)
            box.addPoint(point);
        for (const Outline::TextRun& run : texts) {
            EXPECT_TRUE(box.contains(run.origin, OdGeTol(kTol, kTol)));
            EXPECT_TRUE(box.contains(run.origin + run.advance + run.up, OdGeTol(kTol, kTol)));
        }
    }
}

TEST_F(OutlineDxf, PolylinesWithWidthsBulgesAndPlanes)
{
    struct Row { const char* layer; OdGeExtents2d extents; std::size_t polylines; std::size_t filled; };
    const Row rows[] = {
        {"lw_width", {{0, -1}, {10, 1}}, 1, 1},
        {"lw_taper", {{0, -1}, {10, 1}}, 1, 1},
        // A half circle below the chord, 1 wide: radius 4.5 to 5.5.
        {"lw_band", {{-0.5, -5.5}, {10.5, 0}}, 1, 1},
        // A thin segment, then one 2 wide.
        {"lw_mixed", {{0, 0}, {11, 10}}, 2, 1},
        // Two segments 2 wide and the outer corner between them filled.
        {"lw_corner", {{0, -1}, {11, 10}}, 3, 3},
        {"lw_closed_wide", {{-1, -1}, {11, 11}}, 8, 8},
        {"lw_ocs", {{-3, 1}, {-1, 1}}, 1, 0},
        {"lw_bulge_ocs", {{-10, -5}, {0, 0}}, 1, 0},
        {"pl2d_bulge", {{0, -5}, {10, 0}}, 1, 0},
        {"pl2d_width", {{0, -0.5}, {10, 0.5}}, 1, 1},
        // The fitted vertices, not the frame up to (5, 10).
        {"pl2d_spline", {{0, 0}, {10, 5}}, 1, 0},
        {"pl3d", {{0, 0}, {10, 10}}, 1, 0},
        // A square and a triangle with one edge hidden.
        {"polyface", {{0, 0}, {20, 10}}, 3, 0},
        // Two rows of three and three columns of two.
        {"polymesh", {{0, 0}, {10, 10}}, 5, 0},
    };
    for (const Row& row : rows) {
        ExpectExtents({row.layer, row.extents, kChordTol});
        SCOPED_TRACE(row.layer);
        const Counts counts = CountsOf(OutlineOf(row.layer));
        EXPECT_EQ(counts.polylines, row.polylines);
        EXPECT_EQ(counts.filled, row.filled);
        EXPECT_EQ(counts.areas, 0u);
    }

    // Start width 2 tapering to nothing.
    const std::vector<Outline::Polyline> taper = PolylinesOf(OutlineOf("lw_taper"));
    ASSERT_EQ(taper.size(), 1u);
    EXPECT_EQ(taper[0].points, (std::vector<OdGePoint2d>{{0, 1}, {10, 0}, {10, 0}, {0, -1}}));
    // The corner reaches out to where the outer edges meet.
    const std::vector<Outline::Polyline> corner = PolylinesOf(OutlineOf("lw_corner"));
    ASSERT_EQ(corner.size(), 3u);
    EXPECT_TRUE(std::any_of(corner.begin(), corner.end(), [](const Outline::Polyline& polyline) {
        return polyline.points == std::vector<OdGePoint2d>{{10, 0}, {10, -1}, {11, -1}, {11, 0}};
    }));
    const std::vector<Outline::Polyline> closed = PolylinesOf(OutlineOf("pl3d"));
    EXPECT_TRUE(closed[0].bClosed);
    EXPECT_EQ(closed[0].points.size(), 3u);
}

TEST_F(OutlineDxf, CurvesStayOnTheirShape)
{
    const ExtentsRow rows[] = {
        // A cubic Bezier over (0,0) (0,10) (10,10) (10,0): 7.5 high.
        {"spline", {{0, 0}, {10, 7.5}}, kChordTol},
        {"spline_closed", {{0, 0}, {10, 10}}, 5.0},
        {"ellipse", {{-10, -5}, {10, 5}}, kChordTol},
        {"circle_ocs", {{-7, -2}, {-3, 2}}, kChordTol},
    };
    for (const ExtentsRow& row : rows)
        ExpectExtents(row);

    // The rational quarter circle: every point on the unit circle.
    const std::vector<Outline::Polyline> quarter = PolylinesOf(OutlineOf("spline_rational"));
    ASSERT_EQ(quarter.size(), 1u);
    ASSERT_GE(quarter[0].points.size(), 4u);
    for (const OdGePoint2d& point : quarter[0].points)
        EXPECT_NEAR(point.asVector().length(), 1.0, 1e-9) << Text(point);
    EXPECT_TRUE(Near(quarter[0].points.front(), {1, 0}));
    EXPECT_TRUE(Near(quarter[0].points.back(), {0, 1}));
    for (std::size_t i = 0; i + 1 < quarter[0].points.size(); ++i) {
        const OdGePoint2d middle = quarter[0].points[i] + (quarter[0].points[i + 1] - quarter[0].points[i]) / 2;
        EXPECT_LE(1.0 - middle.asVector().length(), Outline::kDefaultChordError);
    }

    // Through its fit points, smoothly.
    const std::vector<Outline::Polyline> fitted = PolylinesOf(OutlineOf("spline_fit"));
    ASSERT_EQ(fitted.size(), 1u);
    for (const OdGePoint2d& fit : {OdGePoint2d(0, 0), OdGePoint2d(5, 5), OdGePoint2d(10, 0)}) {
        EXPECT_TRUE(std::any_of(fitted[0].points.begin(), fitted[0].points.end(),
                                [&](const OdGePoint2d& point) { return Near(point, fit); }))
            << Text(fit);
    }
    EXPECT_GT(fitted[0].points.size(), 8u);

    EXPECT_TRUE(PolylinesOf(OutlineOf("spline_closed"))[0].bClosed);
}

TEST_F(OutlineDxf, HatchesFillTheirLoopsOrDrawTheirPattern)
{
    struct Row { const char* layer; OdGeExtents2d extents; std::size_t loops; };
    const Row rows[] = {
        {"hatch_solid", {{0, 0}, {10, 10}}, 2},
        {"hatch_edges", {{0, 0}, {15, 10}}, 1},
        {"hatch_clockwise", {{0, -5}, {10, 0}}, 1},
        // Half an ellipse above, a spline dipping to -3.75 below.
        {"hatch_ellipse_spline", {{-10, -3.75}, {10, 5}}, 1},
        {"hatch_ocs", {{-2, 0}, {-1, 1}}, 1},
        // A square with an island holding another: every loop, by the
        // even-odd rule; the outer style leaves the innermost out, the
        // ignoring style every island.
        {"hatch_normal", {{0, 0}, {10, 10}}, 3},
        {"hatch_outer", {{0, 0}, {10, 10}}, 2},
        {"hatch_ignore", {{0, 0}, {10, 10}}, 1},
        // Lines far closer than the chord error fill instead.
        {"hatch_dense", {{0, 0}, {10, 10}}, 1},
        {"hatch_gradient", {{0, 0}, {10, 10}}, 1},
    };
    for (const Row& row : rows) {
        ExpectExtents({row.layer, row.extents, kChordTol});
        SCOPED_TRACE(row.layer);
        const Counts counts = CountsOf(OutlineOf(row.layer));
        EXPECT_EQ(counts.areas, 1u);
        EXPECT_EQ(counts.loops, row.loops);
        EXPECT_EQ(counts.polylines, 0u);
    }

    // ANSI31: lines at 45 degrees, 3.175 apart, inside the square.
    const std::vector<Outline::Polyline> pattern = PolylinesOf(OutlineOf("hatch_pattern"));
    EXPECT_GE(pattern.size(), 4u);
    EXPECT_LE(pattern.size(), 7u);
    for (const Outline::Polyline& line : pattern) {
        EXPECT_TRUE(line.bOwnDashes);
        ASSERT_EQ(line.points.size(), 2u);
        const OdGeVector2d along = line.points[1] - line.points[0];
        EXPECT_NEAR(std::fabs(along.x), std::fabs(along.y), 1e-9);
        for (const OdGePoint2d& point : line.points)
            EXPECT_TRUE(OdGeExtents2d({0, 0}, {10, 10}).contains(point, OdGeTol(kTol, kTol)))
                << Text(point);
    }

    // Lines 1 apart with dashes 2 on, 1 off from x = 0, inside 0..9: three
    // dashes on each of the nine lines.
    const std::vector<Outline::Polyline> dashed = PolylinesOf(OutlineOf("hatch_dashed"));
    ASSERT_EQ(dashed.size(), 27u);
    for (const Outline::Polyline& dash : dashed) {
        ASSERT_EQ(dash.points.size(), 2u);
        EXPECT_NEAR(dash.points[0].distanceTo(dash.points[1]), 2.0, kTol);
        EXPECT_NEAR(std::fmod(std::min(dash.points[0].x, dash.points[1].x), 3.0), 0.0, kTol);
        EXPECT_NEAR(dash.points[0].y, std::round(dash.points[0].y), kTol);
    }

    // Vertical lines 1 apart; the island cuts the three through it in two.
    const std::vector<Outline::Polyline> island = PolylinesOf(OutlineOf("hatch_island"));
    EXPECT_EQ(island.size(), 12u);
    for (const Outline::Polyline& line : island) {
        for (const OdGePoint2d& point : line.points) {
            const bool bInIsland = point.x > 3.5 && point.x < 6.5 && point.y > 3 + kTol && point.y < 7 - kTol;
            EXPECT_FALSE(bInIsland) << Text(point);
        }
    }
}

TEST_F(OutlineDxf, SolidsTracesFacesAndMeshes)
{
    struct Row
    {
        const char* layer;
        std::vector<OdGePoint2d> points;   // of the first polyline
        std::size_t polylines;
        bool bFilled;
    };
    const Row rows[] = {
        // Corners 1, 2, 4, 3: the file gives them crossed.
        {"solid", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, 1, true},
        {"solid_triangle", {{0, 0}, {10, 0}, {5, 5}}, 1, true},
        {"solid_ocs", {{0, 0}, {-2, 0}, {-2, 1}, {0, 1}}, 1, true},
        {"trace", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, 1, true},
        // Edge 2 hidden: the other three apart.
        {"face", {{0, 0}, {10, 0}}, 3, false},
        {"mesh", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        const std::vector<Outline::Polyline> polylines = PolylinesOf(OutlineOf(row.layer));
        ASSERT_EQ(polylines.size(), row.polylines);
        EXPECT_EQ(polylines[0].points, row.points);
        EXPECT_EQ(polylines[0].bFilled, row.bFilled);
    }
    const std::vector<Outline::Polyline> face = PolylinesOf(OutlineOf("face"));
    EXPECT_EQ(face[1].points, (std::vector<OdGePoint2d>{{10, 10}, {0, 10}}));
    EXPECT_EQ(face[2].points, (std::vector<OdGePoint2d>{{0, 10}, {0, 0}}));
}

TEST_F(OutlineDxf, LeadersAndDimensions)
{
    // The arrowhead: DIMASZ 0.5 times DIMSCALE 2 long, a third of that wide.
    const std::vector<Outline::Polyline> leader = PolylinesOf(OutlineOf("leader"));
    ASSERT_EQ(leader.size(), 2u);
    EXPECT_EQ(leader[0].points, (std::vector<OdGePoint2d>{{0, 0}, {10, 0}, {10, 5}}));
    EXPECT_TRUE(leader[1].bFilled);
    ASSERT_EQ(leader[1].points.size(), 3u);
    EXPECT_TRUE(Near(leader[1].points[0], {0, 0}));
    EXPECT_TRUE(Near(leader[1].points[1], {1, -kThird / 2}) || Near(leader[1].points[1], {1, kThird / 2}))
        << Text(leader[1].points[1]);

    const std::vector<Outline::Polyline> splined = PolylinesOf(OutlineOf("leader_splined"));
    ASSERT_EQ(splined.size(), 1u) << "no arrowhead";
    EXPECT_GT(splined[0].points.size(), 4u);
    for (const OdGePoint2d& vertex : {OdGePoint2d(0, 0), OdGePoint2d(5, 5), OdGePoint2d(10, 0), OdGePoint2d(15, 5)})
        EXPECT_TRUE(std::any_of(splined[0].points.begin(), splined[0].points.end(),
                                [&](const OdGePoint2d& point) { return Near(point, vertex); }))
            << Text(vertex);

    // The dimension's block, each entity a leaf under the dimension (its
    // arrowheads are references of blocks of their own).
    const OdDbObjectId dimensionId = Id("dimension");
    const Outline dimension = Outline::FromId(dimensionId);
    ASSERT_GT(dimension.Leaves().size(), 3u);
    for (const Outline::Leaf& leaf : dimension.Leaves()) {
        ASSERT_GE(leaf.path.size(), 2u);
        EXPECT_EQ(leaf.path.front(), dimensionId);
    }
    const std::vector<Outline::TextRun> texts = TextsOf(dimension);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Outline::TextRun& run) {
        return std::wstring(run.text.c_str()).find(L"10") != std::wstring::npos;
    }));
    const OdGeExtents2d extents = dimension.Extents();
    EXPECT_LE(extents.minPoint().x, 0 + kTol);
    EXPECT_GE(extents.maxPoint().x, 10 - kTol);
    EXPECT_GE(extents.maxPoint().y, 5 - kTol);
}

TEST_F(OutlineDxf, BlockReferencesPlaceTheirBlocks)
{
    // Block B holds a line (0,0)-(1,0); OUTER holds B at (1,1) scaled 2.
    struct Row { const char* layer; std::vector<std::vector<OdGePoint2d>> lines; std::size_t depth; };
    const Row rows[] = {
        {"ins_scaled", {{{10, 10}, {12, 10}}}, 2},
        {"ins_mirrored", {{{10, 10}, {8, 10}}}, 2},
        {"ins_nested", {{{23, 3}, {29, 3}}}, 3},
        // The insertion point lies in the plane of the extrusion, x mirrored.
        {"ins_ocs", {{{-5, 0}, {-6, 0}}}, 2},
        {"ins_array", {{{0, 0}, {1, 0}}, {{5, 0}, {6, 0}}, {{0, 4}, {1, 4}}, {{5, 4}, {6, 4}}}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        const OdDbObjectId id = Id(row.layer);
        const Outline outline = Outline::FromId(id);
        ASSERT_EQ(outline.Leaves().size(), row.lines.size());
        for (std::size_t i = 0; i < row.lines.size(); ++i) {
            const Outline::Leaf& leaf = outline.Leaves()[i];
            EXPECT_EQ(leaf.path.size(), row.depth);
            EXPECT_EQ(leaf.path.front(), id);
            ASSERT_EQ(leaf.polylines.size(), 1u);
            const std::vector<OdGePoint2d>& points = leaf.polylines[0].points;
            ASSERT_EQ(points.size(), 2u);
            EXPECT_TRUE(Near(points[0], row.lines[i][0]) && Near(points[1], row.lines[i][1]))
                << Text(points[0]) << "-" << Text(points[1]);
        }
    }

    // The reference's attributes are drawn, not the block's definitions of
    // them; a constant one has no attribute and shows its value.
    std::vector<std::wstring> shown;
    for (const Outline::TextRun& run : TextsOf(OutlineOf("ins_attributes")))
        shown.emplace_back(run.text.c_str());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"fixed", L"given"}));
}

TEST_F(OutlineDxf, ABlocksBasePointLandsOnTheInsertionPoint)
{
    // BASED has its base point at (1,1) and holds a line (1,1)-(2,1).
    const std::vector<Outline::Polyline> lines = PolylinesOf(OutlineOf("ins_based"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<OdGePoint2d>{{0, 0}, {1, 0}}));
}

TEST_F(OutlineDxf, AnglesFromTheFileTurnWhatTheyDraw)
{
    ExpectText({"text_rotated", L"AB", {0, 0}, {0, 3.2}, {-2, 0}});
    // Slanted 45 degrees: the top of the letters leans ahead by their height.
    ExpectText({"text_oblique", L"AB", {0, 0}, {3.2, 0}, {2, 2}});

    const std::vector<Outline::TextRun> rotated = TextsOf(OutlineOf("mtext_rotated"));
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_TRUE(Near(rotated[0].advance, {0, 1.6})) << Text(rotated[0].advance);

    // An arc about (5,0) of radius 2 from 0 to 90 degrees, seen from below.
    ExpectExtents({"arc_ocs", {{-7, 0}, {-5, 2}}, kChordTol});

    struct Row { const char* layer; OdGePoint2d start; OdGePoint2d end; };
    const Row rows[] = {
        {"ins_rotated", {10, 0}, {10, 1}},
        // OUTER mirrored in x, then turned 90 degrees.
        {"ins_nested_rotated", {-1, -1}, {-1, -3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        const std::vector<Outline::Polyline> lines = PolylinesOf(OutlineOf(row.layer));
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].points.size(), 2u);
        EXPECT_TRUE(Near(lines[0].points[0], row.start)) << Text(lines[0].points[0]);
        EXPECT_TRUE(Near(lines[0].points[1], row.end)) << Text(lines[0].points[1]);
    }
}

TEST_F(OutlineDxf, ConstructionLinesAndRaysReachFarAway)
{
    // The view clips them to the screen: 1e8 drawing units is beyond any
    // drawing, in the x-line's direction and against it; a ray one way.
    struct Row { const char* layer; OdGePoint2d start; OdGePoint2d end; };
    const double far = 1e8;
    const Row rows[] = {
        {"xline", {1 - far * 0.6, 2 - far * 0.8}, {1 + far * 0.6, 2 + far * 0.8}},
        {"ray", {1, 2}, {1, 2 - far}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        const std::vector<Outline::Polyline> lines = PolylinesOf(OutlineOf(row.layer));
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].points.size(), 2u);
        EXPECT_TRUE(Near(lines[0].points[0], row.start, 1e-6)) << Text(lines[0].points[0]);
        EXPECT_TRUE(Near(lines[0].points[1], row.end, 1e-6)) << Text(lines[0].points[1]);
        EXPECT_FALSE(lines[0].bClosed);
    }
}

// A mesh whose counts are damaged draws what its groups hold: a count past
// any file, negative or unreadable costs nothing and throws nothing, and a
// vertex index no int holds leaves its corner out.
TEST(OutlineOfAHandMadeDxf, MeshCountsBeyondTheGroupsDrawWhatIsThere)
{
    struct Row
    {
        const char* why;
        const char* vertexCount;
        const char* faceCount;
        const char* lastIndex;
        std::size_t corners;   // of the one face drawn; 0: nothing drawn
    };
    const Row rows[] = {
        {"as written", "4", "5", "3", 4},
        {"a vertex count past any file", "1e30", "5", "3", 4},
        {"a vertex count beyond an int", "4000000000", "5", "3", 4},
        {"a face count past any file", "4", "1e300", "3", 4},
        {"a negative vertex count: no vertices", "-4", "5", "3", 0},
        {"an unreadable face count: no faces", "4", "nan", "3", 0},
        {"an index no int holds", "4", "5", "1e30", 3},
    };
    OdStaticRxObject<OdRxSystemServices> services;
    TqTestKitSession kit;
    kit.Start(&services);
    OdStaticRxObject<OdDbHostAppServices> host;
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QByteArray text =
            QByteArray("  0\nSECTION\n  2\nENTITIES\n"
                       "  0\nMESH\n  5\n30\n100\nAcDbEntity\n  8\nM\n100\nAcDbSubDMesh\n"
                       " 71\n2\n 72\n0\n 91\n0\n 92\n")
            + row.vertexCount
            + "\n 10\n0\n 20\n0\n 30\n0\n 10\n10\n 20\n0\n 30\n0\n"
              " 10\n10\n 20\n10\n 30\n0\n 10\n0\n 20\n10\n 30\n0\n 93\n"
            + row.faceCount + "\n 90\n4\n 90\n0\n 90\n1\n 90\n2\n 90\n" + row.lastIndex
            + "\n 94\n0\n 95\n0\n 90\n0\n  0\nENDSEC\n  0\nEOF\n";
        const OdDbDatabasePtr pDb = host.readFile(
            OdString(dir.WriteFile(QStringLiteral("mesh.dxf"), text)));
        ASSERT_FALSE(pDb.isNull());
        const OdDbBlockTableRecordPtr pSpace =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        OdDbObjectIteratorPtr pIt = pSpace->newIterator();
        ASSERT_FALSE(pIt->done());
        const std::vector<Outline::Polyline> polylines =
            PolylinesOf(Outline::FromId(pIt->objectId()));
        ASSERT_EQ(polylines.size(), row.corners > 0 ? 1u : 0u);
        if (row.corners > 0) {
            EXPECT_EQ(polylines[0].points.size(), row.corners);
            EXPECT_EQ(polylines[0].bClosed, row.corners > 2);
        }
    }
}
