// Undo and redo of the in-place reference edit and of the block editor:
// test commands stand in for the edit commands, change the edit state as
// they would and write the first record of each step; U and REDO replay it.

#include "support/TqBodyCommand.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqPrinters.h"
#include "support/TqRecordingToolBars.h"
#include "support/TqScopedTestCustomization.h"
#include "support/TqUndoTestDrawing.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>
#include <documents/TqRefEditHistory.h>
#include <documents/TqRefEditUndo.h>
#include <documents/TqWorkingSelectionSet.h>

#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqPreferencesDisplay.h>

#include <commandsbase/TqRefEditSettings.h>

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdStaticRxObject.h>

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace {

const OdChar* const kGroup = L"REFEDIT_UNDO_TESTS";

constexpr OdUInt32 kModelColour = 0x000011;
constexpr OdUInt32 kLayoutColour = 0x002200;
constexpr OdUInt32 kRefEditColour = 0x330000;

// The block editor's module, writing down what it is asked to do.
class CTqRecordingBlockEditor : public CTqCustBlockUtils
{
public:
    bool IsBlockEditorActive(const CTqDocument*) const override { return false; }
    void StartBlockEditing(CTqDocument* pDocument, const OdDbObjectId& spaceId,
                           const OdDbObjectId& blockId, bool bInteractive) override
    {
        m_calls << QString("start %1 %2 %3 %4")
                       .arg(pDocument == m_pExpected ? "doc" : "other")
                       .arg(Handle(spaceId), Handle(blockId))
                       .arg(bInteractive);
    }
    void EndBlockEditing(CTqDocument* pDocument, bool bInteractive) override
    {
        m_calls << QString("end %1 %2").arg(pDocument == m_pExpected ? "doc" : "other").arg(bInteractive);
    }
    void SwitchEditedBlock(CTqDocument* pDocument, const OdDbObjectId& blockId) override
    {
        m_calls << QString("switch %1 %2").arg(pDocument == m_pExpected ? "doc" : "other", Handle(blockId));
    }

    static QString Handle(const OdDbObjectId& id)
    {
        return id.isNull() ? QStringLiteral("null") : id.getHandle().ascii().toQString();
    }

    const CTqDocument* m_pExpected = nullptr;
    QStringList m_calls;
};

// A drawing in a running document with two blocks, DOOR and WINDOW, and
// three lines; the display preferences give each background its own colour.
// The base customisation group holds the block editor's main toolbar, which
// a recording toolbar set shows and hides.
class TqRefEditUndoTest : public TqUndoTestDrawing
{
protected:
    void SetUp() override
    {
        TqUndoTestDrawing::SetUp();
        m_hub.m_pProfileManager = &m_profiles;
        CTqPreferencesDisplay* pDisplay = m_profiles.m_profile.GetPreferences()->Display();
        pDisplay->SetGraphicsWinModelBackgrndColor(kModelColour);
        pDisplay->SetGraphicsWinLayoutBackgrndColor(kLayoutColour);
        pDisplay->SetRefeditBackgrndColor(kRefEditColour);
        m_customization.AddToolbar(m_customization.AddGroup(L"BASE"), L"ID_TbCustomBlockMain",
                                   L"Block Editor");
        m_door = AddBlock(Db(), L"DOOR");
        m_window = AddBlock(Db(), L"WINDOW");
        for (int i = 0; i < 3; ++i)
            m_lines.push_back(AddLine());
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        CTqCustBlockUtils::Set(nullptr);
        m_hub.m_pProfileManager = nullptr;
        TqUndoTestDrawing::TearDown();
    }

    // A test command of that global name running body.
    void Command(const OdChar* global, std::function<void()> body)
    {
        m_commands.push_back(std::make_unique<OdStaticRxObject<CTqBodyCommand>>());
        m_commands.back()->Init(kGroup, global, std::move(body));
        odedRegCmds()->addCommand(m_commands.back().get());
    }

    static OdDbObjectId AddBlock(OdDbDatabase* pDb, const OdChar* name)
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(name);
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject(OdDb::kForWrite).get())
            ->add(pBlock.get());
    }

    OdDbObjectId AddLine()
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get());
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setEndPoint(OdGePoint3d(double(m_lines.size() + 1), 0.0, 0.0));
        return pModel->appendOdDbEntity(pLine.get());
    }

    CTqDatabaseImpl* DbImpl() const { return dynamic_cast<CTqDatabaseImpl*>(Db()); }
    CTqRefEditHistory* History(const wchar_t* name) const
    {
        return dynamic_cast<CTqRefEditHistory*>(
            DbImpl()->GetDatabaseHistory()->Get(CTqString(name)));
    }
    CTqRefEditSettings& Top(const wchar_t* name) const
    {
        return dynamic_cast<CTqRefEditSettings&>(History(name)->Top());
    }
    // The depths of REFEDIT, REFEDITUNDO, BEDIT and BEDITUNDO.
    QString Depths() const
    {
        return QString("%1 %2 %3 %4")
            .arg(History(L"REFEDIT")->GetStackDepth())
            .arg(History(L"REFEDITUNDO")->GetStackDepth())
            .arg(History(L"BEDIT")->GetStackDepth())
            .arg(History(L"BEDITUNDO")->GetStackDepth());
    }
    OdUInt32 Flags(const OdDbObjectId& id) const { return DbImpl()->GetTqGsModel()->GetEntityFlags(id); }
    OdUInt32 Background() const { return m_pDocument->GetTqDisplayDevice()->GetBackgroundColor(); }
    CTqWorkingSelectionSet* WorkingSet() const { return m_pDocument->GetTqWorkingSelectionSet(); }
    QString Names() const
    {
        return m_pHost->getREFEDITNAME().toQString() + '|' + m_pHost->getBEDITNAME().toQString();
    }

    // New settings of an edit of blockId on the history of that name.
    void Push(const wchar_t* name, const OdDbObjectId& blockId) const
    {
        CTqRefEditSettings settings = Settings(blockId);
        History(name)->Push(settings);
    }

    static CTqRefEditSettings Settings(const OdDbObjectId& blockId)
    {
        CTqRefEditSettings settings;
        settings.SetBlockId(blockId);
        return settings;
    }

    // TREFOPEN opens a reference edit of DOOR (reference DOOR-1) on the
    // first two lines, as the reference-edit command does.
    void RegisterRefEditOpen()
    {
        Command(L"_TREFOPEN", [this] {
            CTqRefEditSettings settings = Settings(m_door);
            History(L"REFEDIT")->Push(settings);
            const std::vector<OdDbObjectId> ids(m_lines.begin(), m_lines.begin() + 2);
            m_pHost->setREFEDITNAME(L"DOOR-1");
            m_pHost->setBEDITNAME(L"DOOR");
            WorkingSet()->SetIdArray_obsolete(ids, false, true);
            DbImpl()->GetTqGsModel()->SetEntitiesFlags({m_door}, CTqRefEditUndo::kRefEditFlag, 0);
            m_pDocument->GetTqDisplayDevice()->SetBackgroundColor(kRefEditColour);
            CTqRefEditUndo::WriteRefEditState(Db(), false, false, L"DOOR-1", L"DOOR", ids);
        });
    }

    CTqFakeOneProfileManager m_profiles;
    // What the toolbar set was asked.
    QStringList& ToolbarCalls() { return m_frame.m_toolBars.m_log; }

    TqScopedTestCustomization m_customization;
    CTqRecordingToolBarsFrame m_frame;
    std::vector<std::unique_ptr<OdStaticRxObject<CTqBodyCommand>>> m_commands;
    OdDbObjectId m_door;
    OdDbObjectId m_window;
    std::vector<OdDbObjectId> m_lines;
};

} // namespace

