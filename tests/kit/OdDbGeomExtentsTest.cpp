#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb2dVertex.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDb3dPolylineVertex.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDimension.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbFace.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbLeader.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbSolid.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdDbViewport.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

double degrees(double angle) { return angle * kPi / 180.0; }

struct Case
{
    std::string name;
    std::function<OdDbEntityPtr(OdDbDatabase*)> make;
    OdGePoint3d min;
    OdGePoint3d max;
};

class GeomExtents : public KitWithDrawing<>
{
protected:
    OdDbObjectId addBlock(const OdChar* name)
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(name);
        return OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    }

    static void append(const OdDbObjectId& blockId, OdDbEntity* pEntity)
    {
        OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite).get())->appendOdDbEntity(pEntity);
    }

    static OdDbEntityPtr line(const OdGePoint3d& from, const OdGePoint3d& to)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(from);
        pLine->setEndPoint(to);
        return pLine;
    }

    static OdDbEntityPtr arc(const OdGePoint3d& center, double radius, double start, double end,
                             const OdGeVector3d& normal = OdGeVector3d::kZAxis)
    {
        const OdDbArcPtr pArc = OdDbArc::createObject();
        pArc->setCenter(center);
        pArc->setRadius(radius);
        pArc->setStartAngle(degrees(start));
        pArc->setEndAngle(degrees(end));
        pArc->setNormal(normal);
        return pArc;
    }

    static void expectBox(const Case& row, OdDbEntity* pEntity)
    {
        ASSERT_NE(pEntity, nullptr) << row.name;
        OdGeExtents3d extents;
        ASSERT_EQ(pEntity->getGeomExtents(extents), eOk) << row.name;
        const double tol = 1e-9;
        EXPECT_NEAR(extents.minPoint().x, row.min.x, tol) << row.name;
        EXPECT_NEAR(extents.minPoint().y, row.min.y, tol) << row.name;
        EXPECT_NEAR(extents.minPoint().z, row.min.z, tol) << row.name;
        EXPECT_NEAR(extents.maxPoint().x, row.max.x, tol) << row.name;
        EXPECT_NEAR(extents.maxPoint().y, row.max.y, tol) << row.name;
        EXPECT_NEAR(extents.maxPoint().z, row.max.z, tol) << row.name;
    }
};

const double c10 = 10.0 * std::cos(degrees(10.0));   // 9.848...
const double s10 = 10.0 * std::sin(degrees(10.0));   // 1.736...

