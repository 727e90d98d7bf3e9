#include "TqEditCommandsFixture.h"

#include <commands/TqBuiltInCommands.h>
#include <input/TqMainSelectionSet.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDimension.h>
#include <kit/OdEdCommandStack.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

// A line and a circle, each command typed with its answers, and the
// drawing afterwards.
struct EditRow
{
    const char* why;
    const wchar_t* typed;
    QStringList modelSpace;
};

const EditRow kEditRows[] = {
    {"MOVE by a base point and a second point", L"MOVE\nALL\n\n1,1\n4,5\n",
     {"LINE 3,4 13,4", "CIRCLE 33,4 r2"}},
    {"MOVE: Enter at the second point takes the first as the displacement",
     L"MOVE\nALL\n\n2,3\n\n", {"LINE 2,3 12,3", "CIRCLE 32,3 r2"}},
    {"MOVE: a second point relative to the base", L"MOVE\nALL\n\n5,5\n@2,0\n",
     {"LINE 2,0 12,0", "CIRCLE 32,0 r2"}},
    {"MOVE by a displacement", L"MOVE\nALL\n\nD\n-1,2\n", {"LINE -1,2 9,2", "CIRCLE 29,2 r2"}},
    {"ROTATE by a typed angle", L"ROTATE\nALL\n\n0,0\n90\n",
     {"LINE 0,0 0,10", "CIRCLE 0,30 r2"}},
    {"ROTATE by a point, measured from the base point", L"ROTATE\nALL\n\n10,0\n10,5\n",
     {"LINE 10,-10 10,0", "CIRCLE 10,20 r2"}},
    {"ROTATE from a reference angle to a new one", L"ROTATE\nALL\n\n0,0\nR\n90\n180\n",
     {"LINE 0,0 0,10", "CIRCLE 0,30 r2"}},
    {"SCALE by a typed factor", L"SCALE\nALL\n\n0,0\n2\n", {"LINE 0,0 20,0", "CIRCLE 60,0 r4"}},
    {"SCALE by a point's distance from the base point", L"SCALE\nALL\n\n0,0\n0,3\n",
     {"LINE 0,0 30,0", "CIRCLE 90,0 r6"}},
    {"SCALE from a reference length to a new one", L"SCALE\nALL\n\n10,0\nR\n4\n2\n",
     {"LINE 5,0 10,0", "CIRCLE 20,0 r1"}},
    {"COPY to second points until Enter", L"COPY\nALL\n\n0,0\n0,10\n0,20\n\n",
     {"LINE 0,0 10,0", "CIRCLE 30,0 r2", "LINE 0,10 10,10", "CIRCLE 30,10 r2", "LINE 0,20 10,20",
      "CIRCLE 30,20 r2"}},
    {"COPY: Undo takes back the copies of the last point",
     L"COPY\nALL\n\n0,0\n0,10\n0,20\nU\n0,-5\n\n",
     {"LINE 0,0 10,0", "CIRCLE 30,0 r2", "LINE 0,10 10,10", "CIRCLE 30,10 r2", "LINE 0,-5 10,-5",
      "CIRCLE 30,-5 r2"}},
    {"COPY: Exit ends it", L"COPY\nALL\n\n0,0\n0,10\nE\n",
     {"LINE 0,0 10,0", "CIRCLE 30,0 r2", "LINE 0,10 10,10", "CIRCLE 30,10 r2"}},
    {"COPY: Enter at the first second point copies by the base point", L"COPY\nALL\n\n3,0\n\n",
     {"LINE 0,0 10,0", "CIRCLE 30,0 r2", "LINE 3,0 13,0", "CIRCLE 33,0 r2"}},
    {"COPY by a displacement", L"COPY\nALL\n\nD\n0,-4\n",
     {"LINE 0,0 10,0", "CIRCLE 30,0 r2", "LINE 0,-4 10,-4", "CIRCLE 30,-4 r2"}},
    {"an empty selection ends the command without asking further", L"MOVE\n\n",
     {"LINE 0,0 10,0", "CIRCLE 30,0 r2"}},
};

class TqEditRows : public TqEditCommandsFixture, public ::testing::WithParamInterface<EditRow>
{
};

std::string rowName(const char* why)
{
    QString name = QString::fromLatin1(why);
    for (QChar& c : name) {
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    return name.toStdString();
}

} // namespace

