#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kernel/TqModule.h>
#include <kernel/TqTracker.h>

#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

namespace {

class EagerTracker : public CTqTracker
{
public:
    using CTqTracker::CTqTracker;
    bool IsEager() const override { return true; }
};

using Trackers = std::vector<CTqTracker*>;

// Writes its name down when the main selection changed; may take another
// tracker off the list while it is told.
class NamingTracker : public CTqTracker
{
public:
    NamingTracker(const QString& name, std::vector<QString>* pLog) : CTqTracker(name), m_pLog(pLog) {}
    void OnMainSelectionSetChanged() override
    {
        m_pLog->push_back(GetName());
        if (m_pManager)
            m_pManager->RemoveTracker(m_pVictim);
    }

    std::vector<QString>* m_pLog;
    CTqInputPointManagerImpl* m_pManager = nullptr;
    CTqTracker* m_pVictim = nullptr;
};

} // namespace

TEST(TqInputPointManagerImpl, TrackersKeepOneEntryAndEagerOnesComeFirst)
{
    CTqInputPointManagerImpl manager(nullptr);
    CTqTracker first(QStringLiteral("first"));
    CTqTracker second(QStringLiteral("second"));
    EagerTracker eager(QStringLiteral("eager"));

    manager.AddTracker(nullptr, true);
    manager.AddTracker(&first, false);
    manager.AddTracker(&eager, false);
    manager.AddTracker(&second, true);
    manager.AddTracker(&first, true);   // already listed: becomes permanent, keeps its place
    manager.AddTracker(&second, false); // permanent stays permanent

    EXPECT_EQ(manager.GetTrackers(), (Trackers{&eager, &first, &second}));
    EXPECT_TRUE(manager.IsPermanentTracker(&first));
    EXPECT_TRUE(manager.IsPermanentTracker(&second));
    EXPECT_FALSE(manager.IsPermanentTracker(&eager));
    EXPECT_EQ(first.GetName(), QStringLiteral("first"));

    EXPECT_TRUE(manager.RemoveTracker(&first));
    EXPECT_FALSE(manager.RemoveTracker(&first));
    EXPECT_FALSE(manager.HasTracker(&first));
    EXPECT_EQ(manager.GetTrackers(), (Trackers{&eager, &second}));
}

TEST(TqInputPointManagerImpl, FinalReleaseKeepsOnlyPermanentTrackersAndDropsObservers)
{
    CTqInputPointManagerImpl manager(nullptr);
    CTqTracker request(QStringLiteral("request"));
    CTqTracker permanent(QStringLiteral("permanent"));
    OdStaticRxObject<CTqInputContextReactor> observer;
    manager.AddTracker(&request, false);
    manager.AddTracker(&permanent, true);
    manager.AddInputContextReactor(&observer);
    manager.AddInputContextReactor(&observer);
    manager.AddInputContextReactor(nullptr);
    EXPECT_TRUE(manager.HasInputContextReactor(&observer));

    manager.FinalRelease();
    EXPECT_EQ(manager.GetTrackers(), (Trackers{&permanent}));
    EXPECT_FALSE(manager.HasInputContextReactor(&observer));

    // Once removed, one Remove is enough although it was added twice.
    manager.AddInputContextReactor(&observer);
    manager.AddInputContextReactor(&observer);
    manager.RemoveInputContextReactor(&observer);
    EXPECT_FALSE(manager.HasInputContextReactor(&observer));
}

TEST(TqInputPointManagerImpl, HitTestInfoCountsCursorDisabling)
{
    CTqInputPointManagerImpl manager(nullptr);
    CTqHitTestInfoImpl* pInfo = manager.GetHitTestInfoImpl();
    EXPECT_EQ(pInfo->GetTqInputPointManager(), &manager);
    EXPECT_EQ(pInfo->GetDocument(), nullptr);

    pInfo->EnableCursor();   // unmatched: ignored
    pInfo->DisableCursor();
    pInfo->DisableCursor();
    pInfo->EnableCursor();
    EXPECT_TRUE(pInfo->IsCursorDisabled());
    pInfo->EnableCursor();
    EXPECT_FALSE(pInfo->IsCursorDisabled());

    pInfo->DisableCursor();
    pInfo->ClearCursorDisableCount();
    EXPECT_FALSE(pInfo->IsCursorDisabled());
    pInfo->DisableCursor();
    pInfo->Uninit();
    EXPECT_FALSE(pInfo->IsCursorDisabled());
}

TEST(TqInputPointManagerImpl, MainSelectionChangeReachesTheTrackersStillListed)
{
    CTqInputPointManagerImpl manager(nullptr);
    std::vector<QString> log;
    NamingTracker a(QStringLiteral("a"), &log);
    NamingTracker b(QStringLiteral("b"), &log);
    NamingTracker c(QStringLiteral("c"), &log);
    manager.AddTracker(&a, false);
    manager.AddTracker(&b, true);
    manager.AddTracker(&c, false);
    a.m_pManager = &manager;
    a.m_pVictim = &b;

    manager.UpdateOnMainSelectionChanged();
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("c")}));
}

namespace {

// Takes the events it is told to, writing its name down for each it sees.
class EventTracker : public CTqTracker
{
public:
    EventTracker(const QString& name, std::vector<QString>* pLog, bool bTake)
        : CTqTracker(name), m_pLog(pLog), m_bTake(bTake) {}
    bool TrackEvent(QEvent* /*pEvent*/) override
    {
        m_pLog->push_back(GetName());
        return m_bTake;
    }
    std::vector<QString>* m_pLog;
    bool m_bTake;
};

} // namespace