// Every kind the kit models, from its exact shape.
TEST_F(GeomExtents, EveryKindMeasuresItsExactShape)
{
    const std::vector<Case> cases = {
        {"line", [](OdDbDatabase*) { return line({1, 2, 3}, {4, -5, 6}); }, {1, -5, 3}, {4, 2, 6}},
        {"line with thickness",
         [](OdDbDatabase*) {
             OdDbLinePtr pLine = OdDbLine::cast(line({0, 0, 0}, {5, 5, 0}).get());
             pLine->setThickness(2.0);
             return OdDbEntityPtr(pLine);
         },
         {0, 0, 0}, {5, 5, 2}},
        {"point",
         [](OdDbDatabase*) {
             OdDbPointPtr pPoint = OdDbPoint::createObject();
             pPoint->setPosition({3, 4, 5});
             return OdDbEntityPtr(pPoint);
         },
         {3, 4, 5}, {3, 4, 5}},
        {"circle",
         [](OdDbDatabase*) {
             OdDbCirclePtr pCircle = OdDbCircle::createObject();
             pCircle->setCenter({10, 20, 0});
             pCircle->setRadius(5.0);
             pCircle->setThickness(3.0);
             return OdDbEntityPtr(pCircle);
         },
         {5, 15, 0}, {15, 25, 3}},
        // r * sqrt(1 - n_i^2) along each world axis.
        {"circle in a tilted plane",
         [](OdDbDatabase*) {
             OdDbCirclePtr pCircle = OdDbCircle::createObject();
             pCircle->setRadius(2.0);
             pCircle->setNormal(OdGeVector3d(0, 1, 1));
             return OdDbEntityPtr(pCircle);
         },
         {-2, -std::sqrt(2.0), -std::sqrt(2.0)}, {2, std::sqrt(2.0), std::sqrt(2.0)}},
        {"arc across 0", [](OdDbDatabase*) { return arc({0, 0, 0}, 10, 350, 10); }, {c10, -s10, 0}, {10, s10, 0}},
        {"arc across 90", [](OdDbDatabase*) { return arc({0, 0, 0}, 10, 80, 100); }, {-s10, c10, 0}, {s10, 10, 0}},
        {"arc across 180", [](OdDbDatabase*) { return arc({0, 0, 0}, 10, 170, 190); }, {-10, -s10, 0}, {-c10, s10, 0}},
        {"arc across 270", [](OdDbDatabase*) { return arc({0, 0, 0}, 10, 260, 280); }, {-s10, -10, 0}, {s10, -c10, 0}},
        {"arc within a quadrant", [](OdDbDatabase*) { return arc({1, 1, 0}, 10, 10, 80); }, {1 + s10, 1 + s10, 0}, {1 + c10, 1 + c10, 0}},
        {"arc across 90, 180 and 270",
         [](OdDbDatabase*) { return arc({0, 0, 0}, 10, 30, 300); },
         {-10, -10, 0}, {10 * std::cos(degrees(30.0)), 10, 0}},
        // The plane of normal (0,0,-1) has its x axis along world -x: the
        // centre (10,0,2) is at (-10,0,-2), and the quarter from 0 to 90
        // runs from (-15,0) to (-10,5).
        {"arc with normal (0,0,-1)",
         [](OdDbDatabase*) { return arc({10, 0, 2}, 5, 0, 90, OdGeVector3d(0, 0, -1)); },
         {-15, 0, -2}, {-10, 5, -2}},
        {"ellipse turned 30 degrees",
         [](OdDbDatabase*) {
             OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
             pEllipse->setCenter({1, 2, 0});
             pEllipse->setMajorAxis(OdGeVector3d(10 * std::cos(degrees(30)), 10 * std::sin(degrees(30)), 0));
             pEllipse->setRadiusRatio(0.5);
             return OdDbEntityPtr(pEllipse);
         },
         {1 - std::sqrt(81.25), 2 - std::sqrt(43.75), 0}, {1 + std::sqrt(81.25), 2 + std::sqrt(43.75), 0}},
        // From the end of the major axis to the end of the minor one: the
        // top is passed on the way, the leftmost and rightmost points are not.
        {"elliptic arc turned 30 degrees",
         [](OdDbDatabase*) {
             OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
             pEllipse->setMajorAxis(OdGeVector3d(10 * std::cos(degrees(30)), 10 * std::sin(degrees(30)), 0));
             pEllipse->setRadiusRatio(0.5);
             pEllipse->setStartParam(0.0);
             pEllipse->setEndParam(kPi / 2.0);
             return OdDbEntityPtr(pEllipse);
         },
         {-2.5, 5 * std::cos(degrees(30)), 0}, {10 * std::cos(degrees(30)), std::sqrt(43.75), 0}},
        // A half circle below (0,0)-(10,0), then straight up.
        {"polyline with bulges",
         [](OdDbDatabase*) {
             OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
             pPolyline->addVertexAt(0, {0, 0}, 1.0);
             pPolyline->addVertexAt(1, {10, 0});
             pPolyline->addVertexAt(2, {10, 10});
             return OdDbEntityPtr(pPolyline);
         },
         {0, -5, 0}, {10, 10, 0}},
        // Clockwise (negative bulge) from (0,0) to (10,0): the half above.
        {"closed polyline with a clockwise bulge and a width",
         [](OdDbDatabase*) {
             OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
             pPolyline->addVertexAt(0, {0, 0}, -1.0);
             pPolyline->addVertexAt(1, {10, 0});
             pPolyline->setClosed(true);
             pPolyline->setConstantWidth(2.0);
             return OdDbEntityPtr(pPolyline);
         },
         {-1, -1, 0}, {11, 6, 0}},
        {"polyline with normal (0,0,-1) at an elevation",
         [](OdDbDatabase*) {
             OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
             pPolyline->addVertexAt(0, {1, 2});
             pPolyline->addVertexAt(1, {4, 6});
             pPolyline->setNormal(OdGeVector3d(0, 0, -1));
             pPolyline->setElevation(3.0);
             return OdDbEntityPtr(pPolyline);
         },
         {-4, 2, -3}, {-1, 6, -3}},
        {"spline by its control points",
         [](OdDbDatabase*) {
             OdDbSplinePtr pSpline = OdDbSpline::createObject();
             pSpline->setNurbsData(3, {{0, 0, 0}, {2, 5, 0}, {6, -1, 1}, {8, 2, 0}}, {}, {});
             return OdDbEntityPtr(pSpline);
         },
         {0, -1, 0}, {8, 5, 1}},
        {"solid in the plane of (0,0,-1)",
         [](OdDbDatabase*) {
             OdDbSolidPtr pSolid = OdDbSolid::createObject();
             pSolid->setPoint0({0, 0, 0});
             pSolid->setPoint1({4, 0, 0});
             pSolid->setPoint2({0, 3, 0});
             pSolid->setPoint3({4, 3, 0});
             pSolid->setNormal(OdGeVector3d(0, 0, -1));
             return OdDbEntityPtr(pSolid);
         },
         {-4, 0, 0}, {0, 3, 0}},
        {"3D face",
         [](OdDbDatabase*) {
             OdDbFacePtr pFace = OdDbFace::createObject();
             pFace->setVertex0({0, 0, 0});
             pFace->setVertex1({4, 0, 1});
             pFace->setVertex2({4, 3, 2});
             pFace->setVertex3({0, 3, -1});
             return OdDbEntityPtr(pFace);
         },
         {0, 0, -1}, {4, 3, 2}},
        {"leader",
         [](OdDbDatabase*) {
             OdDbLeaderPtr pLeader = OdDbLeader::createObject();
             pLeader->appendVertex({0, 0, 0});
             pLeader->appendVertex({5, 5, 0});
             pLeader->appendVertex({9, 5, 0});
             return OdDbEntityPtr(pLeader);
         },
         {0, 0, 0}, {9, 5, 0}},
        {"viewport",
         [](OdDbDatabase*) {
             OdDbViewportPtr pViewport = OdDbViewport::createObject();
             pViewport->setCenterPoint({100, 50, 0});
             pViewport->setWidth(40.0);
             pViewport->setHeight(20.0);
             return OdDbEntityPtr(pViewport);
         },
         {80, 40, 0}, {120, 60, 0}},
        // Four letters of 0.8 height each, the descent a third of the height.
        {"text",
         [](OdDbDatabase*) {
             OdDbTextPtr pText = OdDbText::createObject();
             pText->setPosition({10, 20, 0});
             pText->setHeight(2.0);
             pText->setTextString(L"ABCD");
             return OdDbEntityPtr(pText);
         },
         {10, 20 - 2.0 / 3.0, 0}, {16.4, 22, 0}},
        {"text turned a quarter, centred",
         [](OdDbDatabase*) {
             OdDbTextPtr pText = OdDbText::createObject();
             pText->setHeight(2.0);
             pText->setTextString(L"ABCD");
             pText->setRotation(kPi / 2.0);
             pText->setHorizontalMode(1);
             pText->setAlignmentPoint({10, 20, 0});
             return OdDbEntityPtr(pText);
         },
         {8, 16.8, 0}, {10 + 2.0 / 3.0, 23.2, 0}},
        // Two lines of height 1: 1 + 5/3 tall, as wide as two letters.
        {"mtext attached at its middle centre",
         [](OdDbDatabase*) {
             OdDbMTextPtr pText = OdDbMText::createObject();
             pText->setLocation({5, 5, 0});
             pText->setTextHeight(1.0);
             pText->setContents(L"AB\\PCD");
             pText->setAttachment(OdDbMText::kMiddleCenter);
             return OdDbEntityPtr(pText);
         },
         {4.2, 5 - 4.0 / 3.0, 0}, {5.8, 5 + 4.0 / 3.0, 0}},
        // A polyline loop with a half circle above, and an edge loop with a
        // clockwise arc, whose angles files give mirrored: 270 to 360
        // clockwise is the quarter from 0 to 90.
        {"hatch",
         [](OdDbDatabase*) {
             OdDbHatchPtr pHatch = OdDbHatch::createObject();
             OdDbHatch::Loop polyline;
             polyline.type = OdDbHatch::kLoopPolyline | OdDbHatch::kLoopExternal;
             polyline.vertices = {{0, 0}, {10, 0}};
             polyline.bulges = {0.0, 1.0};
             pHatch->appendLoop(polyline);
             OdDbHatch::Loop edges;
             OdDbHatch::Edge edge;
             edge.type = OdDbHatch::kCirArc;
             edge.point = {20, 0};
             edge.radius = 4.0;
             edge.counterClockwise = false;
             edge.startAngle = degrees(270.0);
             edge.endAngle = degrees(360.0);
             edges.edges.push_back(edge);
             pHatch->appendLoop(edges);
             pHatch->setElevation(1.0);
             return OdDbEntityPtr(pHatch);
         },
         {0, 0, 1}, {24, 5, 1}},
    };
    for (const Case& row : cases) {
        const OdDbEntityPtr pEntity = row.make(m_pDb.get());
        expectBox(row, pEntity.get());
    }
}

