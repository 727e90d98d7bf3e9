#include "support/TqDatabaseFixture.h"

#include <documents/TqDatabaseHistoryImpl.h>
#include <documents/TqRefEditHistory.h>
#include <documents/TqRefEditHistoryForUndo.h>
#include <documents/TqUCSHistory.h>

#include <commandsbase/TqCCSInfo.h>
#include <commandsbase/TqRefEditSettings.h>

#include <kernel/TqHistoryItem.h>

#include <kit/OdError.h>
#include <kit/OdResBuf.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class TqDatabaseHistoryImplTest : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        m_pDb = NewDatabase();
    }
    void TearDown() override
    {
        m_pDb.release();
        TqDatabaseFixture::TearDown();
    }

    CTqHistoryStack* Stack(const wchar_t* name) { return m_pDb->GetDatabaseHistory()->Get(name); }

    // Sheet: TILEMODE 0 with the sheet's own viewport current; model: the
    // model tab.
    void WorkOnSheet(bool bSheet)
    {
        const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(bSheet ? 0 : 1);
        m_pDb->setHeaderValue(L"TILEMODE", pValue.get());
        pValue->setInt16(bSheet ? 1 : 2);
        m_pDb->setHeaderValue(L"CVPORT", pValue.get());
    }

    static CTqCCSInfo Ccs(double x, const OdDbObjectId& named = OdDbObjectId())
    {
        CTqCCSInfo info;
        info.Init(named, OdGePoint3d(x, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
        return info;
    }

    OdSmartPtr<CTqDatabaseImpl> m_pDb;
};

// An entry of a kind no stack here keeps.
class OtherItem : public CTqHistoryItem
{
public:
    std::unique_ptr<CTqHistoryItem> Clone() const override
    {
        return std::make_unique<OtherItem>(*this);
    }
};

} // namespace

TEST_F(TqDatabaseHistoryImplTest, everyDrawingHasItsTwelveStacks)
{
    const struct
    {
        const wchar_t* name;
        bool bUcs;
        bool bRefEdit;
        bool bForUndo;
    } stacks[] = {
        {L"VERTEXMARKER", false, false, false}, {L"CCS", true, false, false},
        {L"REFEDIT", false, true, false},       {L"REFEDITUNDO", false, true, true},
        {L"BEDIT", false, true, false},         {L"BEDITUNDO", false, true, true},
        {L"FINDFILEDATA", false, false, false}, {L"LASTDIM", false, false, false},
        {L"AUTOSAVE", false, false, false},     {L"MLEADERCMDSETTINGS", false, false, false},
        {L"TRACK_UCS", true, false, false},     {L"DWG_HIGHER_VERSION", false, false, false},
    };
    for (const auto& row : stacks) {
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        CTqHistoryStack* pStack = Stack(row.name);
        ASSERT_NE(pStack, nullptr);
        // The found-file cache is never empty: it always holds its one map.
        EXPECT_EQ(pStack->IsEmpty(), std::wstring(row.name) != L"FINDFILEDATA");
        EXPECT_EQ(dynamic_cast<CTqUCSHistory*>(pStack) != nullptr, row.bUcs);
        EXPECT_EQ(dynamic_cast<CTqRefEditHistory*>(pStack) != nullptr, row.bRefEdit);
        EXPECT_EQ(dynamic_cast<CTqRefEditHistoryForUndo*>(pStack) != nullptr, row.bForUndo);
    }
    EXPECT_NE(Stack(L"CCS"), Stack(L"TRACK_UCS"));
    EXPECT_EQ(Stack(L"ccs"), nullptr);
    EXPECT_EQ(Stack(L"NOSUCHSTACK"), nullptr);

    // Another drawing has stacks of its own.
    OdSmartPtr<CTqDatabaseImpl> pOther = NewDatabase();
    EXPECT_NE(pOther->GetDatabaseHistory()->Get(L"CCS"), Stack(L"CCS"));
}

