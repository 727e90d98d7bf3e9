#include "support/TqCommandWindowFixture.h"

#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>
#include <commands/TqOutputWindow.h>

#include <kernel/TqCommandWindowContext.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <functional>

class TqCommandLineTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_pWindow->AddPrompt(L"", m_pDocument);
        ASSERT_EQ(LineText(), QStringLiteral("Command: "));
    }

    QString Input() { return m_pLine->GetUserInput().toQString(); }
    int Cursor() const { return m_pLine->textCursor().position(); }
    void Press(QWidget* pWidget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               bool bAutoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), bAutoRepeat);
        QApplication::sendEvent(pWidget, &press);
    }
    void Tab() { Press(m_pLine, Qt::Key_Tab); }
    // Tab n times; the inputs shown after each.
    QStringList Tabs(int n)
    {
        QStringList shown;
        for (int i = 0; i < n; ++i) {
            Tab();
            shown << Input();
        }
        return shown;
    }
    CTqString& LinePart(CTqCommandWindowContext::LinePart part)
    {
        return m_pWindow->GetContext()->GetLineData()[part];
    }
};

// Typed text reaches the command processor only as a whole word: Enter or
// a blank ends it, unless the waiting request takes blanks as text.
TEST_F(TqCommandLineTest, ATypedCommandRunsWhenItsWordEnds)
{
    QTest::keyClicks(m_pLine, "move");
    EXPECT_TRUE(m_runs.isEmpty());
    Press(m_pLine, Qt::Key_Return);
    EXPECT_EQ(m_runs, QStringList({"MOVE"}));

    m_runs.clear();
    m_pLine->SetUserInput(CTqString(), true);
    QTest::keyClicks(m_pLine, "LIST ");
    EXPECT_EQ(m_runs, QStringList({"LIST"}));

    // A request that reads blanks as text keeps the word open.
    m_runs.clear();
    m_pLine->SetUserInput(CTqString(), true);
    CTqFakeExpressionParser waiting(m_pDocument, OdResBufPtr());
    waiting.SetIgnoreWhiteSpace(true);
    m_pDocument->GetTqInputPointManager()->SetParameterParser(&waiting);
    QTest::keyClicks(m_pLine, "LIST ");
    m_pDocument->GetTqInputPointManager()->SetParameterParser(nullptr);
    EXPECT_TRUE(m_runs.isEmpty());
}

// Escape cancels in the active drawing, which ends its repeat mode.
TEST_F(TqCommandLineTest, EscapeSendsACancelToTheActiveDrawing)
{
    m_pDocument->EnableMultipleMode(true);
    ASSERT_TRUE(m_pDocument->IsMultipleActive());
    Press(m_pLine, Qt::Key_Escape);
    EXPECT_FALSE(m_pDocument->IsMultipleActive());
}

// Holding Enter runs the line once and then at most four repeats; a fresh
// press counts again.
TEST_F(TqCommandLineTest, HoldingEnterRunsTheLineAtMostFiveTimes)
{
    QTest::keyClicks(m_pLine, "MOVE");
    Press(m_pLine, Qt::Key_Return);
    for (int i = 0; i < 6; ++i) {
        m_pLine->SetUserInput(CTqString(L"MOVE"), true);
        Press(m_pLine, Qt::Key_Return, Qt::NoModifier, true);
    }
    EXPECT_EQ(m_runs.size(), 5);
    m_pLine->SetUserInput(CTqString(L"MOVE"), true);
    Press(m_pLine, Qt::Key_Return);
    EXPECT_EQ(m_runs.size(), 6);
}