// Kinds whose shape lives in other objects of the drawing: vertices owned
// by a polyline, the entities of a block.
TEST_F(GeomExtents, EntitiesMadeOfOtherObjectsMeasureThem)
{
    const OdDbObjectId modelId = m_pDb->getModelSpaceId();

    // A 2D polyline: a bulge of 1 from (0,0) to (4,0) dips to y = -2.
    const OdDb2dPolylinePtr pPolyline2d = OdDb2dPolyline::createObject();
    append(modelId, pPolyline2d.get());
    for (const auto& [x, y, bulge] : std::vector<std::tuple<double, double, double>>{{0, 0, 1.0}, {4, 0, 0.0}, {4, 3, 0.0}}) {
        const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
        pVertex->setPosition({x, y, 0});
        pVertex->setBulge(bulge);
        pPolyline2d->appendVertex(pVertex.get());
    }
    pPolyline2d->setElevation(2.0);
    expectBox({"2D polyline", nullptr, {0, -2, 2}, {4, 3, 2}}, pPolyline2d.get());

    const OdDb3dPolylinePtr pPolyline3d = OdDb3dPolyline::createObject();
    append(modelId, pPolyline3d.get());
    for (const OdGePoint3d& point : {OdGePoint3d(1, 1, 1), OdGePoint3d(-2, 5, 0), OdGePoint3d(3, 0, 7)}) {
        const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
        pVertex->setPosition(point);
        pPolyline3d->appendVertex(pVertex.get());
    }
    expectBox({"3D polyline", nullptr, {-2, 0, 0}, {3, 5, 7}}, pPolyline3d.get());

    // INNER: a line from (0,0) to (2,1). OUTER: INNER at (10,0), twice as
    // large, turned a quarter: x 8 to 10, y 0 to 4. In model space: OUTER
    // at (100,100), three times as tall, turned a half: x 90 to 92, y 88
    // to 100.
    const OdDbObjectId innerId = addBlock(L"INNER");
    append(innerId, line({0, 0, 0}, {2, 1, 0}).get());
    const OdDbObjectId outerId = addBlock(L"OUTER");
    const OdDbBlockReferencePtr pInner = OdDbBlockReference::createObject();
    pInner->setBlockTableRecord(innerId);
    pInner->setPosition({10, 0, 0});
    pInner->setScaleFactors(OdGeVector3d(2, 2, 2));
    pInner->setRotation(kPi / 2.0);
    append(outerId, pInner.get());
    const OdDbBlockReferencePtr pOuter = OdDbBlockReference::createObject();
    pOuter->setBlockTableRecord(outerId);
    pOuter->setPosition({100, 100, 0});
    pOuter->setScaleFactors(OdGeVector3d(1, 3, 1));
    pOuter->setRotation(kPi);
    append(modelId, pOuter.get());
    expectBox({"nested reference, scaled and turned", nullptr, {90, 88, 0}, {92, 100, 0}}, pOuter.get());

    // As an array of 3 columns 50 apart: the copies go along the turned x
    // axis, to the left.
    pOuter->setColumnCount(3);
    pOuter->setColumnSpacing(50.0);
    expectBox({"array of references", nullptr, {-10, 88, 0}, {92, 100, 0}}, pOuter.get());

    // A dimension is drawn by its block, where it has one.
    const OdDbObjectId dimBlockId = addBlock(L"*D1");
    append(dimBlockId, line({0, 0, 0}, {30, 0, 0}).get());
    append(dimBlockId, line({0, -1, 0}, {0, 7, 0}).get());
    const OdDbDimensionPtr pDimension = OdDbDimension::createObject();
    pDimension->setDefinitionPoint({500, 500, 0});
    append(modelId, pDimension.get());
    expectBox({"dimension without a block", nullptr, {0, 0, 0}, {500, 500, 0}}, pDimension.get());
    pDimension->setDimBlockId(dimBlockId);
    expectBox({"dimension", nullptr, {0, -1, 0}, {30, 7, 0}}, pDimension.get());
}