TEST_P(TqEditRows, LeaveTheDrawingAsTyped)
{
    const EditRow& row = GetParam();
    AddLine(0, 0, 10, 0);
    AddCircle(30, 0, 2);
    Type(row.typed);
    EXPECT_TRUE(Idle()) << "the command ended with its last answer";
    EXPECT_EQ(ModelSpace(), row.modelSpace);
    EXPECT_EQ(TakeLines().filter(QStringLiteral("cannot")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Rows, TqEditRows, ::testing::ValuesIn(kEditRows),
                         [](const ::testing::TestParamInfo<EditRow>& info) {
                             return rowName(info.param.why);
                         });

namespace {

using TqEditCommandsTest = TqEditCommandsFixture;

} // namespace

// A copy keeps the properties of its source, not the drawing's current ones.
TEST_F(TqEditCommandsTest, ACopyKeepsItsSourcesLayer)
{
    AddLayer(L"WALLS");
    const OdDbObjectId sourceId = AddLine(0, 0, 10, 0, L"WALLS");
    Type(L"COPY\nALL\n\n0,0\n0,5\n\n");
    ASSERT_TRUE(Idle());
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject().get());
    ASSERT_EQ(pModel->entityIds().size(), 2u);
    const OdDbObjectId copyId = pModel->entityIds().back();
    ASSERT_NE(copyId, sourceId);
    EXPECT_EQ(Describe(copyId), "LINE 0,5 10,5");
    EXPECT_EQ(OdDbEntity::cast(copyId.openObject().get())->layer(), OdString(L"WALLS"));
}

// One COPY is one step of undo however many copies it made.
TEST_F(TqEditCommandsTest, OneUndoTakesBackEveryCopyOfACommand)
{
    AddLine(0, 0, 10, 0);
    Type(L"COPY\nALL\n\n0,0\n0,1\n0,2\n0,3\n0,4\n\n");
    ASSERT_EQ(ModelSpace().size(), 5);
    TakeOutput();
    Type(L"U\n");
    EXPECT_EQ(ModelSpace(), QStringList{"LINE 0,0 10,0"});
    EXPECT_EQ(TakeOutput(), QStringList{"\nUndo COPY"});
    Type(L"REDO\n");
    EXPECT_EQ(ModelSpace().size(), 5);
}

// Mode Single ends COPY after one second point and stays the mode of the
// next COPY (COPYMODE); Multiple brings back the default.
TEST_F(TqEditCommandsTest, CopyModeSingleEndsAfterOneCopy)
{
    AddLine(0, 0, 10, 0);
    Type(L"COPY\nALL\n\nMO\nS\n0,0\n0,10\n");
    EXPECT_TRUE(Idle());
    Type(L"COPY\nL\n\n0,0\n0,10\n");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ModelSpace(), (QStringList{"LINE 0,0 10,0", "LINE 0,10 10,10", "LINE 0,20 10,20"}));
    EXPECT_EQ(TakeLines().filter(QStringLiteral("Copy mode")),
              (QStringList{"Current settings: Copy mode = Multiple",
                           "Current settings: Copy mode = Single"}));
    Type(L"COPY\nL\n\nMO\nM\n0,0\n0,10\n0,20\n\n");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ModelSpace().size(), 5);
}

// A factor of zero or below is refused by the input, which asks again.
TEST_F(TqEditCommandsTest, ScaleRefusesZeroAndNegativeFactorsAndAsksAgain)
{
    AddLine(0, 0, 10, 0);
    AddCircle(30, 0, 2);
    Type(L"SCALE\nALL\n\n0,0\n0\n-2\n2\n");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ModelSpace(), (QStringList{"LINE 0,0 20,0", "CIRCLE 60,0 r4"}));
    EXPECT_EQ(TakeEngineLines(), (QStringList{"2 found", "Value must be positive and nonzero.",
                                              "Value must be positive and nonzero."}));
    EXPECT_EQ(TakeLines(), QStringList());
}