// Tab walks through the program's command names and the aliases that begin
// with the typed text, in sorted order, and wraps.
TEST_F(TqCommandLineTest, TabCompletesCommandNamesAndAliases)
{
    struct Row
    {
        const char* why;
        const char* typed;
        int tabs;
        QStringList shown;
    };
    const Row rows[] = {
        {"an empty line offers every name, then wraps", "", 7,
         {"LIMITS", "LINETYPE", "LIST", "LL", "MOVE", "MV", "LIMITS"}},
        {"the typed start chooses; plain kit commands (LINE) are not offered", "li", 4,
         {"LIMITS", "LINETYPE", "LIST", "LIMITS"}},
        {"an alias completes like a command", "m", 3, {"MOVE", "MV", "MOVE"}},
        {"no match leaves the line as it was", "zz", 2, {"zz", "zz"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pLine->SetUserInput(CTqString(), true);
        QTest::keyClicks(m_pLine, row.typed);
        EXPECT_EQ(Tabs(row.tabs), row.shown);
    }

    // Typing on starts a new candidate list from the new text.
    m_pLine->SetUserInput(CTqString(), true);
    QTest::keyClicks(m_pLine, "li");
    Tab();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_pLine, Qt::Key_Backspace);
    QTest::keyClicks(m_pLine, "S");
    EXPECT_EQ(Tabs(2), QStringList({"LIST", "LIST"}));
}

// The names are gathered once a run: a missing alias file gives commands
// only, and a file written later is not read until the list is reset.
TEST_F(TqCommandLineTest, TheNameListIsBuiltOnceAndAMissingAliasFileAddsNothing)
{
    ASSERT_TRUE(QFile::remove(m_folder.filePath(QStringLiteral("alias.xml"))));
    EXPECT_EQ(Tabs(5), QStringList({"LIMITS", "LINETYPE", "LIST", "MOVE", "LIMITS"}));

    WriteAliasFile(QStringLiteral("<aliases><record alias=\"LA\"/></aliases>"));
    m_pLine->SetUserInput(CTqString(), true);
    EXPECT_EQ(Tabs(1), QStringList({"LIMITS"}));
    m_pLine->SetUserInput(CTqString(L"LA"), true);
    EXPECT_EQ(Tabs(1), QStringList({"LA"}));

    CTqCommandLine::ResetCompletion();
    WriteAliasFile(QStringLiteral("<aliases><record alias=\"LA\"/>"));
    m_pLine->SetUserInput(CTqString(L"L"), true);
    EXPECT_EQ(Tabs(1), QStringList({"LIMITS"})) << "a broken file adds nothing";
}

// An alias file nested far deeper than any the program writes is refused
// in one line naming it, not parsed on the stack; Tab still offers the
// commands.
TEST_F(TqCommandLineTest, ADeeplyNestedAliasFileIsRefusedAndCommandsStillComplete)
{
    constexpr int kLevels = 50000;
    WriteAliasFile(QStringLiteral("<aliases>")
                   + QStringLiteral("<record alias=\"LA\">").repeated(kLevels)
                   + QStringLiteral("</record>").repeated(kLevels)
                   + QStringLiteral("</aliases>"));
    const std::size_t before = m_hub.m_output.size();
    EXPECT_EQ(Tabs(5), QStringList({"LIMITS", "LINETYPE", "LIST", "MOVE", "LIMITS"}));

    QStringList refusals;
    for (std::size_t i = before; i < m_hub.m_output.size(); ++i) {
        if (m_hub.m_output[i].text.contains(QStringLiteral("alias.xml")))
            refusals << m_hub.m_output[i].text;
    }
    ASSERT_EQ(refusals.size(), 1) << refusals.join('\n').toStdString();
    EXPECT_TRUE(refusals.front().contains(QStringLiteral("nested deeper than")))
        << refusals.front().toStdString();
}

// Keys on the line and on the history pane, each row from a line showing
// the prompt: the typed input and where the cursor is afterwards.
TEST_F(TqCommandLineTest, KeysKeepToTheTypedInput)
{
    const int start = QStringLiteral("Command: ").size();
    struct Row
    {
        const char* why;
        std::function<void()> act;
        QString line;
        int cursor;   // -1: not checked
    };
    const auto flushed = [this](const wchar_t* taken, const wchar_t* pending) {
        LinePart(CTqCommandWindowContext::kFlushed) = taken;
        m_pDocument->GetExecutionString() = pending;
        m_pLine->UpdateCommandLine(true);
    };
    const Row rows[] = {
        {"Backspace at the start eats the taken text and the pending text together",
         [&] {
             flushed(L"AB", L"AB");
             Press(m_pLine, Qt::Key_Backspace);
             EXPECT_EQ(m_pDocument->GetExecutionString(), CTqString(L"A"));
             EXPECT_EQ(LinePart(CTqCommandWindowContext::kFlushed), CTqString(L"A"));
         },
         "Command: A", start + 1},
        {"Backspace at the start without pending text leaves the taken text",
         [&] {
             flushed(L"AB", L"");
             Press(m_pLine, Qt::Key_Backspace);
         },
         "Command: AB", start + 2},
        {"Backspace never deletes the prompt",
         [&] {
             for (int i = 0; i < 3; ++i)
                 Press(m_pLine, Qt::Key_Backspace);
         },
         "Command: ", start},
        {"Backspace inside the input deletes there",
         [&] {
             QTest::keyClicks(m_pLine, "ABC");
             Press(m_pLine, Qt::Key_Backspace);
         },
         "Command: AB", start + 2},
        {"Home goes to the start of the input and Left stops there",
         [&] {
             QTest::keyClicks(m_pLine, "ABC");
             Press(m_pLine, Qt::Key_Home);
             Press(m_pLine, Qt::Key_Left);
         },
         "Command: ABC", start},
        {"End goes to the end of the input and Right stops there",
         [&] {
             QTest::keyClicks(m_pLine, "ABC");
             Press(m_pLine, Qt::Key_Home);
             Press(m_pLine, Qt::Key_Right);
             EXPECT_EQ(Cursor(), start + 1);
             Press(m_pLine, Qt::Key_End);
             Press(m_pLine, Qt::Key_Right);
         },
         "Command: ABC", start + 3},
        {"typing with the cursor in the prompt types into the input",
         [&] {
             QTest::keyClicks(m_pLine, "AB");
             QTextCursor cursor = m_pLine->textCursor();
             cursor.setPosition(2);
             m_pLine->setTextCursor(cursor);
             QTest::keyClicks(m_pLine, "C");
         },
         "Command: ABC", start + 3},
        {"Shift+Up does not recall history",
         [&] {
             QTest::keyClicks(m_pLine, "ABC");
             Press(m_pLine, Qt::Key_Up, Qt::ShiftModifier);
         },
         "Command: ABC", -1},
        {"Page Up and Backtab do nothing on the line",
         [&] {
             QTest::keyClicks(m_pLine, "AB");
             Press(m_pLine, Qt::Key_PageUp);
             Press(m_pLine, Qt::Key_Backtab);
         },
         "Command: AB", start + 2},
        {"Ctrl+A selects nothing and types nothing",
         [&] {
             QTest::keyClicks(m_pLine, "AB");
             Press(m_pLine, Qt::Key_A, Qt::ControlModifier);
             EXPECT_FALSE(m_pLine->textCursor().hasSelection());
         },
         "Command: AB", start + 2},
        {"a paste of files is refused",
         [&] {
             auto* pData = new QMimeData;
             pData->setText(QStringLiteral("/tmp/a.dwg"));
             pData->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.dwg"))});
             QApplication::clipboard()->setMimeData(pData);
             QKeyEvent paste(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier);
             QApplication::sendEvent(m_pLine, &paste);
             EXPECT_FALSE(paste.isAccepted());
             Press(m_pLine, Qt::Key_Insert, Qt::ShiftModifier);
         },
         "Command: ", start},
        {"a paste of text is taken",
         [&] {
             QApplication::clipboard()->setText(QStringLiteral("LI"));
             QKeyEvent paste(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier);
             QApplication::sendEvent(m_pLine, &paste);
             EXPECT_TRUE(paste.isAccepted());
             m_pWindow->OnPaste();
         },
         "Command: LI", start + 2},
        {"a letter typed in the history pane lands in the command line",
         [&] { QTest::keyClicks(m_pOutput, "li"); }, "Command: li", start + 2},
        {"Ctrl with a letter in the history pane types nothing",
         [&] { Press(m_pOutput, Qt::Key_L, Qt::ControlModifier); }, "Command: ", start},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        flushed(L"", L"");
        m_pLine->SetUserInput(CTqString(), true);
        row.act();
        EXPECT_EQ(LineText(), row.line);
        if (row.cursor >= 0) {
            EXPECT_EQ(Cursor(), row.cursor);
        }
    }
    QApplication::clipboard()->clear();
}

// The history pane never scrolls by keyboard.
TEST_F(TqCommandLineTest, PageUpDoesNotScrollTheHistoryPane)
{
    for (int i = 0; i < 200; ++i)
        m_pWindow->AddPrompt(CTqString(QStringLiteral("line %1\n").arg(i)), m_pDocument);
    MainWindow()->resize(600, 400);
    MainWindow()->show();
    QScrollBar* pBar = m_pOutput->verticalScrollBar();
    ASSERT_GT(pBar->maximum(), 0);
    pBar->setValue(pBar->maximum());
    const int value = pBar->value();
    for (const int key : {Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Home})
        Press(m_pOutput, key);
    EXPECT_EQ(pBar->value(), value);
    MainWindow()->hide();
}

// A pane shows as many whole lines as fit its height.
TEST_F(TqCommandLineTest, ThePaneCountsTheLinesThatFit)
{
    CTqOutputWindow pane;
    const int spacing = pane.fontMetrics().lineSpacing();
    pane.resize(200, spacing * 6 + spacing / 2);
    EXPECT_EQ(pane.GetLinesCount(), 6);
}
