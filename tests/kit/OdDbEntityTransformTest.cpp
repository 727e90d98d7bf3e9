#include "ObjectGroupsText.h"
#include "OdRxKitTestSupport.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>
#include <kit/OdDbTextLayout.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePlane.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

using Points = std::vector<OdGePoint3d>;

// A point of the plane of normal, given in that plane's coordinates, in
// world coordinates.
OdGePoint3d inWorld(const OdGeVector3d& normal, double x, double y, double elevation)
{
    return OdGePoint3d(x, y, elevation).transformBy(OdGeMatrix3d::planeToWorld(normal));
}

// Points that pin an entity's shape down, in world coordinates. Mapped by a
// transform they must be the points of the transformed entity, in any
// order: a mirror runs an arc the other way round, and turns a circle's
// quadrant points over.
Points featuresOf(const OdDbEntity* pEntity)
{
    Points points;
    if (const auto* pLine = dynamic_cast<const OdDbLine*>(pEntity)) {
        points = {pLine->startPoint(), pLine->endPoint(),
                  pLine->endPoint() + pLine->normal().normal() * pLine->thickness()};
    } else if (const auto* pPoint = dynamic_cast<const OdDbPoint*>(pEntity)) {
        points = {pPoint->position(), pPoint->position() + pPoint->normal().normal() * pPoint->thickness()};
    } else if (const auto* pArc = dynamic_cast<const OdDbArc*>(pEntity)) {
        const OdGeVector3d n = pArc->normal();
        const OdGePoint3d c = pArc->center();
        const double r = pArc->radius();
        double end = pArc->endAngle();
        if (end <= pArc->startAngle())
            end += 2 * kPi;
        for (double angle : {pArc->startAngle(), (pArc->startAngle() + end) / 2, end})
            points.push_back(inWorld(n, c.x + r * std::cos(angle), c.y + r * std::sin(angle), c.z));
        points.push_back(inWorld(n, c.x, c.y, c.z));
        points.push_back(inWorld(n, c.x, c.y, c.z + pArc->thickness()));
    } else if (const auto* pCircle = dynamic_cast<const OdDbCircle*>(pEntity)) {
        const OdGeVector3d n = pCircle->normal();
        const OdGePoint3d c = pCircle->center();
        const double r = pCircle->radius();
        points = {inWorld(n, c.x, c.y, c.z), inWorld(n, c.x + r, c.y, c.z),
                  inWorld(n, c.x - r, c.y, c.z), inWorld(n, c.x, c.y + r, c.z),
                  inWorld(n, c.x, c.y - r, c.z), inWorld(n, c.x, c.y, c.z + pCircle->thickness())};
    } else if (const auto* pPolyline = dynamic_cast<const OdDbPolyline*>(pEntity)) {
        const OdGeVector3d n = pPolyline->normal();
        const double z = pPolyline->elevation();
        const unsigned int count = pPolyline->numVerts();
        for (unsigned int i = 0; i < count; ++i) {
            OdGePoint2d p0;
            OdGePoint2d p1;
            pPolyline->getPointAt(i, p0);
            points.push_back(inWorld(n, p0.x, p0.y, z));
            if (i + 1 == count && !pPolyline->isClosed())
                break;
            pPolyline->getPointAt((i + 1) % count, p1);
            // The middle of the segment, on its arc; and the edges of its
            // band across each end, both sides, so a mirror keeps the set.
            const OdGeVector2d chord = p1 - p0;
            const OdGeVector2d left = chord.perpVector().normal();
            const double bulge = pPolyline->getBulgeAt(i);
            const OdGePoint2d middle = p0 + chord / 2 - left * (bulge * chord.length() / 2);
            points.push_back(inWorld(n, middle.x, middle.y, z));
            double start = 0.0;
            double endWidth = 0.0;
            pPolyline->getWidthsAt(i, start, endWidth);
            if (start == 0.0 && endWidth == 0.0)
                start = endWidth = pPolyline->getConstantWidth();
            for (const double side : {-0.5, 0.5}) {
                const OdGePoint2d a = p0 + left * (side * start);
                const OdGePoint2d b = p1 + left * (side * endWidth);
                points.push_back(inWorld(n, a.x, a.y, z));
                points.push_back(inWorld(n, b.x, b.y, z));
            }
        }
    } else if (const auto* pText = dynamic_cast<const OdDbText*>(pEntity)) {
        // Where the letters stand: the box they are drawn in, from the
        // text's own alignment, direction and flags.
        double descent = 0.0;
        const OdDbTextLayout::Run run = OdDbTextLayout::placeText(*pText, pText->textString(), descent);
        points = run.box(descent);
        points.push_back(run.origin);
        points.push_back(run.origin + run.up);
    }
    return points;
}

