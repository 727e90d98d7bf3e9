#include "services/TqDbExtensionImpl.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>

#include <kernel/TqObjectManager.h>
#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb2dVertex.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbMemoryDwgFiler.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbXline.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdGsNode.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;

// The hook with its kernel box routines counted, and failing when asked.
class CountingHook : public CTqDbExtensionImpl
{
public:
    mutable int m_nCurveCalls = 0;
    bool m_bFail = false;

protected:
    OdResult CurveExtents(const OdGeCurve3d& curve, OdGeExtents3d& box, bool bRough) const override
    {
        ++m_nCurveCalls;
        return m_bFail ? eInvalidInput : CTqDbExtensionImpl::CurveExtents(curve, box, bRough);
    }
    OdResult SplineExtents(const OdDbSpline* pSpline, OdGeExtents3d& box, bool bRough) const override
    {
        ++m_nCurveCalls;
        return m_bFail ? eInvalidInput : CTqDbExtensionImpl::SplineExtents(pSpline, box, bRough);
    }
};

// A graphics node as the test sets it.
class FakeNode : public OdGsNode
{
public:
    FakeNode(bool bHasExtents, bool bEmpty, const OdGeExtents3d& box = OdGeExtents3d())
        : m_bHasExtents(bHasExtents)
        , m_bEmpty(bEmpty)
        , m_box(box)
    {
    }
    bool hasExtents() const override { return m_bHasExtents; }
    bool isEmpty() const override { return m_bEmpty; }
    bool extents(OdGeExtents3d& extents) const override
    {
        extents = m_box;
        return m_box.isValidExtents();
    }

private:
    bool m_bHasExtents;
    bool m_bEmpty;
    OdGeExtents3d m_box;
};

// A block reference whose own (kit) box is fixed, to tell it from others.
class FixedBoxReference : public OdDbBlockReference
{
protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override
    {
        extents.set(OdGePoint3d(5, 5, 5), OdGePoint3d(6, 6, 6));
        return eOk;
    }
};

// The object as read back from its fields: the same geometry, not
// modified (as objects read from a file are).
template <class T>
OdSmartPtr<T> unmodifiedCopy(const T* pSource)
{
    OdDbMemoryDwgFiler filer;
    pSource->dwgOutFields(&filer);
    filer.seek(0, OdDb::kSeekFromStart);
    OdSmartPtr<T> pCopy = OdRxObjectImpl<T>::createObject();
    pCopy->dwgInFields(&filer);
    return pCopy;
}

OdDbLinePtr makeLine(double thickness)
{
    OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pLine->setStartPoint(OdGePoint3d(0, 0, 0));
    pLine->setEndPoint(OdGePoint3d(10, 0, 0));
    pLine->setThickness(thickness);
    return pLine;
}

OdDbArcPtr makeArc(double radius, double thickness, double start = 0.0, double end = kPi / 2.0)
{
    OdDbArcPtr pArc = OdRxObjectImpl<OdDbArc>::createObject();
    pArc->setCenter(OdGePoint3d(3, 4, 5));
    pArc->setRadius(radius);
    pArc->setThickness(thickness);
    pArc->setStartAngle(start);
    pArc->setEndAngle(end);
    return pArc;
}

OdDbEllipsePtr makeEllipse()
{
    // A quarter of the ellipse with semi-axes 2 and 1.
    OdDbEllipsePtr pEllipse = OdRxObjectImpl<OdDbEllipse>::createObject();
    pEllipse->setMajorAxis(OdGeVector3d(2, 0, 0));
    pEllipse->setRadiusRatio(0.5);
    pEllipse->setStartParam(0.0);
    pEllipse->setEndParam(kPi / 2.0);
    return pEllipse;
}

const OdGeExtents3d kEmpty;

OdGeExtents3d box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return OdGeExtents3d(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
}

// A hub whose object manager is the test's, registered for the test.
class ExtentsWithCache : public ::testing::Test
{
protected:
    ExtentsWithCache()
    {
        m_services.m_pObjectManager = &m_manager;
        SetTqSystemServices(&m_services);
    }
    ~ExtentsWithCache() override { SetTqSystemServices(nullptr); }

