#include "support/TqDocumentManagerFixture.h"

#include <documents/TqDocumentImpl.h>
#include <documents/TqWorkingSelectionSet.h>
#include <input/TqMainSelectionSet.h>

#include <kernel/TqModule.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdEditorImpl.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A working set that writes down its selection steps and the objects that
// come into it.
class RecordingWorkingSet : public CTqWorkingSelectionSet
{
public:
    using CTqWorkingSelectionSet::CTqWorkingSelectionSet;

    void OnSelectionStarted(bool bRemoving, int method, const OdGePoint3dArray* pPoints,
                            OdGsView* pView, int nonGraphicalMethod) override
    {
        m_log.push_back("start");
        CTqWorkingSelectionSet::OnSelectionStarted(bRemoving, method, pPoints, pView,
                                                   nonGraphicalMethod);
    }
    void OnSelectionEnded(bool bCancelled) override
    {
        m_log.push_back("end");
        CTqWorkingSelectionSet::OnSelectionEnded(bCancelled);
    }
    void OnObjectAppended(const OdDbObjectId& id) override
    {
        m_log.push_back("+" + std::to_string(static_cast<OdUInt64>(id.getHandle())));
        CTqWorkingSelectionSet::OnObjectAppended(id);
    }

    Log m_log;
};

// Hears of the selection sets documents make.
class SetCreationListener : public CTqEditorReactor
{
public:
    void selectionSetCreated(CTqSelectionSetImplPrivate* pSet) override { m_sets.push_back(pSet); }
    std::vector<CTqSelectionSetImplPrivate*> m_sets;
};

OdDbObjectId AddLine(OdDbDatabase* pDb)
{
    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    return pSpace->appendOdDbEntity(OdDbLine::createObject().get());
}

std::string Handle(const OdDbObjectId& id)
{
    return std::to_string(static_cast<OdUInt64>(id.getHandle()));
}

} // namespace

TEST_F(TqDocumentManagerFixture, FirstAppendToAnEmptyWorkingSetIsOneAnnouncedSelection)
{
    const CTqDatabasePtr pDrawing = NewDatabase();
    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager, pDrawing);
    OdDbDatabase* pDb = pDrawing.get();
    const OdDbObjectId first = AddLine(pDb);
    const OdDbObjectId second = AddLine(pDb);
    RecordingWorkingSet set(pDocument);

    EXPECT_TRUE(set.Append(first, false));
    EXPECT_TRUE(set.Append(second, true));
    EXPECT_EQ(set.m_log, (Log{"start", "+" + Handle(first), "end", "+" + Handle(second)}));
    EXPECT_EQ(set.GetIdArray(), (std::vector<OdDbObjectId>{first, second}));
    EXPECT_EQ(set.GetEntity(first)->entityDataFlags, 1);
    EXPECT_EQ(set.GetSelectionStatus(), CTqSelectionSetImplPrivate::kIdle);

    // Emptied, the set announces its next first object again.
    set.Clear();
    set.m_log.clear();
    EXPECT_TRUE(set.Append(second, false));
    EXPECT_EQ(set.m_log, (Log{"start", "+" + Handle(second), "end"}));

    // An object of another drawing is not taken, yet Append answers true.
    const CTqDatabasePtr pOther = NewDatabase();
    EXPECT_TRUE(set.Append(AddLine(pOther.get()), false));
    EXPECT_EQ(set.numEntities(), 1);
}

TEST_F(TqDocumentManagerFixture, WorkingSetComesAndGoesWithTheDrawingAndIsAnnounced)
{
    OdStaticRxObject<SetCreationListener> listener;
    odedEditor()->addReactor(&listener);

    CTqDocumentImpl* pDocument = TqMakeTestDocument(*m_pManager);
    EXPECT_EQ(pDocument->GetTqWorkingSelectionSet(), nullptr);
    EXPECT_TRUE(listener.m_sets.empty());

    const CTqDatabasePtr pDrawing = NewDatabase();
    pDocument->AttachDatabase(pDrawing);
    CTqWorkingSelectionSet* pSet = pDocument->GetTqWorkingSelectionSet();
    ASSERT_NE(pSet, nullptr);
    EXPECT_EQ(pSet->GetDocumentImpl(), pDocument);
    EXPECT_EQ(pSet->GetDocument(), static_cast<CTqDocument*>(pDocument));
    // The main set is announced first, then the working set.
    EXPECT_EQ(listener.m_sets,
              (std::vector<CTqSelectionSetImplPrivate*>{pDocument->GetTqMainSelectionSet(), pSet}));

    pSet->Append(AddLine(pDrawing.get()), false);
    pDocument->AttachDatabase(NewDatabase());
    ASSERT_NE(pDocument->GetTqWorkingSelectionSet(), nullptr);
    EXPECT_TRUE(pDocument->GetTqWorkingSelectionSet()->IsEmpty()) << "a new drawing, a new set";
    ASSERT_EQ(listener.m_sets.size(), 4u);
    EXPECT_EQ(listener.m_sets.back(), pDocument->GetTqWorkingSelectionSet());

    pDocument->DetachDatabase();
    EXPECT_EQ(pDocument->GetTqWorkingSelectionSet(), nullptr);
    odedEditor()->removeReactor(&listener);
}