// Each point of expected among actual, as many of each.
::testing::AssertionResult samePoints(const Points& expected, const Points& actual, double tol)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << expected.size() << " points expected, " << actual.size() << " found";
    std::vector<bool> used(actual.size(), false);
    for (const OdGePoint3d& want : expected) {
        bool found = false;
        for (std::size_t i = 0; i < actual.size() && !found; ++i) {
            if (!used[i] && want.distanceTo(actual[i]) <= tol)
                used[i] = found = true;
        }
        if (!found) {
            return ::testing::AssertionFailure()
                   << "no point at (" << want.x << ", " << want.y << ", " << want.z << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameBox(const OdGeExtents3d& expected, const OdGeExtents3d& actual, double tol)
{
    if (expected.minPoint().distanceTo(actual.minPoint()) <= tol
        && expected.maxPoint().distanceTo(actual.maxPoint()) <= tol)
        return ::testing::AssertionSuccess();
    const OdGePoint3d& a = actual.minPoint();
    const OdGePoint3d& b = actual.maxPoint();
    const OdGePoint3d& c = expected.minPoint();
    const OdGePoint3d& d = expected.maxPoint();
    return ::testing::AssertionFailure()
           << "box (" << a.x << ", " << a.y << ", " << a.z << ")-(" << b.x << ", " << b.y << ", " << b.z
           << "), expected (" << c.x << ", " << c.y << ", " << c.z << ")-(" << d.x << ", " << d.y << ", "
           << d.z << ")";
}

struct Kind
{
    const char* name;
    std::function<OdDbEntityPtr()> make;
    bool followsStretches;      // a scale that differs along the axes
};

// Every transform maps the world's axes onto axes, so a box mapped by it
// is still the exact box of the mapped shape: the extents must agree.
struct Transform
{
    const char* name;
    OdGeMatrix3d xform;
    bool stretches;
};

std::vector<Transform> transforms()
{
    OdGeMatrix3d stretch;
    stretch(0, 0) = 2.0;
    stretch(1, 1) = 0.5;
    stretch.setTranslation(OdGeVector3d(1.0, 0.0, 0.0));
    return {
        {"move", OdGeMatrix3d::translation(OdGeVector3d(3, -4, 5)), false},
        {"rotate 90 degrees about a point", OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, {2, 1, 0}), false},
        {"rotate -90 degrees about the origin", OdGeMatrix3d::rotation(-kPi / 2, OdGeVector3d::kZAxis), false},
        {"scale 2 about a point", OdGeMatrix3d::scaling(2.0, {1, -1, 0}), false},
        {"scale 0.5 about the origin", OdGeMatrix3d::scaling(0.5), false},
        {"mirror in the plane x = 3", OdGeMatrix3d::mirroring(OdGePlane({3, 0, 0}, OdGeVector3d::kXAxis)), false},
        {"mirror in the plane y = -1", OdGeMatrix3d::mirroring(OdGePlane({0, -1, 0}, OdGeVector3d::kYAxis)), false},
        {"mirror in the plane z = 1", OdGeMatrix3d::mirroring(OdGePlane({0, 0, 1}, OdGeVector3d::kZAxis)), false},
        {"turn 90 degrees about the x axis", OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis, {0, 0, 1}), false},
        {"turn about y, mirror and scale 3",
         OdGeMatrix3d::rotation(-kPi / 2, OdGeVector3d::kYAxis) * OdGeMatrix3d::scaling(3.0, {1, 1, 1})
             * OdGeMatrix3d::mirroring(OdGePlane({0, 2, 0}, OdGeVector3d::kYAxis)),
         false},
        {"stretch twice along x, half along y", stretch, true},
    };
}