TEST_F(TqDatabaseHistoryImplTest, addReplacesTheStackUnderAName)
{
    CTqDatabaseHistory* pHistory = m_pDb->GetDatabaseHistory();
    auto* pMine = new CTqUCSHistory(nullptr);
    pHistory->Add(L"MINE", pMine);
    EXPECT_EQ(pHistory->Get(L"MINE"), pMine);
    // The same stack again keeps it; another one replaces (and frees) it.
    pHistory->Add(L"MINE", pMine);
    EXPECT_EQ(pHistory->Get(L"MINE"), pMine);
    auto* pReplacement = new CTqUCSHistory(nullptr);
    pHistory->Add(L"MINE", pReplacement);
    EXPECT_EQ(pHistory->Get(L"MINE"), pReplacement);
    EXPECT_THROW(pHistory->Add(L"NULL", nullptr), OdError);
    EXPECT_EQ(pHistory->Get(L"NULL"), nullptr);
}

TEST_F(TqDatabaseHistoryImplTest, ucsHistoryDropsAnEntryEqualToItsTop)
{
    CTqHistoryStack* pCcs = Stack(L"CCS");
    CTqCCSInfo first = Ccs(1);
    CTqCCSInfo second = Ccs(2);
    pCcs->Push(first);
    pCcs->Push(first);
    EXPECT_EQ(pCcs->GetStackDepth(), 1u);
    pCcs->Push(second);
    pCcs->Push(first);    // equal to an older entry, not to the top
    EXPECT_EQ(pCcs->GetStackDepth(), 3u);
    EXPECT_EQ(dynamic_cast<CTqCCSInfo&>(pCcs->Top()), first);
    pCcs->Pop();
    EXPECT_EQ(dynamic_cast<CTqCCSInfo&>(pCcs->Top()), second);
    // The stack kept a copy.
    second.Init(OdDbObjectId(), OdGePoint3d(9, 9, 9), OdGeVector3d::kXAxis,
                OdGeVector3d::kYAxis);
    EXPECT_EQ(dynamic_cast<CTqCCSInfo&>(pCcs->Top()), Ccs(2));
    // The other coordinate-system history is separate.
    EXPECT_TRUE(Stack(L"TRACK_UCS")->IsEmpty());
}

TEST_F(TqDatabaseHistoryImplTest, ucsHistoryKeepsModelAndSheetApart)
{
    CTqHistoryStack* pCcs = Stack(L"CCS");
    ASSERT_TRUE(CTqUCSHistory::IsModelModeActive(m_pDb.get()));
    CTqCCSInfo model = Ccs(1);
    pCcs->Push(model);

    WorkOnSheet(true);
    ASSERT_FALSE(CTqUCSHistory::IsModelModeActive(m_pDb.get()));
    EXPECT_TRUE(pCcs->IsEmpty());
    EXPECT_EQ(pCcs->GetStackDepth(), 0u);
    EXPECT_THROW(pCcs->Top(), OdError);
    EXPECT_THROW(pCcs->Pop(), OdError);
    CTqCCSInfo sheet1 = Ccs(10);
    CTqCCSInfo sheet2 = Ccs(20);
    pCcs->Push(sheet1);
    pCcs->Push(sheet2);

    WorkOnSheet(false);
    EXPECT_EQ(pCcs->GetStackDepth(), 1u);
    EXPECT_EQ(dynamic_cast<CTqCCSInfo&>(pCcs->Top()), model);
    WorkOnSheet(true);
    EXPECT_EQ(pCcs->GetStackDepth(), 2u);
    EXPECT_EQ(dynamic_cast<CTqCCSInfo&>(pCcs->Top()), sheet2);
}

TEST_F(TqDatabaseHistoryImplTest, erasedNamedUcsAtTheTopIsValidatedBeforeUse)
{
    CTqHistoryStack* pCcs = Stack(L"CCS");
    OdDbObjectPtr pNamedUcs = AddObject(m_pDb.get());
    CTqCCSInfo named = Ccs(5, pNamedUcs->objectId());
    pCcs->Push(named);
    EXPECT_EQ(dynamic_cast<CTqCCSInfo&>(pCcs->Top()).GetNamedCCS(), pNamedUcs->objectId());

    pNamedUcs->erase();
    auto& top = dynamic_cast<CTqCCSInfo&>(pCcs->Top());
    EXPECT_TRUE(top.GetNamedCCS().isNull());
    EXPECT_EQ(top.GetOrigin(), OdGePoint3d(5, 0, 0));
    EXPECT_EQ(pCcs->GetStackDepth(), 1u);
}

