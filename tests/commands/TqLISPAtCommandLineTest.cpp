#include "support/TqCommandWindowFixture.h"
#include "support/TqTestInputAnswers.h"

#include <app/TqApplication.h>
#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>
#include <commands/TqSendCommand.h>

#include <commands/TqBuiltInCommands.h>

#include <kernel/TqScriptEngine.h>

#include <kit/OdDbUserIO.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

namespace {

// The real command line over a drawing with the build's LISP engine, its
// output reaching the window's history as the program's hub sends it; the
// program's built-in commands (LOADSCRIPT) are there for scripts.
class TqLISPAtCommandLineTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        if (!m_pLISPModule)
            GTEST_SKIP() << "the LISP engine module is not in this build";
        m_hub.m_bToCommandWindow = true;
        TqRegisterBuiltInCommands();
        TqSetScriptEndListener([this](TqScriptEnd end, const CTqString& at) {
            const char* const names[] = {"finished", "failed", "cancelled"};
            m_ends << QString::fromLatin1(names[static_cast<int>(end)]) + QLatin1Char(':')
                          + at.toQString().trimmed();
        });
        m_pWindow->AddPrompt(L"", m_pDocument);
    }

    void TearDown() override
    {
        TqSetScriptEndListener(nullptr);
        TqUnregisterBuiltInCommands();
        m_hub.m_bToCommandWindow = false;
        TqCommandWindowFixture::TearDown();
    }

    // Types text on the command line and ends it with Enter.
    void Enter(const QString& text)
    {
        QTest::keyClicks(m_pLine, text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pLine, &press);
    }

    // The history lines written since the last call.
    QStringList NewHistory()
    {
        const QStringList history = History(m_pDocument);
        const QStringList fresh = history.mid(m_nSeen);
        m_nSeen = history.size();
        return fresh;
    }

    // The index of the line that ends with what was typed; -1 when none does.
    static int TypedLine(const QStringList& lines, const QString& typed)
    {
        for (int index = 0; index < lines.size(); ++index) {
            if (lines[index].endsWith(typed))
                return index;
        }
        return -1;
    }

    // The value of a LISP symbol, as the command line shows it.
    QString ValueOf(const QString& symbol)
    {
        NewHistory();
        const QString typed = QLatin1Char('!') + symbol;
        Enter(typed);
        const QStringList lines = NewHistory();
        const int at = TypedLine(lines, typed) + 1;
        return at > 0 && at < lines.size() ? lines[at] : QString();
    }

    QString WriteScript(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    int m_nSeen = 0;
    QStringList m_ends;
};

} // namespace

// An expression typed at the idle prompt shows its value on the next line,
// as prin1 prints it; the quiet value of (princ) shows nothing, and an
// error shows the error as before and no value.
TEST_F(TqLISPAtCommandLineTest, ATypedExpressionShowsItsValueOnTheNextLine)
{
    struct Row
    {
        const char* typed;
        QStringList after;   // lines after the typed one, whole and in order
    };
    const Row rows[] = {
        {"(+ 1 2)", {"3"}},
        {"(setq a 5)", {"5"}},
        {"!a", {"5"}},
        {"(list 1 2 3)", {"(1 2 3)"}},
        {"(setq s \"text\")", {"\"text\""}},
        {"!s", {"\"text\""}},
        {"(strcat \"say \" \"\\\"hi\\\"\")", {"\"say \\\"hi\\\"\""}},
        {"(/ 1.0 4)", {"0.25"}},
        {"(cons 1 2)", {"(1 . 2)"}},
        {"(setq b nil)", {"nil"}},
        {"!nosuchsymbol", {"nil"}},
        {"(princ)", {}},
        {"(princ \"x\")", {"x", "\"x\""}},
        {"(car 1)", {"; error: bad argument type: consp: 1"}},
    };
    NewHistory();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Enter(QString::fromUtf8(row.typed));
        const QStringList lines = NewHistory();
        const QString shown = lines.join('|');
        int from = TypedLine(lines, QString::fromUtf8(row.typed)) + 1;
        ASSERT_GT(from, 0) << shown.toStdString();
        for (const QString& value : row.after) {
            const int at = lines.indexOf(value, from);
            EXPECT_GE(at, from) << value.toStdString() << " in " << shown.toStdString();
            from = at + 1;
        }
        // No value where none is due: neither nil nor an empty line.
        if (!row.after.contains("nil")) {
            EXPECT_FALSE(lines.contains("nil")) << shown.toStdString();
        }
        if (row.after.isEmpty()) {
            EXPECT_FALSE(lines.contains(QString())) << shown.toStdString();
        }
        EXPECT_EQ(LineText(), QStringLiteral("Command: "));
    }
}

// An expression typed at a command's prompt shows no value: the prompt is
// the command's. The same expression typed once the command ended does.
TEST_F(TqLISPAtCommandLineTest, AValueShowsOnlyAtTheIdlePrompt)
{
    OdDbUserIO* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
    ASSERT_NE(pIO, nullptr);
    QList<int> answers;
    CTqLoggedCommand* pAsk = AddProgramCommand(L"_ASK", L"ASK");
    pAsk->m_onRun = [&] { answers << pIO->getInt(L"Count", 0, 0, L"", nullptr); };
    Enter(QStringLiteral("(setq n 4)"));
    CTqTestInputAnswers::Answer("(+ 1 2)", [this](CTqDocument*) { Enter("(+ 1 2)"); });
    CTqTestInputAnswers::Answer("!n", [this](CTqDocument*) { Enter("!n"); });
    CTqTestInputAnswers::Answer("7", [this](CTqDocument*) { Enter("7"); });
    NewHistory();

    Enter(QStringLiteral("ASK"));
    EXPECT_EQ(answers, QList<int>({7}));
    QStringList lines = NewHistory();
    EXPECT_FALSE(lines.contains("3")) << lines.join('|').toStdString();
    EXPECT_FALSE(lines.contains("4")) << lines.join('|').toStdString();

    Enter(QStringLiteral("(+ 1 2)"));
    lines = NewHistory();
    EXPECT_TRUE(lines.contains("3")) << lines.join('|').toStdString();
}