// A reference measures what its block holds in place, not the block's box
// turned: a circle in a block turned 45 degrees, inside another turned 45
// degrees and scaled, is as wide as it is, however deep it sits.
TEST_F(GeomExtents, ACircleInTurnedNestedBlocksKeepsItsExactBox)
{
    const OdDbObjectId innerId = addBlock(L"WHEEL");
    const OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter({3, 1, 0});
    pCircle->setRadius(2.0);
    append(innerId, pCircle.get());
    const OdDbObjectId middleId = addBlock(L"AXLE");
    const OdDbBlockReferencePtr pMiddle = OdDbBlockReference::createObject();
    pMiddle->setBlockTableRecord(innerId);
    pMiddle->setPosition({10, 0, 0});
    pMiddle->setRotation(kPi / 4.0);
    append(middleId, pMiddle.get());
    const OdDbBlockReferencePtr pOuter = OdDbBlockReference::createObject();
    pOuter->setBlockTableRecord(middleId);
    pOuter->setPosition({100, 100, 5});
    pOuter->setScaleFactors(OdGeVector3d(3, 3, 3));
    pOuter->setRotation(kPi / 4.0);
    append(m_pDb->getModelSpaceId(), pOuter.get());

    const OdGeMatrix3d placed = OdGeMatrix3d::translation({100, 100, 5})
                                * OdGeMatrix3d::rotation(kPi / 4.0, OdGeVector3d::kZAxis)
                                * OdGeMatrix3d::scaling(3.0) * OdGeMatrix3d::translation({10, 0, 0})
                                * OdGeMatrix3d::rotation(kPi / 4.0, OdGeVector3d::kZAxis);
    const OdGePoint3d center = OdGePoint3d(3, 1, 0).transformBy(placed);
    const OdGeVector3d reach(6, 6, 0);
    expectBox({"circle nested twice", nullptr, center - reach, center + reach}, pOuter.get());
}

