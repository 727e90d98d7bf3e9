#include "support/TqCommandWindowFixture.h"
#include "support/TqProgramEditorReactor.h"
#include "support/TqProgramUndo.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>

#include <QTest>

namespace {

// The main window's command line over a drawing that undoes as in the
// program: the built-in SETVAR, U and REDO, the program's undo controllers
// and the editor reactor that opens an undo step at each command's start.
// Everything is typed with keys; the window writes every prompt, as it
// does for the user.
class TqRedoInWindowTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        // The window writes every prompt and echo the user sees, and so
        // LASTPROMPT, as with the program's hub.
        m_hub.m_bToCommandWindow = true;
        // The fixture's SETVAR does nothing: the program's takes its place.
        odedRegCmds()->removeCmd(kGroup, L"SETVAR");
        TqRegisterProgramUndoControllers();
        TqRegisterBuiltInCommands();
        odedEditor()->addReactor(m_reactor.Get());
    }

    void TearDown() override
    {
        // The drawings, with their controllers, go before the classes do.
        m_pManager->Destroy();
        odedEditor()->removeReactor(m_reactor.Get());
        TqUnregisterBuiltInCommands();
        TqUnregisterProgramUndoControllers();
        TqCommandWindowFixture::TearDown();
    }

    void Enter(const QString& text)
    {
        QTest::keyClicks(m_pLine, text);
        QTest::keyClick(m_pLine, Qt::Key_Return);
    }

    // SETVAR typed in three lines, each answer typed when its prompt waits.
    void SetTextSize(const QString& value)
    {
        for (const QString& answer : {QStringLiteral("TEXTSIZE"), value}) {
            CTqTestInputAnswers::Answer("typing " + answer,
                                        [this, answer](CTqDocument*) { Enter(answer); });
        }
        Enter(QStringLiteral("SETVAR"));
    }

    double TextSize() const
    {
        const CTqDocument* pDocument = m_pDocument;
        return pDocument->baseDatabase()->getSysVar(L"TEXTSIZE")->getDouble();
    }

    TqProgramEditorReactor m_reactor;
};

} // namespace

// The prompt the window writes after U is no change of the drawing: REDO
// still finds the step U took back.
TEST_F(TqRedoInWindowTest, RedoRightAfterUTakesTheUndoBack)
{
    const double before = TextSize();
    SetTextSize(QStringLiteral("7"));
    ASSERT_EQ(TextSize(), 7.0);
    Enter(QStringLiteral("U"));
    ASSERT_EQ(TextSize(), before);

    Enter(QStringLiteral("REDO"));

    EXPECT_EQ(TextSize(), 7.0);
    const QStringList history = History(m_pDocument);
    EXPECT_TRUE(history.contains(QStringLiteral("Redo SETVAR"))) << history.join('\n').toStdString();
    EXPECT_FALSE(history.contains(QStringLiteral("Nothing to redo.")))
        << history.join('\n').toStdString();
}

// Each U takes back one command, however many prompts the window wrote
// between them.
TEST_F(TqRedoInWindowTest, EachUTakesBackOneCommand)
{
    const double before = TextSize();
    SetTextSize(QStringLiteral("7"));
    SetTextSize(QStringLiteral("8"));

    Enter(QStringLiteral("U"));
    EXPECT_EQ(TextSize(), 7.0);
    Enter(QStringLiteral("U"));
    EXPECT_EQ(TextSize(), before);
    EXPECT_EQ(History(m_pDocument).count(QStringLiteral("Undo SETVAR")), 2)
        << History(m_pDocument).join('\n').toStdString();
}