// A script's expressions and a loaded file's show no values, only what they
// print themselves; the same expressions typed show theirs.
TEST_F(TqLISPAtCommandLineTest, ScriptsAndLoadedFilesShowNoValues)
{
    const QByteArray expressions =
        "(+ 1 2)\n(setq a 5)\n!a\n(list 1 2 3)\n(setq b nil)\n(princ \"printed\")\n";
    const QString script = WriteScript("values.scr", expressions);
    QByteArray program = expressions;
    program.replace("!a\n", "").append("(princ)\n");
    const QString loaded = WriteScript("values.lsp", program);
    NewHistory();

    TqSendCommand(true, m_pDocument, nullptr, 1000,
                  ("_LOADSCRIPT " + script + "\n").toStdWString().c_str(), 5000);
    EXPECT_EQ(m_ends, QStringList({"finished:"}));
    Enter(QStringLiteral("(load \"%1\")").arg(loaded));

    const QStringList values = {"3", "5", "(1 2 3)", "nil", "\"printed\""};
    QStringList lines = NewHistory();
    for (const QString& value : values)
        EXPECT_FALSE(lines.contains(value)) << value.toStdString() << " in "
                                            << lines.join('|').toStdString();
    EXPECT_EQ(lines.filter("printed").size(), 2) << lines.join('|').toStdString();

    for (const QByteArray& expression : expressions.split('\n'))
        Enter(QString::fromUtf8(expression));
    lines = NewHistory();
    for (const QString& value : values)
        EXPECT_TRUE(lines.contains(value)) << value.toStdString() << " not in "
                                           << lines.join('|').toStdString();
}

namespace {

void postKey(QObject* pReceiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {})
{
    QCoreApplication::postEvent(pReceiver,
                                new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

} // namespace

// A loop that never ends is broken off by Esc or Ctrl+C pressed while it
// runs. Meanwhile nothing starts: typing and Enter are dropped, and an
// expression an add-on posted runs only once the loop has ended. What ran
// before the loop stays. The loop's first turn runs TYPE, which queues the
// typing and posts the expression; many polls later it runs BREAK, which
// queues the break key.
TEST_F(TqLISPAtCommandLineTest, EscBreaksOffAnEndlessLoopAndNothingElseRunsMeanwhile)
{
    struct Row
    {
        const char* why;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Row rows[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    };
    AddProgramCommand(L"_TYPE", L"TYPE")->m_onRun = [this] {
        for (const QChar letter : QStringLiteral("LIST"))
            postKey(m_pLine, letter.unicode(), Qt::NoModifier, letter);
        postKey(m_pLine, Qt::Key_Return);
        OdResBufPtr pPosted = OdResBuf::newRb(1000);
        pPosted->setString(L"(setq posted T)\n");
        CTqApplication::AppendPostedExpr(pPosted);
    };
    CTqLoggedCommand* pBreak = AddProgramCommand(L"_BREAK", L"BREAK");
    // A turn is several steps: 20,000 turns pass many polls.
    const QString loop = QStringLiteral(
        "(while T (setq x (1+ x)) (if (= x 1) (command \"_TYPE\")) (if posted (setq early T)) "
        "(if (= x 20000) (command \"_BREAK\")))");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pBreak->m_onRun = [&] { postKey(m_pLine, row.key, row.modifiers); };
        Enter(QStringLiteral("(setq y 7 x 0 posted nil early nil)"));
        m_runs.clear();
        NewHistory();

        Enter(loop);

        const QStringList lines = NewHistory();
        EXPECT_TRUE(lines.contains("; error: Function cancelled")) << lines.join('|').toStdString();
        EXPECT_EQ(LineText(), QStringLiteral("Command: "));
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
        EXPECT_EQ(m_runs, QStringList({"TYPE", "BREAK"}));
        EXPECT_EQ(ValueOf("y"), QStringLiteral("7"));
        EXPECT_EQ(ValueOf("early"), QStringLiteral("nil"));
        QCoreApplication::processEvents();
        EXPECT_EQ(ValueOf("posted"), QStringLiteral("T"));
    }
}

// The same loop in a script ends the script as cancelled: its later lines
// do not run.
TEST_F(TqLISPAtCommandLineTest, EscBreaksOffAnEndlessLoopInAScript)
{
    AddProgramCommand(L"_BREAK", L"BREAK")->m_onRun = [this] {
        postKey(m_pLine, Qt::Key_Escape);
    };
    const QString script = WriteScript(
        "forever.scr", "(setq y 7 x 0)\n(while T (if (= (setq x (1+ x)) 1) (command \"_BREAK\")))\n"
                       "(setq z 1)\n");

    TqSendCommand(true, m_pDocument, nullptr, 1000,
                  ("_LOADSCRIPT " + script + "\n").toStdWString().c_str(), 5000);

    ASSERT_EQ(m_ends.size(), 1);
    EXPECT_TRUE(m_ends[0].startsWith("cancelled:(while T")) << m_ends[0].toStdString();
    EXPECT_FALSE(m_pDocument->IsScriptActive());
    EXPECT_EQ(ValueOf("y"), QStringLiteral("7"));
    EXPECT_EQ(ValueOf("z"), QStringLiteral("nil"));
}