// The graphics model keeps a flag word per object: clearFlags go first,
// then setFlags, so a pair may move a bit; other bits stay.
TEST(TqGsModelFlagWords, ClearFlagsGoFirstThenSetFlags)
{
    const std::unique_ptr<CTqGsModelImpl> pModel = CTqGsModelImpl::CreateModel(nullptr);
    const OdDbObjectId none;
    struct Step
    {
        OdUInt32 set;
        OdUInt32 clear;
        OdUInt32 word;   // after the step
    };
    const Step steps[] = {
        {8, 0, 8}, {0x20, 0, 0x28}, {0, 8, 0x20}, {8, 0x20, 8}, {0, 0xFF, 0}, {1, 1, 1},
    };
    for (const Step& step : steps) {
        pModel->SetEntitiesFlags({none}, step.set, step.clear);
        EXPECT_EQ(pModel->GetEntityFlags(none), step.word) << step.set << ' ' << step.clear;
    }
}

// Undoing the opening of a reference edit leaves it: both names cleared,
// the working set emptied, the drawing's background, the edited block's
// fade flag cleared and the settings parked on REFEDITUNDO. The redo puts
// back all of it from the record.
TEST_F(TqRefEditUndoTest, UndoingTheOpeningLeavesTheEditAndRedoEntersItAgain)
{
    RegisterRefEditOpen();
    Type(L"TREFOPEN\n");
    ASSERT_EQ(Names(), QString("DOOR-1|DOOR"));
    ASSERT_EQ(WorkingSet()->numEntities(), 2);
    ASSERT_EQ(Depths(), QString("1 0 0 0"));

    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Names(), QString("|"));
    EXPECT_EQ(WorkingSet()->numEntities(), 0);
    EXPECT_EQ(Background(), kModelColour);
    EXPECT_EQ(m_pDocument->GetTqDisplayDevice()->GetViewWidget()->GetBackground(),
              QColor(0x11, 0, 0))
        << "the view is painted on it";
    EXPECT_EQ(Flags(m_door), 0u);
    EXPECT_EQ(Depths(), QString("0 1 0 0"));
    EXPECT_EQ(Top(L"REFEDITUNDO").GetBlockId(), m_door);

    Type(L"_REDO\n");
    EXPECT_EQ(Names(), QString("DOOR-1|DOOR"));
    EXPECT_EQ(WorkingSet()->numEntities(), 2);
    EXPECT_TRUE(WorkingSet()->IsMember(m_lines[0]));
    EXPECT_TRUE(WorkingSet()->IsMember(m_lines[1]));
    EXPECT_EQ(Background(), kRefEditColour);
    EXPECT_EQ(Flags(m_door), CTqRefEditUndo::kRefEditFlag);
    EXPECT_EQ(Depths(), QString("1 0 0 0"));
    EXPECT_TRUE(Top(L"REFEDIT").IsXRefLocked()) << "the names are set after the settings came back";

    // Every replay flips the step: a second round behaves as the first.
    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Names(), QString("|"));
    EXPECT_EQ(Depths(), QString("0 1 0 0"));
    Type(L"_REDO\n");
    EXPECT_EQ(Names(), QString("DOOR-1|DOOR"));
    EXPECT_EQ(Depths(), QString("1 0 0 0"));
}