    CTqObjectManager m_manager;
    CTqFakeSystemServices m_services;
    CountingHook m_hook;
};

TEST_F(ExtentsWithCache, EntitiesAndFlags)
{
    struct Row
    {
        std::string what;
        std::function<OdDbEntityPtr()> make;
        bool bFirst;
        bool bCache;
        OdResult result;
        OdGeExtents3d expected;
    };
    OdStaticRxObject<FakeNode> emptyNode(true, true);
    const std::vector<Row> rows = {
        {"line, thickness 5", [] { return makeLine(5.0); }, false, false, eOk, box(0, 0, 0, 10, 0, 5)},
        {"line, thickness -5", [] { return makeLine(-5.0); }, false, false, eOk, box(0, 0, -5, 10, 0, 0)},
        {"line, thickness within tolerance", [] { return makeLine(1e-11); }, false, false, eOk,
         box(0, 0, 0, 10, 0, 0)},
        {"arc of radius 1e-11", [] { return makeArc(1e-11, 7.0); }, false, true, eOk, box(3, 4, 5, 3, 4, 5)},
        {"circle of radius 1e-11",
         [] {
             OdDbCirclePtr pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
             pCircle->setCenter(OdGePoint3d(3, 4, 5));
             pCircle->setRadius(1e-11);
             pCircle->setThickness(7.0);
             return OdDbEntityPtr(pCircle);
         },
         false, true, eOk, box(3, 4, 5, 3, 4, 5)},
        {"quarter arc, exact", [] { return makeArc(1.0, 0.0); }, false, false, eOk, box(3, 4, 5, 4, 5, 5)},
        {"quarter arc, rough: its circle", [] { return makeArc(1.0, 0.0); }, true, false, eOk,
         box(2, 3, 5, 4, 5, 5)},
        {"quarter arc, thickness 2", [] { return makeArc(1.0, 2.0); }, false, false, eOk, box(3, 4, 5, 4, 5, 7)},
        {"construction line, first flag clear",
         [] {
             OdDbXlinePtr pXline = OdRxObjectImpl<OdDbXline>::createObject();
             pXline->setBasePoint(OdGePoint3d(1, 2, 3));
             return OdDbEntityPtr(pXline);
         },
         false, true, eInvalidExtents, kEmpty},
        {"construction line, first flag set",
         [] {
             OdDbXlinePtr pXline = OdRxObjectImpl<OdDbXline>::createObject();
             pXline->setBasePoint(OdGePoint3d(1, 2, 3));
             pXline->setUnitDir(OdGeVector3d(0, -1, 0));
             return OdDbEntityPtr(pXline);
         },
         true, false, eOk, box(1, 1, 3, 1, 2, 3)},
        {"ray, first flag clear", [] { return OdDbEntityPtr(OdRxObjectImpl<OdDbRay>::createObject()); }, false,
         false, eInvalidExtents, kEmpty},
        {"ray, first flag set",
         [] {
             OdDbRayPtr pRay = OdRxObjectImpl<OdDbRay>::createObject();
             pRay->setBasePoint(OdGePoint3d(1, 2, 3));
             return OdDbEntityPtr(pRay);
         },
         true, false, eOk, box(1, 2, 3, 2, 2, 3)},
        {"quarter ellipse, exact", [] { return makeEllipse(); }, false, true, eOk, box(0, 0, 0, 2, 1, 0)},
        {"quarter ellipse, rough: its ellipse", [] { return makeEllipse(); }, true, true, eOk,
         box(-2, -1, 0, 2, 1, 0)},
        {"polyline with a bulge",
         [] {
             // A half circle from (0,0) to (2,0) passing below, then up.
             OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
             pPolyline->addVertexAt(0, OdGePoint2d(0, 0), 1.0);
             pPolyline->addVertexAt(1, OdGePoint2d(2, 0));
             pPolyline->addVertexAt(2, OdGePoint2d(2, 3));
             pPolyline->setElevation(1.0);
             return OdDbEntityPtr(pPolyline);
         },
         false, true, eOk, box(0, -1, 1, 2, 3, 1)},
        {"polyline without segments",
         [] {
             OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
             pPolyline->addVertexAt(0, OdGePoint2d(4, 4));
             return OdDbEntityPtr(pPolyline);
         },
         false, true, eInvalidExtents, kEmpty},
        {"other entity, empty graphics node: box untouched",
         [&emptyNode] {
             OdDbPointPtr pPoint = OdRxObjectImpl<OdDbPoint>::createObject();
             pPoint->setGsNode(&emptyNode);
             return OdDbEntityPtr(pPoint);
         },
         false, true, eNullExtents, box(-7, -7, -7, -7, -7, -7)},
        {"other entity without node: drawn",
         [] {
             OdDbPointPtr pPoint = unmodifiedCopy(OdRxObjectImpl<OdDbPoint>::createObject().get());
             return OdDbEntityPtr(pPoint);
         },
         false, true, eOk, box(0, 0, 0, 0, 0, 0)},
        {"block reference, first flag, no node: the kit's box",
         [] { return OdDbEntityPtr(OdRxObjectImpl<FixedBoxReference>::createObject()); }, true, true, eOk,
         box(5, 5, 5, 6, 6, 6)},
    };
    for (const Row& row : rows) {
        const OdDbEntityPtr pEntity = row.make();
        OdGeExtents3d extents = box(-7, -7, -7, -7, -7, -7);
        EXPECT_EQ(row.result, m_hook.getGeomExtents(pEntity.get(), extents, row.bFirst, row.bCache)) << row.what;
        EXPECT_TRUE(extents.isEqualTo(row.expected, OdGeTol(1e-9, 1e-9)))
            << row.what << ": (" << extents.minPoint().x << ", " << extents.minPoint().y << ", "
            << extents.minPoint().z << ") - (" << extents.maxPoint().x << ", " << extents.maxPoint().y << ", "
            << extents.maxPoint().z << ")";
        pEntity->setGsNode(nullptr);
    }
    EXPECT_EQ(0u, m_manager.Cache().Count()) << "modified or uncached entities leave nothing behind";
}

