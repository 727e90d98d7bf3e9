#include "TqSelectionDrawing.h"

#include <renderbase/TqEntityOutline.h>
#include <renderbase/TqOutlineHitTest.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbAttributeDefinition.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDimension.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Outline = CTqEntityOutline;
using HitTest = CTqOutlineHitTest;

std::string Text(const OdGeExtents2d& extents)
{
    std::ostringstream out;
    out << '(' << extents.minPoint().x << ", " << extents.minPoint().y << ")-("
        << extents.maxPoint().x << ", " << extents.maxPoint().y << ')';
    return out.str();
}

// The largest distance between the circle and the outline's chords (taken
// at each chord's middle), and the smallest and largest vertex distances
// from the centre.
struct ChordFit
{
    double worstSag = 0.0;
    double nearest = 1e300;
    double farthest = 0.0;
    std::size_t vertices = 0;
};

ChordFit Fit(const Outline& outline, const OdGePoint2d& center, double radius)
{
    ChordFit fit;
    for (const Outline::Leaf& leaf : outline.Leaves()) {
        for (const Outline::Polyline& polyline : leaf.polylines) {
            const std::vector<OdGePoint2d>& points = polyline.points;
            fit.vertices += points.size();
            for (std::size_t i = 0; i < points.size(); ++i) {
                const OdGePoint2d& a = points[i];
                const OdGePoint2d& b = points[(i + 1) % points.size()];
                fit.nearest = std::min(fit.nearest, a.distanceTo(center));
                fit.farthest = std::max(fit.farthest, a.distanceTo(center));
                const OdGePoint2d middle((a.x + b.x) / 2, (a.y + b.y) / 2);
                fit.worstSag = std::max(fit.worstSag, radius - middle.distanceTo(center));
            }
        }
    }
    return fit;
}

} // namespace