// Leaving restores the background of the layout the drawing shows: the
// sheet colour while a sheet is current.
TEST_F(TqRefEditUndoTest, LeavingOnASheetRestoresTheLayoutBackground)
{
    RegisterRefEditOpen();
    Command(L"_TSHEET", [this] { Db()->setTILEMODE(false); });
    Type(L"TSHEET\n");
    Type(L"TREFOPEN\n");
    ASSERT_FALSE(DbImpl()->IsModelLayoutActive());
    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Background(), kLayoutColour);
}

// A record written as an edit closes (flag 2 set) enters the edit on undo
// and leaves it on redo; the settings stay where they are.
TEST_F(TqRefEditUndoTest, TheClosingRecordReentersOnUndoWithoutMovingSettings)
{
    RegisterRefEditOpen();
    Command(L"_TREFCLOSE", [this] {
        const std::vector<OdDbObjectId> ids(m_lines.begin(), m_lines.begin() + 2);
        m_pHost->setREFEDITNAME(OdString());
        m_pHost->setBEDITNAME(OdString());
        WorkingSet()->Clear();
        DbImpl()->GetTqGsModel()->SetEntitiesFlags({m_door}, 0, CTqRefEditUndo::kRefEditFlag);
        m_pDocument->GetTqDisplayDevice()->SetBackgroundColor(kModelColour);
        CTqRefEditUndo::WriteRefEditState(Db(), false, true, L"DOOR-1", L"DOOR", ids);
    });
    Type(L"TREFOPEN\n");
    Type(L"TREFCLOSE\n");
    ASSERT_EQ(Names(), QString("|"));

    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Names(), QString("DOOR-1|DOOR"));
    EXPECT_EQ(WorkingSet()->numEntities(), 2);
    EXPECT_EQ(Background(), kRefEditColour);
    EXPECT_EQ(Flags(m_door), CTqRefEditUndo::kRefEditFlag);
    EXPECT_EQ(Depths(), QString("1 0 0 0"));

    Type(L"_REDO\n");
    EXPECT_EQ(Names(), QString("|"));
    EXPECT_EQ(WorkingSet()->numEntities(), 0);
    EXPECT_EQ(Background(), kModelColour);
    EXPECT_EQ(Flags(m_door), 0u);
    EXPECT_EQ(Depths(), QString("1 0 0 0"));
}