std::vector<Kind> kinds()
{
    return {
        {"line with thickness",
         [] {
             OdDbLinePtr p = OdDbLine::createObject();
             p->setStartPoint({1, 2, 0});
             p->setEndPoint({4, 6, 1});
             p->setThickness(0.5);
             return OdDbEntityPtr(p);
         },
         true},
        {"point with thickness",
         [] {
             OdDbPointPtr p = OdDbPoint::createObject();
             p->setPosition({3, 4, 5});
             p->setThickness(1.5);
             p->setEcsRotation(kPi / 6);
             return OdDbEntityPtr(p);
         },
         true},
        {"circle with thickness",
         [] {
             OdDbCirclePtr p = OdDbCircle::createObject();
             p->setCenter({10, 6, 2});
             p->setRadius(2.5);
             p->setThickness(3.0);
             return OdDbEntityPtr(p);
         },
         false},
        {"circle in an upright plane",
         [] {
             OdDbCirclePtr p = OdDbCircle::createObject();
             p->setNormal(OdGeVector3d(0, -1, 0));
             p->setCenter({4, 1, 2});     // in the plane's coordinates
             p->setRadius(1.5);
             return OdDbEntityPtr(p);
         },
         false},
        {"arc",
         [] {
             OdDbArcPtr p = OdDbArc::createObject();
             p->setCenter({20, 6, 0});
             p->setRadius(3.0);
             p->setStartAngle(200 * kPi / 180);
             p->setEndAngle(340 * kPi / 180);
             return OdDbEntityPtr(p);
         },
         false},
        {"arc over the x axis, facing down",
         [] {
             OdDbArcPtr p = OdDbArc::createObject();
             p->setNormal(OdGeVector3d(0, 0, -1));
             p->setCenter({-2, 1, 4});
             p->setRadius(1.0);
             p->setStartAngle(5.5);
             p->setEndAngle(1.0);
             p->setThickness(0.25);
             return OdDbEntityPtr(p);
         },
         false},
        {"lightweight polyline with arcs and widths",
         [] {
             OdDbPolylinePtr p = OdDbPolyline::createObject();
             p->addVertexAt(0, {0, 0}, 0.5, 0.2, 0.4);
             p->addVertexAt(1, {4, 0}, 0.0);
             p->addVertexAt(2, {4, 3}, -1.0, 0.3, 0.3);
             p->addVertexAt(3, {1, 4}, 0.0);
             p->setClosed(true);
             p->setElevation(2.0);
             p->setThickness(1.0);
             return OdDbEntityPtr(p);
         },
         false},
        {"lightweight polyline of constant width in a tilted plane",
         [] {
             OdDbPolylinePtr p = OdDbPolyline::createObject();
             p->setNormal(OdGeVector3d(1, 0, 0));
             p->addVertexAt(0, {0, 0}, 0.25);
             p->addVertexAt(1, {3, 1}, 0.0);
             p->addVertexAt(2, {5, -2}, 0.0);
             p->setConstantWidth(0.5);
             p->setElevation(-1.0);
             return OdDbEntityPtr(p);
         },
         false},
        {"straight lightweight polyline",
         [] {
             OdDbPolylinePtr p = OdDbPolyline::createObject();
             p->addVertexAt(0, {0, 0});
             p->addVertexAt(1, {4, 1});
             p->addVertexAt(2, {2, 5});
             p->setElevation(1.5);
             return OdDbEntityPtr(p);
         },
         true},
        {"text",
         [] {
             OdDbTextPtr p = OdDbText::createObject();
             p->setTextString(L"Mirror me");
             p->setPosition({2, 3, 0});
             p->setHeight(0.5);
             p->setRotation(kPi / 6);
             p->setOblique(0.2);
             p->setWidthFactor(1.5);
             return OdDbEntityPtr(p);
         },
         false},
        {"centred text, upright",
         [] {
             OdDbTextPtr p = OdDbText::createObject();
             p->setTextString(L"Middle");
             p->setHorizontalMode(1);
             p->setVerticalMode(2);
             p->setAlignmentPoint({5, 5, 0});
             p->setHeight(1.0);
             p->setRotation(kPi / 2);
             p->adjustAlignment();
             return OdDbEntityPtr(p);
         },
         false},
        {"aligned text, written backward",
         [] {
             OdDbTextPtr p = OdDbText::createObject();
             p->setTextString(L"From here to there");
             p->setHorizontalMode(3);
             p->setPosition({0, 0, 0});
             p->setAlignmentPoint({6, 2, 0});
             p->setGenerationFlags(2);
             p->setHeight(0.4);
             return OdDbEntityPtr(p);
         },
         false},
    };
}