TEST_F(SelectionDrawing, OutlinesLieWhereThePlanShowsTheirEntities)
{
    struct Row { const char* name; OdGeExtents2d expected; bool bClosed; bool bFilled; };
    const Row rows[] = {
        {"L", {{0, 0}, {10, 0}}, false, false},
        {"A", {{15, 0}, {25, 5}}, false, false},
        {"C", {{35, -5}, {45, 5}}, true, false},
        {"P", {{50, -5}, {60, 0}}, false, false},
        {"T", {{70, -2.0 / 3.0}, {73.2, 2}}, true, true},
        {"R", {{97, 3}, {97, 9}}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outline outline = Outline::FromId(m_ids.at(row.name));
        EXPECT_EQ(outline.EntityId(), m_ids.at(row.name));
        const OdGeExtents2d extents = outline.Extents();
        EXPECT_TRUE(extents.isEqualTo(row.expected, OdGeTol(2 * Outline::kDefaultChordError, 2 * Outline::kDefaultChordError)))
            << "is " << Text(extents) << ", expected " << Text(row.expected);
        ASSERT_EQ(outline.Leaves().size(), 1u);
        ASSERT_EQ(outline.Leaves()[0].polylines.size(), 1u);
        EXPECT_EQ(outline.Leaves()[0].polylines[0].bClosed, row.bClosed);
        EXPECT_EQ(outline.Leaves()[0].polylines[0].bFilled, row.bFilled);
    }

    const Outline reference = Outline::FromId(m_ids.at("R"));
    const Outline::Leaf& leaf = reference.Leaves()[0];
    EXPECT_EQ(leaf.path, (std::vector<OdDbObjectId>{m_ids.at("R"), m_ids.at("I"), m_ids.at("N")}));
    OdGePoint3d blockOrigin = OdGePoint3d::kOrigin;
    EXPECT_TRUE(blockOrigin.transformBy(leaf.transform).isEqualTo(OdGePoint3d(97, 3, 0),
                                                                   OdGeTol(1e-9, 1e-9)));

    EXPECT_TRUE(Outline::FromId(m_ids.at("E")).Leaves().empty()) << "an erased entity";
    EXPECT_TRUE(Outline::FromId(OdDbObjectId()).IsEmpty());
}

TEST_F(SelectionDrawing, OutlinesOfMultiLineTextAndPointsOutsideTheDrawing)
{
    OdDbMTextPtr pText = OdDbMText::createObject();
    pText->setLocation(OdGePoint3d(0, 0, 0));
    pText->setTextHeight(1);
    pText->setWidth(10);
    pText->setAttachment(OdDbMText::kMiddleCenter);
    pText->setContents(L"{\\fArial|b1;first}\\Psecond");
    const Outline text(pText.get());
    const double half = (1 + 5.0 / 3.0) / 2;   // two lines
    EXPECT_TRUE(text.Extents().isEqualTo(OdGeExtents2d({-5, -half}, {5, half}), OdGeTol(1e-9, 1e-9)))
        << Text(text.Extents());

    OdDbPointPtr pPoint = OdDbPoint::createObject();
    pPoint->setPosition(OdGePoint3d(1, 2, 30));
    const Outline point(pPoint.get());
    ASSERT_EQ(point.Leaves().size(), 1u);
    ASSERT_EQ(point.Leaves()[0].polylines.size(), 1u);
    EXPECT_EQ(point.Leaves()[0].polylines[0].points,
              (std::vector<OdGePoint2d>{OdGePoint2d(1, 2)}))
        << "height drops out of the plan";
}

TEST_F(SelectionDrawing, ADimensionWithoutItsBlockStillShowsItsPointsAndText)
{
    OdDbDimensionPtr pDimension = OdDbDimension::createObject();
    pDimension->setKindPoint(13, OdGePoint3d(0, 0, 0));
    pDimension->setKindPoint(14, OdGePoint3d(10, 0, 0));
    pDimension->setDefinitionPoint(OdGePoint3d(10, 5, 0));
    pDimension->setTextPosition(OdGePoint3d(5, 5, 0));
    pDimension->setDimensionText(L"ten");
    const Outline outline(pDimension.get());
    ASSERT_EQ(outline.Leaves().size(), 1u);
    const Outline::Leaf& leaf = outline.Leaves()[0];
    ASSERT_EQ(leaf.polylines.size(), 2u);
    EXPECT_EQ(leaf.polylines[0].points,
              (std::vector<OdGePoint2d>{OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 5)}));
    EXPECT_TRUE(leaf.polylines[1].bTextBox);
    ASSERT_EQ(leaf.texts.size(), 1u);
    EXPECT_EQ(leaf.texts[0].text, OdString(L"ten"));
    // Centred on the text position.
    const OdGePoint2d middle = leaf.texts[0].origin + (leaf.texts[0].advance + leaf.texts[0].up) / 2;
    EXPECT_TRUE(middle.isEqualTo(OdGePoint2d(5, 5), OdGeTol(1e-9, 1e-9)));
}