// An edit of a block of an external drawing finds the block again by name
// in that drawing and keeps the id found in the settings; the graphics
// model is told of that block.
TEST_F(TqRefEditUndoTest, AnExternalEditFindsItsBlockByNameInTheExternalDrawing)
{
    const CTqDatabasePtr pExternal = NewDatabase();
    const OdDbObjectId frame = AddBlock(pExternal.get(), L"FRAME");
    const OdDbObjectId reference = AddBlock(Db(), L"PART");
    {
        const OdDbBlockTableRecordPtr pReference =
            OdDbBlockTableRecord::cast(reference.openObject(OdDb::kForWrite).get());
        pReference->setFlags(OdDbBlockTableRecord::kExternalReference
                             | OdDbBlockTableRecord::kResolved);
        pReference->setXrefDatabase(pExternal.get());
    }
    Command(L"_TXREFOPEN", [&] {
        // The settings still hold an id the external drawing no longer
        // has for the block (it was read again since).
        CTqRefEditSettings settings = Settings(m_window);
        settings.SetXrefBlockId(reference);
        History(L"REFEDIT")->Push(settings);
        m_pHost->setREFEDITNAME(L"FRAME");
        m_pHost->setBEDITNAME(L"FRAME");
        CTqRefEditUndo::WriteRefEditState(Db(), false, false, L"FRAME", L"FRAME", {});
    });
    Type(L"TXREFOPEN\n");

    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Top(L"REFEDITUNDO").GetBlockId(), frame);
    Type(L"_REDO\n");
    EXPECT_EQ(Top(L"REFEDIT").GetBlockId(), frame);
    EXPECT_EQ(Flags(frame), CTqRefEditUndo::kRefEditFlag);
    EXPECT_EQ(Flags(m_window), 0u);

    // A reference whose drawing is gone leaves the settings alone and
    // hands over the null id; the state is still restored.
    {
        const OdDbBlockTableRecordPtr pReference =
            OdDbBlockTableRecord::cast(reference.openObject(OdDb::kForWrite).get());
        pReference->setXrefDatabase(nullptr);
    }
    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Names(), QString("|"));
    EXPECT_EQ(Top(L"REFEDITUNDO").GetBlockId(), frame);
    EXPECT_EQ(Flags(OdDbObjectId()), 0u);
    Type(L"_REDO\n");
    EXPECT_EQ(Names(), QString("FRAME|FRAME"));
    EXPECT_EQ(Flags(OdDbObjectId()), CTqRefEditUndo::kRefEditFlag);
}