Kind kindNamed(const std::string& name)
{
    for (const Kind& kind : kinds()) {
        if (name == kind.name)
            return kind;
    }
    ADD_FAILURE() << "no kind " << name;
    return kinds().front();
}

// The normal of the kinds that have one; none (zero) for the rest.
OdGeVector3d normalOf(const OdDbEntity* pEntity)
{
    if (const auto* p = dynamic_cast<const OdDbLine*>(pEntity))
        return p->normal();
    if (const auto* p = dynamic_cast<const OdDbPoint*>(pEntity))
        return p->normal();
    if (const auto* p = dynamic_cast<const OdDbCircle*>(pEntity))
        return p->normal();
    if (const auto* p = dynamic_cast<const OdDbPolyline*>(pEntity))
        return p->normal();
    if (const auto* p = dynamic_cast<const OdDbText*>(pEntity))
        return p->normal();
    return OdGeVector3d();
}

// Counts the changes the database announces.
class ChangeCounter : public OdDbDatabaseReactor
{
public:
    void objectModified(const OdDbDatabase*, const OdDbObject*) override { ++m_nModified; }
    int m_nModified = 0;
};

class EntityTransform : public KitWithDrawing<>
{
protected:
    void SetUp() override
    {
        KitWithDrawing::SetUp();
        m_pModelSpace = OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    }
    void TearDown() override
    {
        m_pModelSpace.release();
        KitWithDrawing::TearDown();
    }

    OdDbEntityPtr added(const Kind& kind)
    {
        OdDbEntityPtr pEntity = kind.make();
        m_pModelSpace->appendOdDbEntity(pEntity.get());
        m_pDb->startUndoRecord();
        return pEntity;
    }

    OdDbBlockTableRecordPtr m_pModelSpace;
};

} // namespace