TEST_F(TqDatabaseHistoryImplTest, stacksRefuseEntriesOfAnotherKind)
{
    OtherItem other;
    CTqCCSInfo ccs = Ccs(1);
    CTqRefEditSettings settings;
    EXPECT_THROW(Stack(L"CCS")->Push(other), OdError);
    EXPECT_THROW(Stack(L"CCS")->Push(settings), OdError);
    EXPECT_THROW(Stack(L"REFEDIT")->Push(ccs), OdError);
    EXPECT_TRUE(Stack(L"CCS")->IsEmpty());
    EXPECT_TRUE(Stack(L"REFEDIT")->IsEmpty());
    // The command library's stacks keep whatever their commands give them.
    Stack(L"LASTDIM")->Push(other);
    EXPECT_EQ(Stack(L"LASTDIM")->GetStackDepth(), 1u);
    // The found-file cache keeps its one map whatever it is given.
    CTqHistoryItem* pFound = &Stack(L"FINDFILEDATA")->Top();
    Stack(L"FINDFILEDATA")->Push(ccs);
    Stack(L"FINDFILEDATA")->Pop();
    Stack(L"FINDFILEDATA")->Pop();
    EXPECT_EQ(Stack(L"FINDFILEDATA")->GetStackDepth(), 1u);
    EXPECT_EQ(&Stack(L"FINDFILEDATA")->Top(), pFound);
}

