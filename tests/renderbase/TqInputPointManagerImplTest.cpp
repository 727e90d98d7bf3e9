#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kernel/TqModule.h>
#include <kernel/TqTracker.h>

#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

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
