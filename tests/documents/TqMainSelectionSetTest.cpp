#include "support/TqDocumentManagerFixture.h"

#include <documents/TqDocumentImpl.h>
#include <documents/TqWorkingSelectionSet.h>
#include <input/TqMainSelectionSet.h>

#include <kernel/TqModule.h>
#include <kernel/TqTracker.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdEditorImpl.h>

#include <string>
#include <vector>

namespace {

// Writes down the pickfirst changes and the sets documents announce,
// with the main set's selection status at each change.
class PickfirstListener : public CTqEditorReactor
{
public:
    void pickfirstModified() override
    {
        m_log.push_back(m_pSet && m_pSet->GetSelectionStatus() == CTqSelectionSetImplPrivate::kSelecting
                            ? "pickfirst while selecting"
                            : "pickfirst");
    }
    void selectionSetCreated(CTqSelectionSetImplPrivate* pSet) override { m_created.push_back(pSet); }

    const CTqSelectionSetImplPrivate* m_pSet = nullptr;
    std::vector<std::string> m_log;
    std::vector<CTqSelectionSetImplPrivate*> m_created;
};

// Writes into the listener's log when the main selection changed.
class SelectionTracker : public CTqTracker
{
public:
    explicit SelectionTracker(PickfirstListener* pListener)
        : CTqTracker(QStringLiteral("selection")), m_pListener(pListener)
    {
    }
    void OnMainSelectionSetChanged() override
    {
        const bool bSelecting = m_pListener->m_pSet->GetSelectionStatus()
                                == CTqSelectionSetImplPrivate::kSelecting;
        m_pListener->m_log.push_back(bSelecting ? "tracker while selecting" : "tracker");
    }

private:
    PickfirstListener* m_pListener;
};

// Removes itself while hearing of a set: no later announcement reaches it.
class OneShotListener : public CTqEditorReactor
{
public:
    void selectionSetCreated(CTqSelectionSetImplPrivate*) override
    {
        ++m_heard;
        odedEditor()->removeReactor(this);
    }
    int m_heard = 0;
};

OdDbObjectId AddLine(OdDbDatabase* pDb)
{
    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    return pSpace->appendOdDbEntity(OdDbLine::createObject().get());
}

} // namespace

TEST_F(TqDocumentManagerFixture, MainSetIsMadeWithTheDrawingAndHighlightsItsMembers)
{
    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager);
    EXPECT_EQ(pDocument->GetTqMainSelectionSet(), nullptr) << "no drawing, no set";

    const CTqDatabasePtr pDrawing = NewDatabase();
    pDocument->AttachDatabase(pDrawing);
    CTqMainSelectionSet* pSet = pDocument->GetTqMainSelectionSet();
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet->GetDocument(), pDocument);
    EXPECT_EQ(pSet->GetDocument(), static_cast<CTqDocument*>(pDocument));
    EXPECT_TRUE(pSet->IsHighlightEnabled());

    const OdDbObjectId line = AddLine(pDrawing.get());
    EXPECT_TRUE(pSet->Append(line, true));
    EXPECT_TRUE(pSet->IsHighlighted(line));
    EXPECT_EQ(pSet->GetSelectionStatus(), CTqSelectionSetImplPrivate::kIdle);

    pDocument->DetachDatabase();
    EXPECT_EQ(pDocument->GetTqMainSelectionSet(), nullptr);
}

TEST_F(TqDocumentManagerFixture, EndOfAMainSelectionTellsPickfirstModifiedBeforeTheSetIsIdle)
{
    OdStaticRxObject<PickfirstListener> listener;
    odedEditor()->addReactor(&listener);
    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager, NewDatabase());
    CTqMainSelectionSet* pSet = pDocument->GetTqMainSelectionSet();
    ASSERT_NE(pSet, nullptr);
    listener.m_pSet = pSet;
    SelectionTracker tracker(&listener);
    pDocument->GetTqInputPointManager()->AddTracker(&tracker, false);

    // Nested steps: every end is told, add-ins before the base ends the
    // step, the trackers after; the set is idle after the outermost.
    pSet->OnSelectionStarted(false, 0, nullptr, nullptr, 0);
    pSet->OnSelectionStarted(false, 0, nullptr, nullptr, 0);
    pSet->OnSelectionEnded(false);
    EXPECT_EQ(pSet->GetSelectionStatus(), CTqSelectionSetImplPrivate::kSelecting);
    pSet->OnSelectionEnded(true);
    EXPECT_EQ(pSet->GetSelectionStatus(), CTqSelectionSetImplPrivate::kIdle);
    EXPECT_EQ(listener.m_log,
              (std::vector<std::string>{"pickfirst while selecting", "tracker while selecting",
                                        "pickfirst while selecting", "tracker"}));
    pDocument->GetTqInputPointManager()->RemoveTracker(&tracker);
    odedEditor()->removeReactor(&listener);
}