// The copy of an array in a row and column is the first copy moved along
// the reference's turned axes, in the plane of its normal: here (0,0,-1),
// whose x axis is world -x. Turned a quarter, the columns go up world y
// and the rows along world +x.
TEST_F(GeomExtents, ACopyOfAnArrayIsTheFirstMovedAlongTheTurnedAxes)
{
    const OdDbObjectId blockId = addBlock(L"TILE");
    OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite).get())->setOrigin({1, 2, 0});
    const OdDbBlockReferencePtr pArray = OdDbBlockReference::createObject();
    pArray->setBlockTableRecord(blockId);
    pArray->setPosition({10, 0, 0});
    pArray->setRotation(kPi / 2.0);
    pArray->setNormal(OdGeVector3d(0, 0, -1));
    pArray->setColumnCount(3);
    pArray->setColumnSpacing(5.0);
    pArray->setRowCount(2);
    pArray->setRowSpacing(7.0);
    append(m_pDb->getModelSpaceId(), pArray.get());

    struct Row
    {
        int row;
        int column;
        OdGePoint3d base;       // where the block's base point goes
        OdGePoint3d alongX;     // and the point one unit along the block's x
    };
    const Row rows[] = {
        {0, 0, {-10, 0, 0}, {-10, 1, 0}},
        {0, 2, {-10, 10, 0}, {-10, 11, 0}},
        {1, 0, {-3, 0, 0}, {-3, 1, 0}},
        {1, 2, {-3, 10, 0}, {-3, 11, 0}},
    };
    const OdGeTol tight(1e-12, 1e-12);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.row) + "," + std::to_string(row.column));
        const OdGeMatrix3d transform = pArray->blockTransform(row.row, row.column);
        EXPECT_TRUE(OdGePoint3d(1, 2, 0).transformBy(transform).isEqualTo(row.base, tight));
        EXPECT_TRUE(OdGePoint3d(2, 2, 0).transformBy(transform).isEqualTo(row.alongX, tight));
    }
    EXPECT_TRUE(pArray->blockTransform().isEqualTo(pArray->blockTransform(0, 0), tight));
}