TEST_F(ExtentsWithCache, AKeptBoxSparesTheCurveRoutinePerSlot)
{
    const OdDbArcPtr pArc = makeArc(1.0, 0.0);
    OdGeExtents3d first;
    OdGeExtents3d second;
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), first, false, true));
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), second, false, true));
    EXPECT_EQ(1, m_hook.m_nCurveCalls);
    EXPECT_TRUE(first.isEqualTo(second));
    EXPECT_EQ(1u, m_manager.Cache().Count());
    // The other slot is measured once on its own; the first stays.
    OdGeExtents3d rough;
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), rough, true, true));
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), rough, true, true));
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), second, false, true));
    EXPECT_EQ(2, m_hook.m_nCurveCalls);
    EXPECT_TRUE(rough.isEqualTo(box(2, 3, 5, 4, 5, 5)));
    EXPECT_TRUE(first.isEqualTo(second));
    // Without the cache flag the routine runs every time.
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), second, false, false));
    EXPECT_EQ(3, m_hook.m_nCurveCalls);
}

TEST_F(ExtentsWithCache, AModifiedEllipseNeitherReadsNorFillsTheCache)
{
    const OdDbEllipsePtr pModified = makeEllipse();
    ASSERT_TRUE(pModified->isModified());
    OdGeExtents3d extents;
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(eOk, m_hook.getGeomExtents(pModified.get(), extents, false, true));
    EXPECT_EQ(2, m_hook.m_nCurveCalls);
    EXPECT_EQ(0u, m_manager.Cache().Count());

    const OdDbEllipsePtr pRead = unmodifiedCopy(pModified.get());
    ASSERT_FALSE(pRead->isModified());
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(eOk, m_hook.getGeomExtents(pRead.get(), extents, false, true));
    EXPECT_EQ(3, m_hook.m_nCurveCalls);
    EXPECT_EQ(1u, m_manager.Cache().Count());
    EXPECT_TRUE(extents.isEqualTo(box(0, 0, 0, 2, 1, 0)));
}