// The smaller records of a running edit: objects that joined the working
// set leave it on undo and come back on redo; the base translation swaps
// with the stored one at every replay; objects hidden from display show on
// undo and hide again on redo. The histories stay where they are.
TEST_F(TqRefEditUndoTest, WorkingSetTranslationAndDisplayRecordsFlipAtEveryReplay)
{
    const OdGeVector3d before(1.0, 2.0, 3.0);
    const OdGeVector3d after(4.0, 5.0, 6.0);
    Command(L"_TREFBEGIN", [&] {
        CTqRefEditSettings settings = Settings(m_door);
        settings.SetBaseTranslation(before);
        History(L"REFEDIT")->Push(settings);
    });
    Command(L"_TADD", [&] {
        const std::vector<OdDbObjectId> ids = {m_lines[1], m_lines[2]};
        for (const OdDbObjectId& id : ids)
            Top(L"REFEDIT").AppendObject(id.openObject().get(), false);
        CTqRefEditUndo::WriteWorkingSetChange(Db(), true, ids);
    });
    Command(L"_TMOVE", [&] {
        Top(L"REFEDIT").SetBaseTranslation(after);
        CTqRefEditUndo::WriteBaseTranslation(Db(), before);
    });
    Command(L"_THIDE", [&] {
        DbImpl()->GetTqGsModel()->SetEntitiesFlags(m_lines, CTqRefEditUndo::kHiddenFlag, 0);
        CTqRefEditUndo::WriteDisplayFlag(Db(), true, Db(), m_lines);
    });
    Type(L"TREFBEGIN\n");
    Type(L"TADD\n");
    Type(L"TMOVE\n");
    Type(L"THIDE\n");
    const auto members = [this] { return Top(L"REFEDIT").GetObjects().size(); };
    ASSERT_EQ(members(), 2u);

    Type(L"_UNDO\n1\n");
    for (const OdDbObjectId& id : m_lines)
        EXPECT_EQ(Flags(id), 0u);
    Type(L"_REDO\n");
    for (const OdDbObjectId& id : m_lines)
        EXPECT_EQ(Flags(id), CTqRefEditUndo::kHiddenFlag);

    Type(L"_UNDO\n2\n");
    EXPECT_TRUE(Top(L"REFEDIT").GetBaseTranslation().isEqualTo(before));
    Type(L"_REDO\n");
    EXPECT_TRUE(Top(L"REFEDIT").GetBaseTranslation().isEqualTo(after));
    Type(L"_UNDO\n1\n");
    EXPECT_TRUE(Top(L"REFEDIT").GetBaseTranslation().isEqualTo(before));

    Type(L"_UNDO\n1\n");
    EXPECT_EQ(members(), 0u);
    Type(L"_REDO\n");
    ASSERT_EQ(members(), 2u);
    EXPECT_TRUE(Top(L"REFEDIT").Contains(m_lines[1]));
    EXPECT_TRUE(Top(L"REFEDIT").Contains(m_lines[2]));
    EXPECT_EQ(Depths(), QString("1 0 0 0"));
}

// An object erased since it left the working set does not come back into
// it; the others do.
TEST_F(TqRefEditUndoTest, AnErasedObjectDoesNotComeBackIntoTheWorkingSet)
{
    Command(L"_TREFBEGIN", [&] { Push(L"REFEDIT", m_door); });
    Command(L"_TERASE", [&] { m_lines[0].openObject(OdDb::kForWrite)->erase(true); });
    Command(L"_TTAKE", [&] {
        CTqRefEditUndo::WriteWorkingSetChange(Db(), false, {m_lines[0], m_lines[1]});
    });
    Type(L"TREFBEGIN\n");
    Type(L"TERASE\n");
    Type(L"TTAKE\n");
    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Top(L"REFEDIT").GetObjects(), std::vector<OdDbObjectId>({m_lines[1]}));
    Type(L"_REDO\n");
    EXPECT_TRUE(Top(L"REFEDIT").GetObjects().empty());
}