// A block that holds a reference to itself is measured once, not forever.
TEST_F(GeomExtents, ABlockThatHoldsItselfIsMeasuredOnce)
{
    const OdDbObjectId loopId = addBlock(L"LOOP");
    append(loopId, line({0, 0, 0}, {1, 1, 0}).get());
    const OdDbBlockReferencePtr pSelf = OdDbBlockReference::createObject();
    pSelf->setBlockTableRecord(loopId);
    pSelf->setPosition({5, 0, 0});
    append(loopId, pSelf.get());
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(loopId);
    append(m_pDb->getModelSpaceId(), pReference.get());
    // The line; the reference inside adds nothing.
    expectBox({"self-holding block", nullptr, {0, 0, 0}, {1, 1, 0}}, pReference.get());
}

// Nothing to measure: the result says so and the box given is left alone.
TEST_F(GeomExtents, NothingToMeasureLeavesTheBoxAlone)
{
    const OdGeExtents3d before(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
    const OdDbObjectId emptyId = addBlock(L"EMPTY");
    const OdDbBlockReferencePtr pEmptyReference = OdDbBlockReference::createObject();
    pEmptyReference->setBlockTableRecord(emptyId);
    const std::vector<std::pair<const char*, OdDbEntityPtr>> entities = {
        {"empty polyline", OdDbEntityPtr(OdDbPolyline::createObject())},
        {"empty 3D polyline", OdDbEntityPtr(OdDb3dPolyline::createObject())},
        {"empty spline", OdDbEntityPtr(OdDbSpline::createObject())},
        {"reference to an empty block", OdDbEntityPtr(pEmptyReference)},
    };
    for (const auto& [name, pEntity] : entities) {
        OdGeExtents3d extents = before;
        EXPECT_EQ(pEntity->getGeomExtents(extents), eInvalidExtents) << name;
        EXPECT_TRUE(extents.isEqualTo(before)) << name;
    }
}

} // namespace