TEST_F(SelectionDrawing, ChordsStayWithinTheAskedErrorAndTheirNumberIsBounded)
{
    struct Row
    {
        const char* why;
        double radius;
        double chordError;
        double allowedSag;
        std::size_t fewest;
        std::size_t most;
    };
    const Row rows[] = {
        {"a fine outline of a large circle", 1000, 0.01, 0.01, 16, 4096},
        {"a coarse one", 1000, 5, 5, 16, 4096},
        {"a huge circle does not cost millions of chords", 1e7, 1e-3, 1e7 * 1.2e-6, 16, 4096},
        {"a small circle stays round when looked at closely", 1e-3, 1e-6, 1e-6, 16, 4096},
        {"a circle of a pixel or two takes a few chords, and still encloses its area",
         1e-3, 1e-3, 1e-3, 4, 4},
        {"far smaller still", 1e-3, 1, 1, 4, 4},
        {"a circle of eight chord errors", 8, 1, 1, 8, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setRadius(row.radius);
        const ChordFit fit = Fit(Outline(pCircle.get(), row.chordError), OdGePoint2d(0, 0),
                                 row.radius);
        EXPECT_LE(fit.worstSag, row.allowedSag);
        EXPECT_NEAR(fit.nearest, row.radius, row.radius * 1e-12);
        EXPECT_NEAR(fit.farthest, row.radius, row.radius * 1e-12);
        EXPECT_LE(fit.vertices, row.most);
        EXPECT_GE(fit.vertices, row.fewest);
    }
}

// A bulged segment of a polyline is as round as an arc of its radius,
// thin or wide: each edge of a wide one takes the arc's chords, and stays
// within the chord error of its circle.
TEST_F(SelectionDrawing, BulgedPolylineSegmentsTakeTheChordsOfTheirRadius)
{
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kChordError = 0.01;
    struct Row { const char* why; double radius; double width; };
    const Row rows[] = {
        {"a thin segment", 1000, 0},
        {"a wide segment of a large radius", 1000, 2},
        {"a wide segment of a small radius", 0.5, 0.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        OdDbArcPtr pArc = OdDbArc::createObject();
        pArc->setRadius(row.radius);
        pArc->setStartAngle(0.0);
        pArc->setEndAngle(kPi);
        const Outline arc(pArc.get(), kChordError);
        ASSERT_EQ(arc.Leaves().size(), 1u);
        ASSERT_EQ(arc.Leaves()[0].polylines.size(), 1u);
        const std::size_t arcPoints = arc.Leaves()[0].polylines[0].points.size();

        // A half circle from (r, 0) to (-r, 0) over the top.
        OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
        pPolyline->addVertexAt(0, OdGePoint2d(row.radius, 0), 1.0, row.width, row.width);
        pPolyline->addVertexAt(1, OdGePoint2d(-row.radius, 0));
        const Outline outline(pPolyline.get(), kChordError);
        ASSERT_EQ(outline.Leaves().size(), 1u);
        ASSERT_EQ(outline.Leaves()[0].polylines.size(), 1u);
        const Outline::Polyline& band = outline.Leaves()[0].polylines[0];
        EXPECT_EQ(band.bFilled, row.width > 0);
        const std::size_t edges = row.width > 0 ? 2 : 1;
        EXPECT_EQ(band.points.size(), edges * arcPoints);
        // The outer edge (the whole stroke when thin) first.
        const std::size_t outer = band.points.size() / edges;
        // The chords are those of the middle line: an edge off it sags in
        // proportion to its radius.
        const double edgeRadius = row.radius + row.width / 2;
        double worstSag = 0.0;
        double worstOff = 0.0;
        for (std::size_t i = 0; i + 1 < outer; ++i) {
            const OdGePoint2d& a = band.points[i];
            const OdGePoint2d& b = band.points[i + 1];
            const OdGePoint2d middle((a.x + b.x) / 2, (a.y + b.y) / 2);
            worstOff = std::max(worstOff, std::fabs(a.distanceTo(OdGePoint2d(0, 0)) - edgeRadius));
            worstSag = std::max(worstSag, edgeRadius - middle.distanceTo(OdGePoint2d(0, 0)));
        }
        EXPECT_LE(worstOff, 1e-9 * edgeRadius);
        EXPECT_LE(worstSag, kChordError * edgeRadius / row.radius);
    }
}

TEST(TqOutlineHitTest, AreasAndFencesAtTheirEdges)
{
    // A stroke across the notch of a U: both ends inside the U, the middle
    // out in the notch.
    Outline::Leaf across;
    across.polylines.push_back({{OdGePoint2d(1, 3), OdGePoint2d(5, 3)}, false, false});
    const std::vector<OdGePoint2d> u{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};
    // A closed square 0..10 (a circle's outline, say) and the same square filled.
    Outline::Leaf square;
    square.polylines.push_back(
        {{OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)},
         true, false});
    Outline::Leaf box = square;
    box.polylines[0].bFilled = true;
    Outline::Leaf none;

    struct Row { const char* why; HitTest test; const Outline::Leaf* pLeaf; bool expected; };
    const Row rows[] = {
        {"a window of a concave polygon: a stroke leaving it is not inside",
         HitTest::Polygon(HitTest::kWindow, u), &across, false},
        {"the crossing form takes it", HitTest::Polygon(HitTest::kCrossing, u), &across, true},
        {"a crossing window inside an unfilled outline touches nothing",
         HitTest::Rectangle(HitTest::kCrossing, {4, 4}, {6, 6}), &square, false},
        {"inside a filled box it does", HitTest::Rectangle(HitTest::kCrossing, {4, 4}, {6, 6}),
         &box, true},
        {"a window whose edge runs along the stroke still holds it",
         HitTest::Rectangle(HitTest::kWindow, {0, 0}, {10, 10}), &square, true},
        {"a pick exactly the radius away", HitTest::Pick({5, -2}, 2), &square, true},
        {"a pick just beyond it", HitTest::Pick({5, -2.001}, 2), &square, false},
        {"a fence ending on a stroke", HitTest::Fence({{5, -5}, {5, 0}}), &square, true},
        {"a fence with one point crosses nothing", HitTest::Fence({{5, 0}}), &square, false},
        {"a polygon of two points encloses nothing",
         HitTest::Polygon(HitTest::kCrossing, {{-1, -1}, {11, 11}}), &square, false},
        {"a leaf without strokes is never hit",
         HitTest::Rectangle(HitTest::kWindow, {-100, -100}, {100, 100}), &none, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.test.HitsLeaf(*row.pLeaf), row.expected);
    }
}

TEST(TqOutlineHitTest, AreasAreHitOverTheirInsideButNotInTheirHoles)
{
    // A square 0..10 with a hole 3..7, filled by the even-odd rule.
    Outline::Leaf hatch;
    hatch.areas.push_back({{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}});

    struct Row { const char* why; HitTest test; bool expected; };
    const Row rows[] = {
        {"a pick over the filled part", HitTest::Pick({1, 5}, 0.1), true},
        {"a pick in the hole, away from its edge", HitTest::Pick({5, 5}, 0.1), false},
        {"a pick near the hole's edge", HitTest::Pick({5, 6.95}, 0.1), true},
        {"a crossing window over the filled part alone",
         HitTest::Rectangle(HitTest::kCrossing, {1, 1}, {2, 2}), true},
        {"a crossing window within the hole", HitTest::Rectangle(HitTest::kCrossing, {4, 4}, {6, 6}),
         false},
        {"a window around it all", HitTest::Rectangle(HitTest::kWindow, {-1, -1}, {11, 11}), true},
        {"a window around part of it", HitTest::Rectangle(HitTest::kWindow, {-1, -1}, {5, 11}), false},
        {"a fence across an edge", HitTest::Fence({{-1, 5}, {1, 5}}), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.test.HitsLeaf(hatch), row.expected);
    }
    EXPECT_EQ(HitTest::Distance(hatch, {1, 5}), 0.0);
    EXPECT_NEAR(HitTest::Distance(hatch, {5, 5}), 2.0, 1e-12);
}

// The view leaves out what lies outside the screen by the boxes texts
// measure, so every letter a text shows must lie within its box.
TEST_F(SelectionDrawing, WhatATextShowsLiesWithinTheBoxItMeasures)
{
    const auto text = [](double rotation, OdInt16 mode, OdInt16 flags, double oblique) {
        OdDbTextPtr pText = OdDbText::createObject();
        pText->setPosition(OdGePoint3d(2, 3, 0));
        pText->setAlignmentPoint(OdGePoint3d(20, 8, 0));
        pText->setHeight(2);
        pText->setTextString(L"Quite%%d long");
        pText->setRotation(rotation);
        pText->setHorizontalMode(mode);
        pText->setGenerationFlags(flags);
        pText->setOblique(oblique);
        return OdDbEntityPtr(pText);
    };
    const auto mtext = [](double width, const wchar_t* contents) {
        OdDbMTextPtr pText = OdDbMText::createObject();
        pText->setLocation(OdGePoint3d(-4, 1, 0));
        pText->setTextHeight(1.5);
        pText->setWidth(width);
        pText->setAttachment(OdDbMText::kBottomRight);
        pText->setContents(contents);
        return OdDbEntityPtr(pText);
    };
    OdDbAttributeDefinitionPtr pDefinition = OdDbAttributeDefinition::createObject();
    pDefinition->setHeight(1);
    pDefinition->setTag(L"A_MUCH_LONGER_TAG");
    pDefinition->setHorizontalMode(2);   // right
    pDefinition->setAlignmentPoint(OdGePoint3d(5, 5, 0));
    struct Row { const char* name; OdDbEntityPtr pEntity; };
    const Row rows[] = {
        {"plain", text(0.3, 0, 0, 0.0)},
        {"aligned: taller to fill its base line", text(0.0, 3, 0, 0.0)},
        {"fit", text(0.0, 5, 0, 0.0)},
        {"slanted", text(0.0, 0, 0, 0.5)},
        {"backward and upside down, centred", text(1.0, 1, 6, -0.4)},
        {"multi-line text wrapped at its width", mtext(6, L"one two three four five six seven")},
        {"lines broken by codes", mtext(0, L"a\\Xbelow\\P{\\H2x;\\U+00B0 escaped \\\\ still}")},
        {"a definition alone shows its tag", OdDbEntityPtr(pDefinition)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OdGeExtents3d measured;
        ASSERT_EQ(row.pEntity->getGeomExtents(measured), eOk);
        const OdGeExtents2d drawn = Outline(row.pEntity.get()).Extents();
        ASSERT_TRUE(drawn.isValidExtents());
        constexpr double kSlack = 1e-9;
        EXPECT_LE(measured.minPoint().x, drawn.minPoint().x + kSlack);
        EXPECT_LE(measured.minPoint().y, drawn.minPoint().y + kSlack);
        EXPECT_GE(measured.maxPoint().x, drawn.maxPoint().x - kSlack);
        EXPECT_GE(measured.maxPoint().y, drawn.maxPoint().y - kSlack);
    }
}

TEST_F(SelectionDrawing, ATagShownInPlaceOfItsValueStandsAtTheAlignment)
{
    // Right-aligned and centred definitions with a short default value: the
    // tag ends at (or centres on) the alignment point, whatever its length.
    for (const OdInt16 mode : {OdInt16(1), OdInt16(2)}) {
        SCOPED_TRACE(mode);
        OdDbAttributeDefinitionPtr pDefinition = OdDbAttributeDefinition::createObject();
        pDefinition->setHeight(1);
        pDefinition->setTextString(L"v");
        pDefinition->setTag(L"TAG_OF_TWENTY_LETTERS");
        pDefinition->setHorizontalMode(mode);
        pDefinition->setAlignmentPoint(OdGePoint3d(5, 5, 0));
        const Outline outline(pDefinition.get());
        ASSERT_EQ(outline.Leaves().size(), 1u);
        ASSERT_EQ(outline.Leaves()[0].texts.size(), 1u);
        const Outline::TextRun& run = outline.Leaves()[0].texts[0];
        EXPECT_EQ(run.text, OdString(L"TAG_OF_TWENTY_LETTERS"));
        const double reference = mode == 1 ? run.origin.x + run.advance.x / 2 : run.origin.x + run.advance.x;
        EXPECT_NEAR(reference, 5.0, 1e-9);
        EXPECT_NEAR(run.origin.y, 5.0, 1e-9);
    }
}