// Each kind follows each transform it can, its points going where the
// transform takes them, its box where it takes the box; undo gives the
// entity back exactly and redo the transformed one. A kind that cannot
// follow a transform refuses it and stays as it was, nothing recorded.
TEST_F(EntityTransform, EveryKindFollowsMovesTurnsScalesAndMirrorsAndUndoes)
{
    for (const Kind& kind : kinds()) {
        for (const Transform& transform : transforms()) {
            SCOPED_TRACE(std::string(kind.name) + ", " + transform.name);
            const OdDbEntityPtr pEntity = added(kind);
            const std::string before = TqObjectGroupsText(pEntity.get(), m_pDb.get());
            Points expected = featuresOf(pEntity.get());
            ASSERT_FALSE(expected.empty());
            for (OdGePoint3d& point : expected)
                point.transformBy(transform.xform);
            OdGeExtents3d box;
            ASSERT_EQ(pEntity->getGeomExtents(box), eOk);
            box.transformBy(transform.xform);

            const OdResult result = pEntity->transformBy(transform.xform);
            if (transform.stretches && !kind.followsStretches) {
                EXPECT_EQ(result, eNotApplicable);
                EXPECT_EQ(TqObjectGroupsText(pEntity.get(), m_pDb.get()), before);
                EXPECT_FALSE(m_pDb->isUndoBlockStarted()) << "nothing recorded";
                continue;
            }
            ASSERT_EQ(result, eOk);
            const double tol = 1e-9 * (1.0 + box.diagonal().length());
            EXPECT_TRUE(samePoints(expected, featuresOf(pEntity.get()), tol));
            OdGeExtents3d after;
            ASSERT_EQ(pEntity->getGeomExtents(after), eOk);
            EXPECT_TRUE(sameBox(box, after, tol));

            const std::string transformed = TqObjectGroupsText(pEntity.get(), m_pDb.get());
            m_pDb->undo();
            EXPECT_EQ(TqObjectGroupsText(pEntity.get(), m_pDb.get()), before);
            m_pDb->redo();
            EXPECT_EQ(TqObjectGroupsText(pEntity.get(), m_pDb.get()), transformed);
        }
    }
}

// A drawing in the plane stays in the plane: a turn about the world z axis
// or a mirror in an upright plane leaves the normal (0, 0, 1) exactly, so
// the entity files no tilted plane; a move leaves angles as they were, bit
// for bit, and a turn turns a point's own x axis.
TEST_F(EntityTransform, PlanarEntitiesKeepTheirNormalUnderTurnsAboutIt)
{
    const OdGeMatrix3d keepPlane[] = {
        OdGeMatrix3d::rotation(0.3, OdGeVector3d::kZAxis, {5, -2, 0}),
        OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d(0, 0, 7)),
        OdGeMatrix3d::mirroring(OdGePlane({1, 1, 0}, OdGeVector3d(1, -1, 0))),
        OdGeMatrix3d::scaling(4.0, {1, 2, 3}),
    };
    for (const Kind& kind : kinds()) {
        for (const OdGeMatrix3d& xform : keepPlane) {
            SCOPED_TRACE(kind.name);
            const OdDbEntityPtr pEntity = added(kind);
            const OdGeVector3d before = normalOf(pEntity.get());
            ASSERT_EQ(pEntity->transformBy(xform), eOk);
            if (before.x == 0.0 && before.y == 0.0 && before.z == 1.0) {
                const OdGeVector3d after = normalOf(pEntity.get());
                EXPECT_TRUE(after.x == 0.0 && after.y == 0.0 && after.z == 1.0)
                    << after.x << ", " << after.y << ", " << after.z;
            }
        }
    }
    const OdDbArcPtr pArc = OdDbArc::cast(added(kindNamed("arc")).get());
    const double start = pArc->startAngle();
    ASSERT_EQ(pArc->transformBy(OdGeMatrix3d::translation(OdGeVector3d(0.1, 0.7, 0))), eOk);
    EXPECT_EQ(pArc->startAngle(), start);

    const OdDbPointPtr pPoint = OdDbPoint::cast(added(kindNamed("point with thickness")).get());
    pPoint->setEcsRotation(kPi / 6);
    ASSERT_EQ(pPoint->transformBy(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis)), eOk);
    EXPECT_NEAR(pPoint->ecsRotation(), kPi / 6 + kPi / 2, 1e-12);
}