TEST_F(ExtentsWithCache, TheModifyAndDestroyNoticesDropTheKeptBox)
{
    const OdDbArcPtr pArc = makeArc(1.0, 0.0);
    const OdDbArcPtr pOther = makeArc(2.0, 0.0);
    OdGeExtents3d extents;
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), extents, false, true));
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pOther.get(), extents, false, true));
    ASSERT_EQ(2u, m_manager.Cache().Count());
    m_hook.OnObjectModified(pArc.get());
    EXPECT_EQ(1u, m_manager.Cache().Count());
    ASSERT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), extents, false, true));
    EXPECT_EQ(3, m_hook.m_nCurveCalls);
    m_hook.OnObjectAboutToDestroy(pOther.get());
    m_hook.OnObjectAboutToDestroy(pArc.get());
    EXPECT_EQ(0u, m_manager.Cache().Count());
}

TEST_F(ExtentsWithCache, MovingAVertexDropsItsPolylinesKeptBox)
{
    OdRxObjectImpl<CODASystemServices> kitServices;
    TqTestKitSession kit;
    kit.Start(&kitServices);
    OdDbDatabasePtr pDb = OdRxObjectImpl<OdDbDatabase>::createObject();
    pDb->initialize();
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(pModel.isNull());
    const OdDb2dPolylinePtr pPolyline = OdDb2dPolyline::createObject();
    pModel->appendOdDbEntity(pPolyline.get());
    OdDb2dVertexPtr pMoved;
    for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0)}) {
        pMoved = OdDb2dVertex::createObject();
        pMoved->setPosition(point);
        pPolyline->appendVertex(pMoved.get());
    }
    const OdDbLinePtr pLine = makeLine(0.0);
    pModel->appendOdDbEntity(pLine.get());
    // Boxes as a request keeps them.
    m_manager.InsertObj<CTqPolylineCtx>(pPolyline.get(), pPolyline->objectId(), nullptr, nullptr);
    m_manager.InsertObj<CTqArcCtx>(pLine.get(), pLine->objectId(), nullptr, nullptr);
    ASSERT_EQ(2u, m_manager.Cache().Count());

    pMoved->setPosition(OdGePoint3d(4, 3, 0));
    m_hook.OnObjectModified(pMoved.get());
    EXPECT_EQ(1u, m_manager.Cache().Count()) << "the polyline's box went, the line's stayed";
    m_hook.OnObjectModified(pLine.get());
    EXPECT_EQ(0u, m_manager.Cache().Count());
}

TEST_F(ExtentsWithCache, AFailedRequestLeavesNoContext)
{
    m_hook.m_bFail = true;
    const OdDbArcPtr pArc = makeArc(1.0, 0.0);
    OdGeExtents3d extents;
    EXPECT_EQ(eNotApplicable, m_hook.getGeomExtents(pArc.get(), extents, false, true));
    EXPECT_FALSE(extents.isValidExtents());
    EXPECT_EQ(0u, m_manager.Cache().Count());
    // A polyline whose segment fails ends the request the same way.
    OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
    pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
    pPolyline->addVertexAt(1, OdGePoint2d(1, 0));
    const OdDbPolylinePtr pRead = unmodifiedCopy(pPolyline.get());
    EXPECT_EQ(eNotApplicable, m_hook.getGeomExtents(pRead.get(), extents, true));
    EXPECT_EQ(0u, m_manager.Cache().Count());
}

