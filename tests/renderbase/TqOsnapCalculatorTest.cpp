#include "support/TqFakeDocument.h"
#include "support/TqTestKitSession.h"

#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqOsnapCalculator.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbText.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

// OSMODE bits.
constexpr int kEndBit = 1;
constexpr int kMidBit = 2;
constexpr int kCenBit = 4;
constexpr int kNodBit = 8;
constexpr int kQuaBit = 16;
constexpr int kPerBit = 128;
constexpr int kNeaBit = 512;
constexpr int kOffBit = 16384;

using Mode = CTqOsnapCalculator::Mode;

std::string Text(const OdGePoint3d* pPoint)
{
    if (!pPoint)
        return "none";
    std::ostringstream out;
    out << '(' << pPoint->x << ", " << pPoint->y << ", " << pPoint->z << ')';
    return out.str();
}

// One pick and the snap it must give.
struct SnapCase
{
    const char* why;
    int osmode;
    OdGePoint3d pick;
    std::optional<OdGePoint3d> expected;   // none: no snap
    int mode = CTqOsnapCalculator::kNone;
};

// A drawing whose objects lie far enough apart (more than twice the default
// aperture of 10) that each pick reaches one object only, unless a case says
// otherwise:
//   a line from (0,0) to (40,0);
//   an arc about (100,0), radius 10, from 0 to 90 degrees;
//   a circle about (200,0), radius 10;
//   a point at (300,0,20), above the plan so that only a plan distance reaches it;
//   a text at (400,0), which has no snaps.
class OsnapOnDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        m_document.m_pDatabase = m_pDb.get();
        m_pManager = std::make_unique<CTqInputPointManagerImpl>(&m_document);
        m_pManager->EnableOsnapCalculation(true);

        OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint(OdGePoint3d(0, 0, 0));
        pLine->setEndPoint(OdGePoint3d(40, 0, 0));
        m_pLine = pLine;
        OdDbArcPtr pArc = OdDbArc::createObject();
        pArc->setCenter(OdGePoint3d(100, 0, 0));
        pArc->setRadius(10);
        pArc->setStartAngle(0);
        pArc->setEndAngle(kPi / 2);
        OdDbCirclePtr pCircle = OdDbCircle::createObject();
        pCircle->setCenter(OdGePoint3d(200, 0, 0));
        pCircle->setRadius(10);
        OdDbPointPtr pPoint = OdDbPoint::createObject();
        pPoint->setPosition(OdGePoint3d(300, 0, 20));
        OdDbTextPtr pText = OdDbText::createObject();
        pText->setPosition(OdGePoint3d(400, 0, 0));

        const OdDbBlockTableRecordPtr pSpace =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        for (OdDbEntity* pEntity : {static_cast<OdDbEntity*>(pLine.get()),
                                    static_cast<OdDbEntity*>(pArc.get()),
                                    static_cast<OdDbEntity*>(pCircle.get()),
                                    static_cast<OdDbEntity*>(pPoint.get()),
                                    static_cast<OdDbEntity*>(pText.get())})
            pSpace->appendOdDbEntity(pEntity);
    }

    void TearDown() override
    {
        m_pManager.reset();
        m_pLine.release();
        m_pDb.release();
        m_kit.Stop();
    }

    // The snap the manager computes at pick for osmode.
    const OdGePoint3d* SnapAt(const OdGePoint3d& pick, int osmode)
    {
        m_pManager->SetCurrentOSMODE(osmode);
        m_pManager->SetPrimaryPoint(pick, false);
        return m_pManager->GetOsnapPoint(false);
    }

    void Check(const SnapCase& row)
    {
        SCOPED_TRACE(row.why);
        const OdGePoint3d* pSnap = SnapAt(row.pick, row.osmode);
        if (!row.expected) {
            EXPECT_EQ(pSnap, nullptr) << "found " << Text(pSnap);
            EXPECT_EQ(m_pManager->GetOsnapPointMode(), CTqOsnapCalculator::kNone);
            return;
        }
        ASSERT_NE(pSnap, nullptr);
        EXPECT_TRUE(pSnap->isEqualTo(*row.expected, OdGeTol(1e-6, 1e-6)))
            << "found " << Text(pSnap) << ", expected " << Text(&*row.expected);
        EXPECT_EQ(m_pManager->GetOsnapPointMode(), row.mode);
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdStaticRxObject<CTqFakeDocument> m_document;
    std::unique_ptr<CTqInputPointManagerImpl> m_pManager;
    OdDbLinePtr m_pLine;
};