namespace {

enum class Change
{
    Appended,
    ReAppended,
    Modified,
    Erased,
    Unerased,
    UnAppended,
};

enum class Owner
{
    EditedSpace,
    OtherSpace,
};

struct RefEditCase
{
    const char* label;
    const wchar_t* refEditName;
    const wchar_t* bEditName;
    Change change;
    Owner owner;
    bool bInWorkingSet;     // the object is in the top settings' working set after the change
    bool bCountedModified;  // ... and among its changed objects
    bool bBlockModified;    // the top settings' block counts as changed
};

const RefEditCase kRefEditCases[] = {
    {"reference edit: appended joins", L"XREF1", L"", Change::Appended, Owner::OtherSpace, true, true, false},
    {"reference edit: reappended joins", L"XREF1", L"", Change::ReAppended, Owner::OtherSpace, true, true, false},
    {"reference edit: member changed", L"XREF1", L"", Change::Modified, Owner::OtherSpace, true, true, false},
    {"reference edit: member erased", L"XREF1", L"", Change::Erased, Owner::EditedSpace, false, false, false},
    {"reference edit: unerased in space", L"XREF1", L"", Change::Unerased, Owner::EditedSpace, true, false, false},
    {"reference edit: unappended leaves", L"XREF1", L"", Change::UnAppended, Owner::EditedSpace, false, false, false},
    {"reference edit wins over block edit", L"XREF1", L"BLOCK1", Change::Modified, Owner::EditedSpace, true, true, false},
    {"block edit: change in space", L"", L"BLOCK1", Change::Modified, Owner::EditedSpace, true, false, true},
    {"block edit: change elsewhere", L"", L"BLOCK1", Change::Modified, Owner::OtherSpace, true, false, false},
    {"block edit: append in space", L"", L"BLOCK1", Change::Appended, Owner::EditedSpace, false, false, true},
    {"block edit: erase in space", L"", L"BLOCK1", Change::Erased, Owner::EditedSpace, true, false, true},
    {"block edit: reappend ignored", L"", L"BLOCK1", Change::ReAppended, Owner::EditedSpace, false, false, false},
    {"block edit: unappend ignored", L"", L"BLOCK1", Change::UnAppended, Owner::EditedSpace, true, false, false},
    {"no edit: nothing", L"", L"", Change::Modified, Owner::EditedSpace, true, false, false},
    {"no edit: append ignored", L"", L"", Change::Appended, Owner::OtherSpace, false, false, false},
};

void Notify(CTqRefEditHistory& history, Change change, const OdDbDatabase* pDb,
            const OdDbObject* pObject)
{
    switch (change) {
    case Change::Appended: history.objectAppended(pDb, pObject); break;
    case Change::ReAppended: history.objectReAppended(pDb, pObject); break;
    case Change::Modified: history.objectModified(pDb, pObject); break;
    case Change::Erased: history.objectErased(pDb, pObject, true); break;
    case Change::Unerased: history.objectErased(pDb, pObject, false); break;
    case Change::UnAppended: history.objectUnAppended(pDb, pObject); break;
    }
}

bool Has(const std::vector<OdDbObjectId>& ids, const OdDbObjectId& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

TEST_F(TqDatabaseHistoryImplTest, refEditReactionsDependOnTheNamesSet)
{
    const OdDbObjectId editedSpace = AddObject(m_pDb.get())->objectId();
    const OdDbObjectId otherSpace = AddObject(m_pDb.get())->objectId();
    for (const RefEditCase& row : kRefEditCases) {
        SCOPED_TRACE(row.label);
        CTqRefEditHistory history(nullptr);
        OdDbObjectPtr pObject =
            AddObject(m_pDb.get(), row.owner == Owner::EditedSpace ? editedSpace : otherSpace);
        CTqRefEditSettings settings;
        settings.SetSpace(editedSpace);
        // Members changed or taken out need to be members first.
        const bool bMember = row.change == Change::Modified || row.change == Change::Erased
                             || row.change == Change::UnAppended;
        if (bMember)
            settings.AppendObject(pObject.get(), false);
        history.Push(settings);
        history.SetREFEDITNAME(row.refEditName);
        history.SetBEDITNAME(row.bEditName);

        Notify(history, row.change, m_pDb.get(), pObject.get());

        auto& top = dynamic_cast<CTqRefEditSettings&>(history.Top());
        EXPECT_EQ(top.Contains(pObject->objectId()), row.bInWorkingSet);
        EXPECT_EQ(Has(top.GetModifiedObjects(), pObject->objectId()), row.bCountedModified);
        EXPECT_EQ(top.IsBEditModified(), row.bBlockModified);
    }
}

TEST_F(TqDatabaseHistoryImplTest, refEditNameLocksTheTopReferenceAndGatesTheDrawingsChanges)
{
    auto* pRefEdit = dynamic_cast<CTqRefEditHistory*>(Stack(L"REFEDIT"));
    ASSERT_NE(pRefEdit, nullptr);
    // Nothing to react to on an empty stack.
    pRefEdit->SetREFEDITNAME(L"XREF1");
    pRefEdit->objectAppended(m_pDb.get(), AddObject(m_pDb.get()).get());
    EXPECT_TRUE(pRefEdit->IsEmpty());

    CTqRefEditSettings settings;
    pRefEdit->Push(settings);
    pRefEdit->SetREFEDITNAME(L"XREF1");
    EXPECT_EQ(pRefEdit->GetREFEDITNAME(), OdString(L"XREF1"));
    auto& top = dynamic_cast<CTqRefEditSettings&>(pRefEdit->Top());
    EXPECT_TRUE(top.IsXRefLocked());

    // The drawing's own changes reach the stack through the kit.
    OdDbObjectPtr pMember = AddObject(m_pDb.get());
    pRefEdit->objectAppended(m_pDb.get(), pMember.get());
    ASSERT_TRUE(top.Contains(pMember->objectId()));
    pMember->erase();
    EXPECT_FALSE(top.Contains(pMember->objectId()));

    pRefEdit->SetREFEDITNAME(L"");
    EXPECT_FALSE(top.IsXRefLocked());
    OdDbObjectPtr pLater = AddObject(m_pDb.get());
    pRefEdit->objectAppended(m_pDb.get(), pLater.get());
    EXPECT_FALSE(top.Contains(pLater->objectId()));
}

TEST_F(TqDatabaseHistoryImplTest, undoStacksNeverWatchTheDrawing)
{
    for (const wchar_t* name : {L"REFEDITUNDO", L"BEDITUNDO"}) {
        auto* pHistory = dynamic_cast<CTqRefEditHistory*>(Stack(name));
        ASSERT_NE(pHistory, nullptr);
        OdDbObjectPtr pMember = AddObject(m_pDb.get());
        CTqRefEditSettings settings;
        settings.AppendObject(pMember.get(), false);
        pHistory->Push(settings);
        pHistory->SetREFEDITNAME(L"XREF1");
        pMember->erase();
        const auto& top = dynamic_cast<CTqRefEditSettings&>(pHistory->Top());
        EXPECT_TRUE(top.Contains(pMember->objectId()));
    }
}