TEST(TqInputPointManagerImpl, EventsReachTrackersInOrderUntilOneTakesIt)
{
    CTqInputPointManagerImpl manager(nullptr);
    std::vector<QString> log;
    EventTracker passes(QStringLiteral("passes"), &log, false);
    EventTracker takes(QStringLiteral("takes"), &log, true);
    EventTracker last(QStringLiteral("last"), &log, false);
    manager.AddTracker(&passes, false);
    manager.AddTracker(&takes, false);
    manager.AddTracker(&last, true);

    QEvent event(QEvent::MouseMove);
    EXPECT_TRUE(manager.UpdateTrackers(&event));
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("passes"), QStringLiteral("takes")}));

    log.clear();
    manager.RemoveTracker(&takes);
    EXPECT_FALSE(manager.UpdateTrackers(&event));
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("passes"), QStringLiteral("last")}));
    EXPECT_FALSE(manager.UpdateTrackers(nullptr));
}

TEST(TqInputPointManagerImpl, PointsFollowTheCalculationSwitches)
{
    CTqInputPointManagerImpl manager(nullptr);
    const OdGePoint3d cursor(10, 10, 0);
    const OdGePoint3d snap(9, 9, 0);
    const OdGePoint3d ortho(10, 0, 0);
    manager.SetOsnapPoint(&snap);
    manager.SetOrthoPoint(&ortho);

    // A new manager keeps grips only: the cursor point is taken as it is.
    manager.SetPrimaryPoint(cursor, true);
    EXPECT_EQ(manager.GetPrimaryPoint(), cursor);
    EXPECT_EQ(manager.GetOsnapPoint(false), nullptr);
    ASSERT_NE(manager.GetOsnapPoint(true), nullptr);

    manager.EnableOrthoCalculation(true);
    manager.SetPrimaryPoint(cursor, true);
    EXPECT_EQ(manager.GetPrimaryPoint(), ortho);

    // Object snap wins over ortho; switching it on drops the old result.
    manager.EnableOsnapCalculation(true);
    EXPECT_EQ(manager.GetOsnapPoint(true), nullptr);
    manager.SetOsnapPoint(&snap);
    manager.SetPrimaryPoint(cursor, true);
    EXPECT_EQ(manager.GetPrimaryPoint(), snap);
    manager.SetPrimaryPoint(cursor, false);
    EXPECT_EQ(manager.GetPrimaryPoint(), cursor);

    manager.AddOtrackBasePoint(OdGePoint3d(1, 0, 0), false);
    manager.AddOtrackBasePoint(OdGePoint3d(2, 0, 0), false);
    EXPECT_EQ(manager.GetCurrentInputContext()->GetOsnapPointNodes().size(), 2u);
    manager.AddOtrackBasePoint(OdGePoint3d(3, 0, 0), true);
    EXPECT_EQ(manager.GetCurrentInputContext()->GetOsnapPointNodes(),
              (std::vector<OdGePoint3d>{OdGePoint3d(3, 0, 0)}));

    manager.FinalRelease();
    EXPECT_EQ(manager.GetOrthoPoint(), nullptr);
    EXPECT_FALSE(manager.IsOrthoCalculationEnabled());
    EXPECT_TRUE(manager.IsGripsCalculationEnabled());
}

TEST(TqInputPointManagerImpl, WorkingPlaneMatrixMapsIntoThePlane)
{
    CTqInputPointManagerImpl manager(nullptr);
    EXPECT_FALSE(manager.GetCurrentInputContext()->IsWorkingPlaneValid());
    CTqWorkingPlane plane;
    plane.origin = OdGePoint3d(10, 0, 0);
    plane.xAxis = OdGeVector3d::kYAxis;      // turned a quarter about Z
    plane.yAxis = -OdGeVector3d::kXAxis;
    manager.SetWorkingPlane(plane);
    EXPECT_TRUE(manager.GetCurrentInputContext()->IsWorkingPlaneValid());

    OdGePoint3d point(10, 5, 2);
    point.transformBy(manager.WorldToWorkingPlaneMatrix());
    EXPECT_TRUE(point.isEqualTo(OdGePoint3d(5, 0, 2))) << point.x << " " << point.y << " " << point.z;
}

TEST(TqInputPointManagerImpl, HitTestInfoReadsTheEvent)
{
    CTqInputPointManagerImpl manager(nullptr);
    const CTqHitTestInfoImpl* pInfo = manager.GetHitTestInfoImpl();

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 7), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier);
    manager.InitializeHitTestInfo(nullptr, &press);
    EXPECT_TRUE(pInfo->IsRightPress());
    EXPECT_FALSE(pInfo->IsLeftPress());
    EXPECT_TRUE(pInfo->IsShiftPressed());
    EXPECT_FALSE(pInfo->IsCtrlPressed());
    EXPECT_EQ(pInfo->GetDevicePoint(), QPoint(4, 7));

    QMouseEvent drag(QEvent::MouseMove, QPointF(6, 7), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    manager.InitializeHitTestInfo(nullptr, &drag);
    EXPECT_TRUE(pInfo->IsMotion());
    EXPECT_TRUE(pInfo->IsLeftDrag());
    EXPECT_FALSE(pInfo->IsRightPress());

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::ControlModifier);
    manager.InitializeHitTestInfo(nullptr, &esc);
    EXPECT_TRUE(pInfo->IsEsc());
    EXPECT_TRUE(pInfo->IsCtrlPressed());
    EXPECT_EQ(pInfo->GetDevicePoint(), QPoint(6, 7));   // keys keep the last position
    QKeyEvent escUp(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    manager.InitializeHitTestInfo(nullptr, &escUp);
    EXPECT_FALSE(pInfo->IsEsc());
}
