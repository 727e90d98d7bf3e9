#include "TqSelectionInputFixture.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqSendCommand.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>

namespace {

// The drawing commands driven with the mouse in the drawing view, as a
// person draws: points are clicks, a selection is a window of two clicks.
class TqDrawByMouseTest : public TqSelectionInputFixture
{
protected:
    void SetUp() override
    {
        TqSelectionInputFixture::SetUp();
        TqRegisterBuiltInCommands();
    }

    void TearDown() override
    {
        TqUnregisterBuiltInCommands();
        TqSelectionInputFixture::TearDown();
    }

    void Type(const wchar_t* text)
    {
        TqSendCommand(true, m_pDocument, nullptr, 1000, text, 5000);
    }

    // The lines of model space not erased, as "x0,y0-x1,y1".
    QStringList Lines() const
    {
        QStringList lines;
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        for (const OdDbObjectId& id : pModel->entityIds()) {
            const OdDbLinePtr pLine = OdDbLine::cast(id.openObject().get());
            if (pLine.isNull() || id.isErased())
                continue;
            lines << QStringLiteral("%1,%2-%3,%4")
                         .arg(pLine->startPoint().x)
                         .arg(pLine->startPoint().y)
                         .arg(pLine->endPoint().x)
                         .arg(pLine->endPoint().y);
        }
        return lines;
    }
};

} // namespace

TEST_F(TqDrawByMouseTest, TwoClicksDrawALineAndAWindowThenEraseRemovesIt)
{
    const QStringList before = Lines();
    QueueAnswers({"<click:40,20>", "<click:70,25>", ""});
    Type(L"LINE\n");
    EXPECT_EQ(Lines(), before + QStringList{"40,20-70,25"});

    // A window from left to right around the new line only.
    QueueAnswers({"<click:35,15>", "<click:75,30>", ""});
    Type(L"ERASE\n");
    EXPECT_EQ(Lines(), before);
    EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
}
