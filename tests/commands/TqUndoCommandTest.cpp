#include "support/TqUndoTestDrawing.h"
#include "support/TqBodyCommand.h"
#include "support/TqPrinters.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqSendCommand.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdStaticRxObject.h>

#include <QStringList>

namespace {

const OdChar* const kGroup = L"UNDO_COMMAND_TESTS";

// A drawing in a running document where TLINE adds a line one unit longer
// than the last, as a drawing command would.
class TqUndoCommandTest : public TqUndoTestDrawing
{
protected:
    void SetUp() override
    {
        TqUndoTestDrawing::SetUp();
        m_line.Init(kGroup, L"_TLINE", [this] {
            const OdDbBlockTableRecordPtr pModel =
                OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get());
            const OdDbLinePtr pLine = OdDbLine::createObject();
            pLine->setEndPoint(OdGePoint3d(++m_nLines, 0.0, 0.0));
            pModel->appendOdDbEntity(pLine.get());
        });
        odedRegCmds()->addCommand(&m_line);
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        TqUndoTestDrawing::TearDown();
    }

    // The lengths of the lines in the drawing, in the order they were added.
    QString Lines() const
    {
        QStringList lengths;
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject().get());
        for (const OdDbObjectId& id : pModel->entityIds()) {
            if (id.isErased())
                continue;
            const OdDbLinePtr pLine = OdDbLine::cast(id.openObject().get());
            lengths << QString::number(pLine->endPoint().x);
        }
        return lengths.join(' ');
    }

    OdStaticRxObject<CTqBodyCommand> m_line;
    int m_nLines = 0;
};

} // namespace

TEST_F(TqUndoCommandTest, UUndoesOneCommandAtATimeAndRedoTakesBackTheLastUndo)
{
    Type(L"TLINE\n");
    Type(L"TLINE\n");
    ASSERT_EQ(Lines(), QString("1 2"));
    TakeOutput();

    Type(L"_U\n");
    EXPECT_EQ(Lines(), QString("1"));
    Type(L"U\n");
    EXPECT_EQ(Lines(), QString());
    Type(L"_REDO\n");
    EXPECT_EQ(Lines(), QString("1")) << "the last undo is redone";
    Type(L"U\n");
    EXPECT_EQ(Lines(), QString());
    EXPECT_EQ(TakeOutput(), (QStringList{"\nUndo TLINE", "\nUndo TLINE", "\nRedo TLINE",
                                         "\nUndo TLINE"}))
        << "the drawing names each step once; the commands add nothing";

    Type(L"REDO\n");
    Type(L"REDO\n");
    EXPECT_EQ(Lines(), QString("1 2"));
    Type(L"REDO\n");
    EXPECT_EQ(TakeOutput(), (QStringList{"\nRedo TLINE", "\nRedo TLINE", "Nothing to redo."}));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}

TEST_F(TqUndoCommandTest, UndoTakesACountOfStepsAndAsksAgainForABadOne)
{
    for (int i = 0; i < 4; ++i)
        Type(L"TLINE\n");
    TakeOutput();

    Type(L"_UNDO\n2\n");
    EXPECT_EQ(Lines(), QString("1 2"));
    EXPECT_EQ(TakeOutput(), (QStringList{"\nUndo TLINE", "\nUndo TLINE"}));

    Type(L"UNDO\n\n");
    EXPECT_EQ(Lines(), QString("1")) << "one step by default";
    TakeOutput();

    Type(L"UNDO\nabc\n0\n-2\n1\n");
    EXPECT_EQ(Lines(), QString());
    EXPECT_EQ(TakeOutput(), (QStringList{"Requires a positive whole number.",
                                         "Requires a positive whole number.",
                                         "Requires a positive whole number.", "\nUndo TLINE"}));

    Type(L"TLINE\n");
    Type(L"UNDO\n5\n");
    EXPECT_EQ(Lines(), QString());
    EXPECT_EQ(TakeOutput(), (QStringList{"\nUndo TLINE", "Nothing to undo."}))
        << "as many as there are, then the user is told";
    Type(L"U\n");
    EXPECT_EQ(TakeOutput(), QStringList{"Nothing to undo."});
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}

TEST_F(TqUndoCommandTest, ANewCommandAfterUndoLeavesNothingToRedo)
{
    Type(L"TLINE\n");
    Type(L"TLINE\n");
    Type(L"U\n");
    Type(L"TLINE\n");
    EXPECT_EQ(Lines(), QString("1 3"));
    TakeOutput();
    Type(L"REDO\n");
    EXPECT_EQ(TakeOutput(), QStringList{"Nothing to redo."});
    Type(L"U\n");
    Type(L"U\n");
    EXPECT_EQ(Lines(), QString());
}