namespace {

// Drawings another writer made, every kind the fixture scripts know: each
// entity measures, and where the shape is exact on both sides the box
// matches the one ezdxf measures for it.
class GeomExtentsOfFiles : public KitWithDxfFolder<>
{
};

TEST_F(GeomExtentsOfFiles, EveryEntityOfOtherWritersFilesMeasuresAsEzdxfDoes)
{
    makeFixtures("make_entity_fixtures.py", {QStringLiteral("make")});
    makeFixtures("make_annotation_fixtures.py");
    // Where both sides measure the exact shape the boxes match. Texts are
    // estimates here and measured glyph by glyph there, dimensions are
    // drawn through blocks ezdxf renders anew, and references hold texts:
    // those only measure. Splines here, and hatches bounded by spline
    // edges, are bounded by their control points, and wide arcs of
    // polylines by their mitres along the tangents: the box holds ezdxf's.
    const QStringList exact = {QStringLiteral("LINE"),     QStringLiteral("CIRCLE"),   QStringLiteral("ARC"),
                               QStringLiteral("ELLIPSE"),  QStringLiteral("POLYLINE"),
                               QStringLiteral("LWPOLYLINE"), QStringLiteral("SOLID"),
                               QStringLiteral("3DFACE"),   QStringLiteral("LEADER"),
                               QStringLiteral("VIEWPORT"), QStringLiteral("POINT")};
    const QStringList bounds = {QStringLiteral("SPLINE"), QStringLiteral("HATCH")};
    for (const char* name : {"entities_r2018.dxf", "entities_r2000.dxf", "hatches_r2013.dxf",
                             "hatches_r2000.dxf", "polylines_r2013.dxf", "polylines_r2000.dxf",
                             "dimensions_r2013.dxf"}) {
        const OdDbDatabasePtr pDb = m_host.readFile(OdString(path(name)));
        ASSERT_FALSE(pDb.isNull()) << name;
        QString output;
        ASSERT_EQ(TqRunDxfScript("extents_dxf.py", {path(name)}, &output), 0) << output.toStdString();
        int measured = 0;
        for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char(' '));
            if (fields.size() != 9)
                continue;   // not a box line
            const std::string what = (QString::fromUtf8(name) + QLatin1Char(' ') + fields[1] + QLatin1Char(' ')
                                      + fields[0])
                                         .toStdString();
            const OdDbObjectId id(OdDbHandle(fields[0].toULongLong(nullptr, 16)), pDb.get());
            const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
            ASSERT_FALSE(pEntity.isNull()) << what;
            OdGeExtents3d extents;
            ASSERT_EQ(pEntity->getGeomExtents(extents), eOk) << what;
            ++measured;
            const double theirs[4] = {fields[2].toDouble(), fields[3].toDouble(), fields[5].toDouble(),
                                      fields[6].toDouble()};
            const double ours[4] = {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x,
                                    extents.maxPoint().y};
            // ezdxf follows some curves in short chords: a little inside.
            const double tol = 0.01;
            const bool bApproximate = fields[8] != QLatin1String("0");
            if (exact.contains(fields[1]) && !bApproximate) {
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR(ours[k], theirs[k], tol) << what << " bound " << k;
            } else if (bounds.contains(fields[1]) || (exact.contains(fields[1]) && bApproximate)) {
                for (int k = 0; k < 2; ++k) {
                    EXPECT_LE(ours[k], theirs[k] + tol) << what << " bound " << k;
                    EXPECT_GE(ours[k + 2], theirs[k + 2] - tol) << what << " bound " << k + 2;
                }
            }
        }
        EXPECT_GT(measured, 0) << name;
    }
}

} // namespace