TEST_F(ExtentsWithCache, AnEntitysOwnRequestComesThroughTheHookAndItsCache)
{
    SetTqDbExtension(&m_hook);
    // As read from a file: a modified entity does not use the cache.
    const OdDbArcPtr pArc = unmodifiedCopy(makeArc(1.0, 0.0).get());
    OdGeExtents3d first;
    OdGeExtents3d second;
    const OdResult firstResult = pArc->getGeomExtents(first);
    const OdResult secondResult = pArc->getGeomExtents(second);
    const int nCurveCalls = m_hook.m_nCurveCalls;
    const size_t nKept = m_manager.Cache().Count();
    SetTqDbExtension(nullptr);
    ASSERT_EQ(eOk, firstResult);
    ASSERT_EQ(eOk, secondResult);
    EXPECT_EQ(1, nCurveCalls) << "the second request was answered from the kept box";
    EXPECT_EQ(1u, nKept);
    EXPECT_TRUE(first.isEqualTo(box(3, 4, 5, 4, 5, 5)));
    EXPECT_TRUE(second.isEqualTo(first));
}

// A polyline's segments are its centre line; its bands reach half their
// width beyond it, and a box without them cuts wide polylines off.
TEST_F(ExtentsWithCache, AWidePolylinesBoxHoldsItsBands)
{
    struct Row
    {
        std::string what;
        double constantWidth;
        double startWidth;
        double endWidth;
        OdGeExtents3d expected;
    };
    const std::vector<Row> rows = {
        {"no width", 0.0, 0.0, 0.0, box(0, 0, 0, 10, 0, 0)},
        {"constant width 2", 2.0, 0.0, 0.0, box(0, -1, 0, 10, 1, 0)},
        {"tapering from 4 to 0", 0.0, 4.0, 0.0, box(0, -2, 0, 10, 2, 0)},
    };
    // Kept alive together: the cache knows an object by its address.
    std::vector<OdDbPolylinePtr> polylines;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OdDbPolylinePtr pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
        pPolyline->addVertexAt(0, OdGePoint2d(0, 0), 0.0, row.startWidth, row.endWidth);
        pPolyline->addVertexAt(1, OdGePoint2d(10, 0));
        pPolyline->setConstantWidth(row.constantWidth);
        const OdDbPolylinePtr pRead = unmodifiedCopy(pPolyline.get());
        polylines.push_back(pRead);
        OdGeExtents3d extents;
        ASSERT_EQ(eOk, m_hook.getGeomExtents(pRead.get(), extents, true));
        EXPECT_TRUE(extents.isEqualTo(row.expected));
        // The kept box is the same one.
        ASSERT_EQ(eOk, m_hook.getGeomExtents(pRead.get(), extents, true));
        EXPECT_TRUE(extents.isEqualTo(row.expected));
    }
}

TEST_F(ExtentsWithCache, TheGraphicsBoxComesBeforeTheCurveRoutine)
{
    const OdDbArcPtr pArc = makeArc(1.0, 0.0);
    OdStaticRxObject<FakeNode> node(true, false, box(-1, -1, -1, 1, 1, 1));
    pArc->setGsNode(&node);
    OdGeExtents3d extents;
    EXPECT_EQ(eOk, m_hook.getGeomExtents(pArc.get(), extents, false, true));
    EXPECT_TRUE(extents.isEqualTo(box(-1, -1, -1, 1, 1, 1)));
    EXPECT_EQ(0, m_hook.m_nCurveCalls);
    // A block reference not modified takes it too; one that knows none
    // is drawn (its kit box here) or, with the first flag, the kit's box.
    const OdDbBlockReferencePtr pReference = OdRxObjectImpl<FixedBoxReference>::createObject();
    pReference->setGsNode(&node);
    EXPECT_EQ(eOk, m_hook.getGeomExtents(pReference.get(), extents, false, true));
    EXPECT_TRUE(extents.isEqualTo(box(-1, -1, -1, 1, 1, 1)));
    OdStaticRxObject<FakeNode> unknown(false, false);
    pReference->setGsNode(&unknown);
    EXPECT_EQ(eOk, m_hook.getGeomExtents(pReference.get(), extents, false, true));
    EXPECT_TRUE(extents.isEqualTo(box(5, 5, 5, 6, 6, 6)));
    pArc->setGsNode(nullptr);
    pReference->setGsNode(nullptr);
    EXPECT_EQ(0u, m_manager.Cache().Count()) << "no box of the kernel's was kept";
}