// ERASE through the ways of selecting: the drawing is L1, L2 and C1, C1
// made last.
TEST_F(TqEditCommandsTest, EraseTakesWhatTheSelectionChose)
{
    struct Row
    {
        const char* why;
        const wchar_t* typed;
        QStringList left;
    };
    const Row rows[] = {
        {"a window takes what lies wholly inside", L"ERASE\nW\n-1,-1\n11,1\n\n",
         {"LINE 0,10 10,10", "CIRCLE 30,0 r2"}},
        {"a crossing takes what it touches", L"ERASE\nC\n5,-1\n35,1\n\n", {"LINE 0,10 10,10"}},
        {"Last takes the entity made last", L"ERASE\nL\n\n", {"LINE 0,0 10,0", "LINE 0,10 10,10"}},
        {"ALL takes every entity", L"ERASE\nALL\n\n", {}},
        {"a pick takes the entity under it", L"ERASE\n5,10\n\n", {"LINE 0,0 10,0", "CIRCLE 30,0 r2"}},
        {"nothing selected erases nothing", L"ERASE\n\n",
         {"LINE 0,0 10,0", "LINE 0,10 10,10", "CIRCLE 30,0 r2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdDbObjectId ids[] = {AddLine(0, 0, 10, 0), AddLine(0, 10, 10, 10),
                                    AddCircle(30, 0, 2)};
        Type(row.typed);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(ModelSpace(), row.left);
        // The next row starts from an empty drawing.
        for (const OdDbObjectId& id : ids) {
            if (!id.isErased())
                id.openObject(OdDb::kForWrite)->erase();
        }
    }
}

// With PICKFIRST on, the entities selected before the command are its
// selection: nothing is asked.
TEST_F(TqEditCommandsTest, TheSelectionMadeBeforeTheCommandIsTaken)
{
    const OdDbObjectId lineId = AddLine(0, 0, 10, 0);
    AddCircle(30, 0, 2);
    m_pDocument->GetTqMainSelectionSet()->SetIdArray_obsolete({lineId}, true, false);
    Type(L"ERASE\n");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(ModelSpace(), QStringList{"CIRCLE 30,0 r2"});
}

// Entities on a locked layer are left out, and the user is told how many.
TEST_F(TqEditCommandsTest, EntitiesOnALockedLayerAreLeftOutAndCounted)
{
    struct Row
    {
        const char* why;
        int locked;
        int unlocked;
        const wchar_t* typed;
        QString found;
        QString message;
    };
    const Row rows[] = {
        {"one of two", 1, 1, L"MOVE\nALL\n\n0,0\n0,1\n", "2 found", "1 was on a locked layer."},
        {"two of three", 2, 1, L"ERASE\nALL\n\n", "3 found", "2 were on a locked layer."},
        {"all of them: nothing more is asked", 2, 0, L"ROTATE\nALL\n\n", "2 found",
         "2 were on a locked layer."},
    };
    AddLayer(L"LOCKED", true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        std::vector<OdDbObjectId> ids;
        for (int i = 0; i < row.locked; ++i)
            ids.push_back(AddLine(0, 20 + i, 10, 20 + i, L"LOCKED"));
        for (int i = 0; i < row.unlocked; ++i)
            ids.push_back(AddLine(0, i, 10, i));
        const QStringList before = ModelSpace();
        TakeLines();
        TakeEngineLines();
        Type(row.typed);
        EXPECT_TRUE(Idle());
        EXPECT_EQ(TakeEngineLines(), QStringList{row.found}) << "the input counts them all";
        EXPECT_EQ(TakeLines(), QStringList{row.message});
        for (int i = 0; i < row.locked; ++i)
            EXPECT_EQ(Describe(ids[i]), before[i]) << "a locked entity stays as it was";
        for (const OdDbObjectId& id : ids) {
            if (!id.isErased())
                id.openObject(OdDb::kForWrite)->erase();
        }
    }
}

// A kind the kit cannot transform stays as it is, and is counted; the
// others go on.
TEST_F(TqEditCommandsTest, AKindThatCannotBeTransformedStaysAndIsCounted)
{
    AddLine(0, 0, 10, 0);
    // The kit does not transform dimensions (yet).
    const OdDbDimensionPtr pDimension = OdDbDimension::createObject();
    pDimension->setDefinitionPoint(OdGePoint3d(50, 0, 0));
    AddEntity(pDimension.get());
    TakeLines();

    Type(L"MOVE\nALL\n\n0,0\n1,0\n");
    EXPECT_EQ(ModelSpace(), (QStringList{"LINE 1,0 11,0", "DIMENSION"}));
    EXPECT_EQ(pDimension->definitionPoint(), OdGePoint3d(50, 0, 0));
    EXPECT_EQ(TakeLines().last(), "1 object cannot be transformed and was left as it was.");

    Type(L"COPY\nALL\n\n0,0\n0,1\n0,2\n\n");
    EXPECT_EQ(ModelSpace(),
              (QStringList{"LINE 1,0 11,0", "DIMENSION", "LINE 1,1 11,1", "LINE 1,2 11,2"}));
    EXPECT_EQ(TakeLines().last(), "1 object cannot be copied and was left out.")
        << "counted once, not once a point";
}

// QUIT and SCRIPT are EXIT and LOADSCRIPT under names of their own, among
// the built-in commands; the drawing commands have their module's group.
TEST_F(TqEditCommandsTest, CommandsAreFoundUnderTheirNames)
{
    struct Row
    {
        const wchar_t* name;
        const wchar_t* sameAs;
        bool bBuiltIn;
    };
    const Row rows[] = {
        {L"QUIT", L"EXIT", true},     {L"SCRIPT", L"LOADSCRIPT", true},
        {L"ERASE", nullptr, false},   {L"MOVE", nullptr, false},
        {L"COPY", nullptr, false},    {L"ROTATE", nullptr, false},
        {L"SCALE", nullptr, false},   {L"LIST", nullptr, false},
        {L"ID", nullptr, false},      {L"DIST", nullptr, false},
        {L"-LAYER", nullptr, false},
    };
    OdEdCommandStack* pStack = odedRegCmds();
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        const OdEdCommandPtr pLocal = pStack->lookupCmd(row.name);
        const OdEdCommandPtr pGlobal = pStack->lookupCmd(OdString(L"_") + row.name);
        ASSERT_FALSE(pLocal.isNull());
        EXPECT_EQ(pLocal.get(), pGlobal.get());
        EXPECT_EQ(pLocal->localName(), OdString(row.name));
        if (row.sameAs) {
            const OdEdCommandPtr pOriginal = pStack->lookupCmd(row.sameAs);
            ASSERT_FALSE(pOriginal.isNull());
            EXPECT_NE(pLocal.get(), pOriginal.get());
            EXPECT_EQ(typeid(*pLocal.get()), typeid(*pOriginal.get()));
            EXPECT_EQ(pLocal->flags(), pOriginal->flags());
        }
        EXPECT_EQ(pLocal->groupName() == pStack->lookupCmd(L"EXIT")->groupName(), row.bBuiltIn);
    }
}