const double kHalfRoot2 = std::sqrt(0.5);

} // namespace

TEST_F(OsnapOnDrawing, EachModeSnapsToItsPointsOnly)
{
    const OdGePoint3d arcMiddle(100 + 10 * kHalfRoot2, 10 * kHalfRoot2, 0);
    const SnapCase kCases[] = {
        {"end of a line", kEndBit, {1, 1, 0}, OdGePoint3d(0, 0, 0), Mode::kEnd},
        {"other end of a line", kEndBit, {38, 2, 0}, OdGePoint3d(40, 0, 0), Mode::kEnd},
        {"start of an arc", kEndBit, {109, 1, 0}, OdGePoint3d(110, 0, 0), Mode::kEnd},
        {"end of an arc", kEndBit, {101, 9, 0}, OdGePoint3d(100, 10, 0), Mode::kEnd},
        {"a circle has no ends", kEndBit, {208, 2, 0}, std::nullopt},
        {"a point has no ends", kEndBit, {300, 0, 0}, std::nullopt},
        {"a text has no snaps", kEndBit | kNeaBit | kNodBit, {400, 0, 0}, std::nullopt},

        {"middle of a line", kMidBit, {19, 1, 0}, OdGePoint3d(20, 0, 0), Mode::kMid},
        {"middle of an arc", kMidBit, {106, 6, 0}, arcMiddle, Mode::kMid},
        {"a circle has no middle", kMidBit, {208, 2, 0}, std::nullopt},

        {"centre near the pick", kCenBit, {101, 1, 0}, OdGePoint3d(100, 0, 0), Mode::kCenter},
        {"centre of a circle picked on its edge, farther than the aperture", kCenBit,
         {210, 1, 0}, OdGePoint3d(200, 0, 0), Mode::kCenter},
        {"centre of an arc picked on the arc", kCenBit, {100, 11, 0}, OdGePoint3d(100, 0, 0),
         Mode::kCenter},
        {"neither the circle nor its centre in reach", kCenBit, {230, 0, 0}, std::nullopt},
        {"a line has no centre", kCenBit, {20, 1, 0}, std::nullopt},

        {"node measured in plan, whatever its height", kNodBit, {303, 4, 0},
         OdGePoint3d(300, 0, 20), Mode::kNode},
        {"a line has no node", kNodBit, {20, 1, 0}, std::nullopt},

        {"quadrant at 0 degrees", kQuaBit, {208, 3, 0}, OdGePoint3d(210, 0, 0), Mode::kQuadrant},
        {"quadrant at 270 degrees", kQuaBit, {198, -9, 0}, OdGePoint3d(200, -10, 0),
         Mode::kQuadrant},
        {"quadrant of an arc at its end", kQuaBit, {102, 9, 0}, OdGePoint3d(100, 10, 0),
         Mode::kQuadrant},
        {"an arc's quadrant outside its sweep", kQuaBit, {92, 2, 0}, std::nullopt},

        {"nearest on a line", kNeaBit, {13, 4, 0}, OdGePoint3d(13, 0, 0), Mode::kNearest},
        {"nearest past a line's end is the end", kNeaBit, {-3, 4, 0}, OdGePoint3d(0, 0, 0),
         Mode::kNearest},
        {"nearest on a circle", kNeaBit, {203, 4, 0}, OdGePoint3d(206, 8, 0), Mode::kNearest},
        {"nearest on an arc", kNeaBit, {105, 5, 0}, arcMiddle, Mode::kNearest},
        {"nearest beside an arc's sweep is its nearer end", kNeaBit, {105, -3, 0},
         OdGePoint3d(110, 0, 0), Mode::kNearest},
        {"a point is no curve", kNeaBit, {301, 1, 0}, std::nullopt},
    };
    for (const SnapCase& row : kCases)
        Check(row);
}