// The cubic from (0,0) over (1,2) and (2,-2) to (3,0): it crosses the x
// axis at its ends and in the middle, at (1.5, 0).
OdDbSplinePtr makeWave()
{
    OdDbSplinePtr pSpline = OdRxObjectImpl<OdDbSpline>::createObject();
    pSpline->setNurbsData(3,
                          {OdGePoint3d(0.0, 0.0, 0.0), OdGePoint3d(1.0, 2.0, 0.0), OdGePoint3d(2.0, -2.0, 0.0),
                           OdGePoint3d(3.0, 0.0, 0.0)},
                          {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0}, {});
    return pSpline;
}

TEST(DbHookSplineIntersect, ASegmentAcrossGivesThePointsInOrder)
{
    const OdDbSplinePtr pSpline = makeWave();
    const OdGeLineSeg3d segment(OdGePoint3d(-1.0, 0.0, 0.0), OdGePoint3d(4.0, 0.0, 0.0));
    OdGePoint3dArray points;
    points.push_back(OdGePoint3d(9.0, 9.0, 9.0));   // the caller's: kept
    ASSERT_TRUE(CTqDbExtensionImpl().intersectWith(pSpline.get(), &segment, 0, points, OdGeTol()));
    const OdGePoint3d expected[] = {OdGePoint3d(9.0, 9.0, 9.0), OdGePoint3d(0.0, 0.0, 0.0),
                                    OdGePoint3d(1.5, 0.0, 0.0), OdGePoint3d(3.0, 0.0, 0.0)};
    ASSERT_EQ(4u, points.size());
    for (unsigned int i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(expected[i].x, points[i].x, 1e-9) << i;
        EXPECT_NEAR(expected[i].y, points[i].y, 1e-9) << i;
        EXPECT_NEAR(expected[i].z, points[i].z, 1e-9) << i;
    }
}

TEST(DbHookSplineIntersect, ASegmentThatStopsShortOrPassesByGivesFalse)
{
    const OdDbSplinePtr pSpline = makeWave();
    const OdGeLineSeg3d segments[] = {
        OdGeLineSeg3d(OdGePoint3d(-1.0, 5.0, 0.0), OdGePoint3d(4.0, 5.0, 0.0)),     // above the wave
        OdGeLineSeg3d(OdGePoint3d(0.2, 0.0, 0.0), OdGePoint3d(1.3, 0.0, 0.0)),      // between crossings
        OdGeLineSeg3d(OdGePoint3d(1.5, 0.0, 1.0), OdGePoint3d(1.5, 0.0, 5.0)),      // over a crossing, off plane
    };
    for (const OdGeLineSeg3d& segment : segments) {
        OdGePoint3dArray points;
        points.push_back(OdGePoint3d(9.0, 9.0, 9.0));
        EXPECT_FALSE(CTqDbExtensionImpl().intersectWith(pSpline.get(), &segment, 0, points, OdGeTol()));
        ASSERT_EQ(1u, points.size());
        EXPECT_EQ(OdGePoint3d(9.0, 9.0, 9.0), points[0]);
    }
}

TEST(DbHookSplineIntersect, CurvesOtherThanASegmentAreNotIntersected)
{
    const OdDbSplinePtr pSpline = makeWave();
    // The unit circle round (1.5, 0) meets the wave, but is not a segment.
    const OdGeCircArc3d circle(OdGePoint3d(1.5, 0.0, 0.0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0,
                               6.283185307179586);
    OdGePoint3dArray points;
    EXPECT_FALSE(CTqDbExtensionImpl().intersectWith(pSpline.get(), &circle, 0, points, OdGeTol()));
    EXPECT_TRUE(points.isEmpty());
    const OdGeLineSeg3d segment(OdGePoint3d(-1.0, 0.0, 0.0), OdGePoint3d(4.0, 0.0, 0.0));
    EXPECT_FALSE(CTqDbExtensionImpl().intersectWith(nullptr, &segment, 0, points, OdGeTol()));
    EXPECT_FALSE(CTqDbExtensionImpl().intersectWith(pSpline.get(), nullptr, 0, points, OdGeTol()));
}

} // namespace