// A display record naming a drawing that is no longer open (the address
// matches no open document) is dropped: nothing is read past the address
// and no flag changes, and the records around it still replay.
TEST_F(TqRefEditUndoTest, ADisplayRecordOfADrawingNoLongerOpenIsDropped)
{
    int notADrawing = 0;
    Command(L"_THIDEGONE", [&] {
        DbImpl()->GetTqGsModel()->SetEntitiesFlags({m_lines[0]}, CTqRefEditUndo::kHiddenFlag, 0);
        CTqRefEditUndo::WriteDisplayFlag(Db(), true, reinterpret_cast<OdDbDatabase*>(&notADrawing),
                                         {m_lines[0]});
        CTqRefEditUndo::WriteDisplayFlag(Db(), true, Db(), {m_lines[1]});
        DbImpl()->GetTqGsModel()->SetEntitiesFlags({m_lines[1]}, CTqRefEditUndo::kHiddenFlag, 0);
    });
    Type(L"THIDEGONE\n");
    Type(L"_UNDO\n1\n");
    EXPECT_EQ(Flags(m_lines[0]), CTqRefEditUndo::kHiddenFlag);
    EXPECT_EQ(Flags(m_lines[1]), 0u);
    Type(L"_REDO\n");
    EXPECT_EQ(Flags(m_lines[0]), CTqRefEditUndo::kHiddenFlag);
    EXPECT_EQ(Flags(m_lines[1]), CTqRefEditUndo::kHiddenFlag);
}

// Records replayed with empty histories restore what they can and stay
// paired: undo and redo go on working.
TEST_F(TqRefEditUndoTest, EmptyHistoriesDoNotStopTheReplay)
{
    Command(L"_TORPHANS", [&] {
        CTqRefEditUndo::WriteRefEditState(Db(), false, false, L"DOOR-1", L"DOOR", {m_lines[0]});
        CTqRefEditUndo::WriteWorkingSetChange(Db(), true, {m_lines[0]});
        CTqRefEditUndo::WriteBaseTranslation(Db(), OdGeVector3d(1.0, 0.0, 0.0));
        CTqRefEditUndo::WriteBlockEditState(Db(), false, false, false, L"DOOR");
        CTqRefEditUndo::WriteBlockEditState(Db(), false, false, true, L"WINDOW");
    });
    Type(L"TORPHANS\n");
    for (int round = 0; round < 2; ++round) {
        Type(L"_UNDO\n1\n");
        EXPECT_EQ(Depths(), QString("0 0 0 0"));
        Type(L"_REDO\n");
        EXPECT_EQ(m_pHost->getREFEDITNAME(), OdString(L"DOOR-1"));
    }
}

// Undoing the opening of a block edit closes the block editor (through its
// module and the toolbars) and parks the settings on BEDITUNDO; the redo
// opens it again on the settings' block with the drawing's model space.
// The reference-edit state is not touched.
TEST_F(TqRefEditUndoTest, UndoingABlockEditOpeningClosesTheBlockEditor)
{
    CTqRecordingBlockEditor blockEditor;
    blockEditor.m_pExpected = m_pDocument;
    CTqCustBlockUtils::Set(&blockEditor);
    // The block editor's own opening command: its end shows the toolbars.
    Command(L"_EDITCUSTOMBLOCK", [&] {
        Push(L"BEDIT", m_window);
        m_pHost->setBEDITNAME(L"WINDOW");
        CTqRefEditUndo::WriteBlockEditState(Db(), false, false, false, L"WINDOW");
    });
    Type(L"EDITCUSTOMBLOCK\n");
    ASSERT_EQ(m_pHost->getBEDITNAME(), OdString(L"WINDOW"));
    ASSERT_EQ(m_frame.m_toolBars.Visible(), QStringList{"ID_TbCustomBlockMain"});
    ToolbarCalls().clear();

    Type(L"_UNDO\n1\n");
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString());
    EXPECT_EQ(Depths(), QString("0 0 0 1"));
    EXPECT_EQ(Background(), kModelColour);
    EXPECT_EQ(blockEditor.m_calls, QStringList({"end doc 0"}));
    EXPECT_EQ(ToolbarCalls(),
              QStringList({"save ID_TbCustomBlockMain", "hide ID_TbCustomBlockMain"}));
    EXPECT_TRUE(m_frame.m_toolBars.Visible().isEmpty());

    Type(L"_REDO\n");
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString(L"WINDOW"));
    EXPECT_EQ(Depths(), QString("0 0 1 0"));
    EXPECT_EQ(Background(), kRefEditColour);
    EXPECT_EQ(blockEditor.m_calls,
              QStringList({"end doc 0", "start doc " + CTqRecordingBlockEditor::Handle(Db()->getModelSpaceId())
                                            + ' ' + CTqRecordingBlockEditor::Handle(m_window) + " 0"}));
    EXPECT_EQ(ToolbarCalls(),
              QStringList({"save ID_TbCustomBlockMain", "hide ID_TbCustomBlockMain",
                           "show ID_TbCustomBlockMain"}));
    EXPECT_EQ(Flags(m_window), 0u) << "the block editor leaves the graphics model alone";
    EXPECT_EQ(m_pHost->getREFEDITNAME(), OdString());
}