TEST_F(OsnapOnDrawing, PerpendicularDropsFromTheBasePoint)
{
    struct PerCase
    {
        SnapCase snap;
        OdGePoint3d base;
    };
    const PerCase kCases[] = {
        {{"foot on a line", kPerBit, {25, 1, 0}, OdGePoint3d(20, 0, 0), Mode::kPerpendicular},
         {20, 30, 0}},
        {{"foot farther than the aperture, the line under the pick", kPerBit, {35, 1, 0},
          OdGePoint3d(20, 0, 0), Mode::kPerpendicular},
         {20, 30, 0}},
        {{"foot on the line's extension", kPerBit, {35, 1, 0}, std::nullopt}, {60, 30, 0}},
        {{"the nearer of a circle's two feet", kPerBit, {207, 7, 0}, OdGePoint3d(200, 10, 0),
          Mode::kPerpendicular},
         {200, 50, 0}},
        {{"the far foot when the pick is there", kPerBit, {203, -9, 0},
          OdGePoint3d(200, -10, 0), Mode::kPerpendicular},
         {200, 50, 0}},
        {{"an arc's feet outside its sweep", kPerBit, {108, 5, 0}, std::nullopt},
         {70, 30, 0}},
        {{"a base at the centre has no perpendicular", kPerBit, {208, 5, 0}, std::nullopt},
         {200, 0, 0}},
    };
    for (const PerCase& row : kCases) {
        m_pManager->SetBasePoint(row.base);
        Check(row.snap);
    }
}

TEST_F(OsnapOnDrawing, NearestSnapWinsAndNearestPointOnlyAsALastResort)
{
    const OdGePoint3d arcMiddle(100 + 10 * kHalfRoot2, 10 * kHalfRoot2, 0);
    const SnapCase kCases[] = {
        {"middle nearer than the end, both in reach", kEndBit | kMidBit, {107, 6, 0},
         arcMiddle, Mode::kMid},
        {"end nearer than the middle, both in reach", kEndBit | kMidBit, {109, 2, 0},
         OdGePoint3d(110, 0, 0), Mode::kEnd},
        {"an end in reach beats the nearer nearest point", kEndBit | kNeaBit, {5, 1, 0},
         OdGePoint3d(0, 0, 0), Mode::kEnd},
        {"nearest point when nothing else is in reach", kEndBit | kNeaBit, {15, 1, 0},
         OdGePoint3d(15, 0, 0), Mode::kNearest},
        {"quadrant nearer than the centre", kCenBit | kQuaBit, {202, 9, 0},
         OdGePoint3d(200, 10, 0), Mode::kQuadrant},
        {"centre nearer than the quadrant", kCenBit | kQuaBit, {197, -2, 0},
         OdGePoint3d(200, 0, 0), Mode::kCenter},
        {"every running mode, at the arc's start", 0x3fff, {110.5, 0.5, 0},
         OdGePoint3d(110, 0, 0), Mode::kEnd},
    };
    for (const SnapCase& row : kCases)
        Check(row);
}

TEST_F(OsnapOnDrawing, ApertureLimitsTheReach)
{
    struct ApertureCase
    {
        SnapCase snap;
        short aperture;
    };
    const ApertureCase kCases[] = {
        {{"at the default of 10", kEndBit, {6, 8, 0}, OdGePoint3d(0, 0, 0), Mode::kEnd}, 10},
        {{"just out of a smaller aperture", kEndBit, {6, 8, 0}, std::nullopt}, 9},
        {{"on the edge counts", kEndBit, {3, 4, 0}, OdGePoint3d(0, 0, 0), Mode::kEnd}, 5},
        {{"the circle out of reach: no centre", kCenBit, {213, 0, 0}, std::nullopt}, 2},
        {{"the circle in reach", kCenBit, {213, 0, 0}, OdGePoint3d(200, 0, 0), Mode::kCenter},
         3},
    };
    for (const ApertureCase& row : kCases) {
        m_host.setAPERTURE(row.aperture);
        Check(row.snap);
    }
}