// The widths of a polyline and the height of a text grow with the scale; a
// mirror turns a polyline's arcs the other way and a text's letters over.
TEST_F(EntityTransform, ScalesAndMirrorsReachWidthsBulgesAndTextFlags)
{
    const OdDbPolylinePtr pPolyline = OdDbPolyline::cast(added(kindNamed("lightweight polyline with arcs and widths")).get());
    ASSERT_EQ(pPolyline->transformBy(OdGeMatrix3d::scaling(2.0)), eOk);
    double start = 0.0;
    double end = 0.0;
    pPolyline->getWidthsAt(0, start, end);
    EXPECT_DOUBLE_EQ(start, 0.4);
    EXPECT_DOUBLE_EQ(end, 0.8);
    EXPECT_DOUBLE_EQ(pPolyline->thickness(), 2.0);
    EXPECT_DOUBLE_EQ(pPolyline->elevation(), 4.0);
    ASSERT_EQ(pPolyline->transformBy(OdGeMatrix3d::mirroring(OdGePlane({0, 0, 0}, OdGeVector3d::kXAxis))), eOk);
    EXPECT_DOUBLE_EQ(pPolyline->getBulgeAt(0), -0.5);
    EXPECT_DOUBLE_EQ(pPolyline->getBulgeAt(2), 1.0);
    EXPECT_EQ(pPolyline->normal(), OdGeVector3d::kZAxis);

    // Mirrored left to right a text reads backward from where it stood;
    // top to bottom it stands on its head; the two together turn it half
    // round.
    const OdGeMatrix3d leftToRight = OdGeMatrix3d::mirroring(OdGePlane({0, 0, 0}, OdGeVector3d::kXAxis));
    const OdGeMatrix3d topToBottom = OdGeMatrix3d::mirroring(OdGePlane({0, 0, 0}, OdGeVector3d::kYAxis));
    const OdDbTextPtr pText = OdDbText::createObject();
    pText->setTextString(L"Flags");
    pText->setHeight(2.0);
    m_pModelSpace->appendOdDbEntity(pText.get());
    ASSERT_EQ(pText->transformBy(leftToRight), eOk);
    EXPECT_EQ(pText->generationFlags(), 2);
    EXPECT_DOUBLE_EQ(pText->rotation(), 0.0);
    ASSERT_EQ(pText->transformBy(topToBottom * OdGeMatrix3d::scaling(1.5)), eOk);
    EXPECT_EQ(pText->generationFlags(), 6);
    EXPECT_DOUBLE_EQ(pText->rotation(), 0.0);
    EXPECT_DOUBLE_EQ(pText->height(), 3.0);
    ASSERT_EQ(pText->transformBy(leftToRight), eOk);
    EXPECT_EQ(pText->generationFlags(), 4);
}

// A matrix no entity can follow (one that flattens space, or a
// perspective) is refused by every kind, which stays as it was and tells
// nobody of a change.
TEST_F(EntityTransform, AMatrixThatIsNoAffineMapIsRefusedByEveryKind)
{
    OdGeMatrix3d flatten;
    flatten(2, 2) = 0.0;
    OdGeMatrix3d perspective;
    perspective(3, 2) = 0.1;
    OdStaticRxObject<ChangeCounter> counter;
    m_pDb->addReactor(&counter);
    for (const Kind& kind : kinds()) {
        for (const OdGeMatrix3d& xform : {flatten, perspective, OdGeMatrix3d::scaling(0.0)}) {
            SCOPED_TRACE(kind.name);
            const OdDbEntityPtr pEntity = added(kind);
            const std::string before = TqObjectGroupsText(pEntity.get(), m_pDb.get());
            const int changes = counter.m_nModified;
            EXPECT_EQ(pEntity->transformBy(xform), eNotApplicable);
            EXPECT_EQ(TqObjectGroupsText(pEntity.get(), m_pDb.get()), before);
            EXPECT_EQ(counter.m_nModified, changes);
            EXPECT_FALSE(m_pDb->isUndoBlockStarted());
        }
    }
    m_pDb->removeReactor(&counter);
}