// Without the block editor's module a block edit's record still sets the
// name, the background and the toolbars.
TEST_F(TqRefEditUndoTest, ABlockEditWithoutTheModuleStillRestoresNamesAndColours)
{
    Command(L"_TBCLOSE", [&] {
        Push(L"BEDIT", m_window);
        CTqRefEditUndo::WriteBlockEditState(Db(), false, true, false, L"WINDOW");
    });
    Type(L"TBCLOSE\n");
    Type(L"_UNDO\n1\n");
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString(L"WINDOW"));
    EXPECT_EQ(Background(), kRefEditColour);
    EXPECT_EQ(Depths(), QString("0 0 1 0"));
    EXPECT_EQ(ToolbarCalls(), QStringList({"show ID_TbCustomBlockMain"}));
    Type(L"_REDO\n");
    EXPECT_EQ(m_pHost->getBEDITNAME(), OdString());
    EXPECT_EQ(ToolbarCalls(),
              QStringList({"show ID_TbCustomBlockMain", "save ID_TbCustomBlockMain",
                           "hide ID_TbCustomBlockMain"}));
    EXPECT_EQ(Background(), kModelColour);
    EXPECT_EQ(Depths(), QString("0 0 1 0"));
}

// A switch of the edited block moves the settings between BEDIT and
// BEDITUNDO at every replay; the block editor switches and the name changes
// only when the recorded name differs from the current one.
TEST_F(TqRefEditUndoTest, ANameSwitchMovesSettingsAndSwitchesOnlyToAnotherName)
{
    struct Case
    {
        const char* why;
        const OdChar* recorded;     // the name the switch record carries
        QStringList undoCalls;
        QString undoName;
    };
    const Case cases[] = {
        {"another name", L"DOOR", {"switch doc door"}, "DOOR"},
        {"the same name", L"WINDOW", {}, "WINDOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CTqRecordingBlockEditor blockEditor;
        blockEditor.m_pExpected = m_pDocument;
        CTqCustBlockUtils::Set(&blockEditor);
        const OdString recorded(c.recorded);
        Command(L"_TBSWITCH", [&] {
            Push(L"BEDIT", m_door);
            Push(L"BEDIT", m_window);
            m_pHost->setBEDITNAME(L"WINDOW");
            CTqRefEditUndo::WriteBlockEditState(Db(), false, false, true, recorded);
        });
        Type(L"TBSWITCH\n");
        QStringList expected = c.undoCalls;
        expected.replaceInStrings("door", CTqRecordingBlockEditor::Handle(m_door));

        Type(L"_UNDO\n1\n");
        EXPECT_EQ(Depths(), QString("0 0 1 1"));
        EXPECT_EQ(Top(L"BEDIT").GetBlockId(), m_door);
        EXPECT_EQ(m_pHost->getBEDITNAME().toQString(), c.undoName);
        EXPECT_EQ(blockEditor.m_calls, expected);

        Type(L"_REDO\n");
        EXPECT_EQ(Depths(), QString("0 0 2 0"));
        EXPECT_EQ(Top(L"BEDIT").GetBlockId(), m_window);
        EXPECT_EQ(m_pHost->getBEDITNAME(), OdString(L"WINDOW"));
        if (!c.undoCalls.isEmpty())
            expected << "switch doc " + CTqRecordingBlockEditor::Handle(m_window);
        EXPECT_EQ(blockEditor.m_calls, expected);
        EXPECT_TRUE(ToolbarCalls().isEmpty()) << "a switch keeps the editor open";

        odedRegCmds()->removeGroup(kGroup);
        while (!History(L"BEDIT")->IsEmpty())
            History(L"BEDIT")->Pop();
        CTqCustBlockUtils::Set(nullptr);
    }
}