TEST_F(OsnapOnDrawing, OffBitSwitchAndErasedObjectsFindNothing)
{
    const OdGePoint3d pick(1, 1, 0);
    EXPECT_EQ(SnapAt(pick, kEndBit | kOffBit), nullptr) << "OSMODE's off bit";
    EXPECT_EQ(SnapAt(pick, 0), nullptr) << "no mode";

    // The calculation switched off: nothing unless asked even if off.
    m_pManager->EnableOsnapCalculation(false);
    EXPECT_EQ(SnapAt(pick, kEndBit), nullptr);
    const OdGePoint3d* pEvenIfOff = m_pManager->GetOsnapPoint(true);
    ASSERT_NE(pEvenIfOff, nullptr);
    EXPECT_EQ(*pEvenIfOff, OdGePoint3d(0, 0, 0));
    m_pManager->EnableOsnapCalculation(true);

    m_pLine->erase();
    EXPECT_EQ(SnapAt(pick, kEndBit), nullptr) << "an erased line";

    // A manager without a drawing computes nothing.
    CTqInputPointManagerImpl noDrawing(nullptr);
    noDrawing.EnableOsnapCalculation(true);
    noDrawing.SetCurrentOSMODE(kEndBit);
    noDrawing.SetPrimaryPoint(pick, false);
    EXPECT_EQ(noDrawing.GetOsnapPoint(true), nullptr);
}

TEST_F(OsnapOnDrawing, APointSetFromOutsideWinsUntilCleared)
{
    const OdGePoint3d pick(1, 1, 0);
    const OdGePoint3d set(7, 7, 0);
    m_pManager->SetOsnapPoint(&set, Mode::kQuadrant);
    const OdGePoint3d* pSnap = SnapAt(pick, kEndBit);
    ASSERT_NE(pSnap, nullptr);
    EXPECT_EQ(*pSnap, set);
    EXPECT_EQ(m_pManager->GetOsnapPointMode(), Mode::kQuadrant);

    // Without a mode it has none.
    m_pManager->SetOsnapPoint(&set);
    EXPECT_EQ(*SnapAt(pick, kEndBit), set);
    EXPECT_EQ(m_pManager->GetOsnapPointMode(), Mode::kNone);

    // Cleared, the drawing's snap is computed again, and follows the pick.
    m_pManager->SetOsnapPoint(nullptr);
    Check({"computed again", kEndBit, pick, OdGePoint3d(0, 0, 0), Mode::kEnd});
    Check({"follows the pick", kEndBit, {39, 1, 0}, OdGePoint3d(40, 0, 0), Mode::kEnd});
    Check({"and drops it out of reach", kEndBit, {20, 1, 0}, std::nullopt});
}

TEST_F(OsnapOnDrawing, TheCursorPointIsReplacedByTheSnapAroundIt)
{
    m_pManager->SetCurrentOSMODE(kEndBit);
    m_pManager->SetPrimaryPoint(OdGePoint3d(5, 50, 0), false);   // far from everything
    m_pManager->SetPrimaryPoint(OdGePoint3d(39, 2, 0), true);
    EXPECT_EQ(m_pManager->GetPrimaryPoint(), OdGePoint3d(40, 0, 0))
        << "the snap is looked for around the new point, not the old one";

    m_pManager->SetPrimaryPoint(OdGePoint3d(20, 5, 0), true);
    EXPECT_EQ(m_pManager->GetPrimaryPoint(), OdGePoint3d(20, 5, 0)) << "nothing in reach";
}