// Each selection step into the main set tells the add-ins once, while the
// step is still under way, and the trackers after it.
TEST_F(TqDocumentManagerFixture, EverySelectionStepTellsPickfirstModifiedOnce)
{
    OdStaticRxObject<PickfirstListener> listener;
    odedEditor()->addReactor(&listener);
    const CTqDatabasePtr pDrawing = NewDatabase();
    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager, pDrawing);
    CTqMainSelectionSet* pSet = pDocument->GetTqMainSelectionSet();
    listener.m_pSet = pSet;
    SelectionTracker tracker(&listener);
    pDocument->GetTqInputPointManager()->AddTracker(&tracker, false);
    const OdDbObjectId line = AddLine(pDrawing.get());

    pSet->SelectAll(nullptr);
    EXPECT_TRUE(pSet->IsMember(line));
    pSet->SetRemoveMode(true);
    pSet->SelectLast(pDocument);
    EXPECT_TRUE(pSet->IsEmpty());
    EXPECT_EQ(listener.m_log,
              (std::vector<std::string>{"pickfirst while selecting", "tracker",
                                        "pickfirst while selecting", "tracker"}));
    pDocument->GetTqInputPointManager()->RemoveTracker(&tracker);
    odedEditor()->removeReactor(&listener);
}

TEST_F(TqDocumentManagerFixture, SetsAreAnnouncedOnlyToReactorsStillRegistered)
{
    OdStaticRxObject<OneShotListener> oneShot;
    OdStaticRxObject<PickfirstListener> listener;
    odedEditor()->addReactor(&oneShot);
    odedEditor()->addReactor(&listener);

    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager, NewDatabase());
    EXPECT_EQ(oneShot.m_heard, 1) << "removed itself at the main set";
    EXPECT_EQ(listener.m_created,
              (std::vector<CTqSelectionSetImplPrivate*>{pDocument->GetTqMainSelectionSet(),
                                                        pDocument->GetTqWorkingSelectionSet()}));

    // A reactor no longer registered hears nothing.
    odedEditor()->removeReactor(&listener);
    CTqEditorReactor::FireSelectionSetCreated(pDocument->GetTqMainSelectionSet());
    EXPECT_EQ(listener.m_created.size(), 2u);
}

TEST_F(TqDocumentManagerFixture, MainAndLastPointTrackersArePermanent)
{
    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager);
    CTqInputPointManagerImpl* pManager = pDocument->GetTqInputPointManager();
    CTqTracker* pMain = pDocument->GetMainTracker();
    CTqTracker* pLastPoint = pDocument->GetLastPointTracker();
    EXPECT_EQ(pMain->GetName(), QStringLiteral("CTqMainTracker"));
    EXPECT_EQ(pLastPoint->GetName(), QStringLiteral("CTqLastPointTracker"));
    EXPECT_EQ(pManager->GetTrackers(), (std::vector<CTqTracker*>{pMain})) << "made the default at creation";
    EXPECT_TRUE(pManager->IsPermanentTracker(pMain));
    EXPECT_EQ(pManager->GetHitTestInfoImpl()->GetDocument(), static_cast<CTqDocument*>(pDocument));
    EXPECT_EQ(pManager->GetHitTestInfoImpl()->GetTqInputPointManager(), pManager);

    // A request tracker goes with the drawing; the last-point tracker is
    // listed once however often a drawing is attached.
    CTqTracker requestTracker(QStringLiteral("request"));
    pDocument->AttachDatabase(NewDatabase());
    pManager->AddTracker(&requestTracker, false);
    pDocument->AttachDatabase(NewDatabase());
    EXPECT_EQ(pManager->GetTrackers(), (std::vector<CTqTracker*>{pMain, pLastPoint}));
    EXPECT_TRUE(pManager->IsPermanentTracker(pLastPoint));
    EXPECT_TRUE(pManager->HasInputContextReactor(pDocument));
    EXPECT_EQ(pManager->GetHitTestInfoImpl()->GetDocument(), static_cast<CTqDocument*>(pDocument))
        << "given back after the release of the first drawing";

    pDocument->DetachDatabase();
    EXPECT_EQ(pManager->GetTrackers(), (std::vector<CTqTracker*>{pMain}));
    EXPECT_FALSE(pManager->HasInputContextReactor(pDocument));
    EXPECT_EQ(pManager->GetHitTestInfoImpl()->GetDocument(), nullptr);

    // Clearing the default tracker (as closing does) takes it off the list.
    pDocument->GetTqUserIOImpl()->SetDefaultTracker(nullptr);
    EXPECT_TRUE(pManager->GetTrackers().empty());
    pDocument->GetTqUserIOImpl()->SetDefaultTracker(pDocument->GetMainTracker());
}
