#include "support/TqCommandWindowFixture.h"
#include "support/TqSettingsFile.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>
#include <commands/TqOutputWindow.h>
#include <commands/TqSendCommand.h>
#include <settings/TqTypedSettings.h>

#include <commandsbase/TqAutoUpdateManager.h>

#include <kernel/TqCommandWindowContext.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqPreferences.h>

#include <kit/OdEdCommandStack.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace
{

using Part = CTqCommandWindowContext;

} // namespace

class TqCommandWindowTest : public TqCommandWindowFixture
{
protected:
    void Write(const wchar_t* text, const CTqDocument* pDocument = nullptr)
    {
        m_pWindow->AddPrompt(text, pDocument ? pDocument : m_pWindow->GetTqDocument());
    }
    void Press(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pLine, &press);
    }
    const CTqString& LinePart(Part::LinePart part)
    {
        return m_pWindow->GetContext()->GetLineData()[part];
    }
};

// What the window does with text written for a drawing, each row on a
// drawing of its own: which lines reach its history, what stays on its
// current line, and what LASTPROMPT holds afterwards (a null text is not
// checked).
TEST_F(TqCommandWindowTest, WrittenTextReachesTheHistoryAndTheLineAsItShould)
{
    struct Row
    {
        const char* why;
        std::function<void()> write;
        QStringList history;
        QString line;
        QString lastPrompt;
    };
    CTqDocumentImpl* pOther = nullptr;
    int nHistoryWhileRunning = -1;
    CTqLoggedCommand* pDocInit = AddProgramCommand(L"_DOCINIT", L"DOCINIT");
    pDocInit->m_onRun = [&] {
        Write(L"\nfirst\nsecond\nthird\n");
        nHistoryWhileRunning = m_pWindow->GetCommandOutputWindow()->document()->blockCount() - 1;
    };
    const Row rows[] = {
        {"a carriage return makes the next character start the line again",
         [&] { Write(L"ab\rcd\n"); }, {"cd"}, "Command: ", "cd"},
        {"a run of line feeds ends one line only", [&] { Write(L"one\n\n\ntwo\n"); },
         {"one", "two"}, "Command: ", "two"},
        {"output after typed input goes after it, and with it to the history",
         [&] {
             Write(L"");
             QTest::keyClicks(m_pLine, "LI");
             Write(L"out");
             EXPECT_EQ(LinePart(Part::kSuffix), CTqString(L"out"));
             EXPECT_EQ(LineText(), QStringLiteral("Command: LIout"));
             Write(L"\n");
         },
         {"Command: LIout"}, "Command: ", "Command: LIout"},
        {"the idle prompt is written once", [&] { Write(L""); Write(L""); }, {}, "Command: ", {}},
        {"the start of a drawing gathers its output and writes it in one batch",
         [&] {
             TqSendCommand(true, m_pDocument, nullptr, 1000, L"_DOCINIT\n", 5000);
             EXPECT_EQ(nHistoryWhileRunning, 0);
             EXPECT_FALSE(m_pWindow->GetContext()->IsPostponed());
         },
         {"first", "second", "third"}, {}, "third"},
        {"empty lines while postponed are gathered and then skipped",
         [&] {
             m_pWindow->EnablePostponedOutput(true);
             // The line feed ends an empty line, and so does the one that
             // puts the idle prompt on a line of its own.
             Write(L"\n\n");
             EXPECT_EQ(m_pWindow->GetContext()->GetPostponedOutput(),
                       std::vector<CTqString>({L"", L""}));
             m_pWindow->EnablePostponedOutput(false);
         },
         {}, {}, {}},
        {"LASTPROMPT holds the plain text of the line, not its markup",
         [&] { Write(L"<b>Pick</b> &amp; go\n"); }, {"Pick & go"}, "Command: ", "Pick & go"},
        {"a batch over the history's block limit keeps its tail",
         [&] {
             m_pDocument->SetOutputMaxLineCount(25);
             m_pWindow->EnablePostponedOutput(true);
             QString batch;
             for (int i = 1; i <= 40; ++i)
                 batch += QStringLiteral("line%1\n").arg(i);
             Write(CTqString(batch).c_str());
             m_pWindow->EnablePostponedOutput(false);
         },
         [] {
             QStringList tail;
             for (int i = 16; i <= 40; ++i)
                 tail << QStringLiteral("line%1").arg(i);
             return tail;
         }(),
         {}, "line40"},
        {"output for a drawing that is not shown lands in its own history",
         [&] {
             pOther = Open(false);
             Write(L"elsewhere\n", pOther);
             EXPECT_EQ(History(pOther), QStringList({"elsewhere"}));
             m_pManager->SetActiveDocument(pOther);
             EXPECT_EQ(m_pOutput->document(), pOther->GetOutputContent());
             m_pManager->SetActiveDocument(m_pDocument);
         },
         {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDocument = Open(true);
        ASSERT_EQ(m_pWindow->GetTqDocument(), m_pDocument);
        m_pHost->setLASTPROMPT(L"");
        row.write();
        EXPECT_EQ(History(m_pDocument), row.history);
        EXPECT_EQ(m_pOutput->document(), m_pDocument->GetOutputContent());
        if (!row.line.isNull()) {
            EXPECT_EQ(LineText(), row.line);
        }
        if (!row.lastPrompt.isNull()) {
            EXPECT_EQ(LastPrompt(), row.lastPrompt);
        }
    }
}

// LASTPROMPT never takes more than its limit, also from a long plain line.
TEST_F(TqCommandWindowTest, LastPromptIsCutToItsLimit)
{
    const QString longLine(40000, QLatin1Char('x'));
    Write(CTqString(longLine + QLatin1Char('\n')).c_str());
    EXPECT_EQ(LastPrompt(), longLine.left(32767));
}

// The window follows the drawings: each has its own line; with the last one
// closed the window is disabled and shows no history.
TEST_F(TqCommandWindowTest, ClosingTheLastDrawingLeavesTheWindowEmptyAndDisabled)
{
    Write(L"");
    CTqDocumentImpl* pSecond = Open(true);
    Write(L"second's output\n");
    EXPECT_TRUE(m_pWindow->isEnabled());
    QTest::keyClicks(m_pLine, "MO");
    m_pManager->SetActiveDocument(m_pDocument);
    EXPECT_EQ(LineText(), QStringLiteral("Command: "));
    m_pManager->SetActiveDocument(pSecond);
    EXPECT_EQ(LineText(), QStringLiteral("Command: MO"));

    m_pManager->CloseDocument(pSecond);
    EXPECT_EQ(m_pWindow->GetTqDocument(), m_pDocument);
    m_pManager->CloseDocument(m_pDocument);
    EXPECT_EQ(m_pWindow->GetTqDocument(), nullptr);
    EXPECT_FALSE(m_pWindow->isEnabled());
    EXPECT_TRUE(m_pOutput->document()->isEmpty());
    EXPECT_EQ(m_pWindow->GetContext(), nullptr);
    m_pDocument = nullptr;
}

// The main window holds the command window: it is registered for the other
// subsystems, its line's typed text is the window's input, and it takes the
// event that carries typed input to a waiting request.
TEST_F(TqCommandWindowTest, TheMainWindowHoldsTheCommandWindow)
{
    EXPECT_EQ(GetTqCommandWindow(), static_cast<CTqCommandWindowBase*>(m_pWindow));
    QTest::keyClicks(m_pLine, "LIS");
    EXPECT_EQ(MainFrame()->GetInput(), CTqString(L"LIS"));
    EXPECT_FALSE(MainFrame()->IsTextWindowVisible());

    CTqCustomEvent input(CTqCustomEvent::kInputToken, m_pDocument);
    EXPECT_TRUE(QCoreApplication::sendEvent(MainFrame()->GetQWidget(), &input));
    EXPECT_EQ(MainWindowInputEvents(), 1);

    DestroyMainWindow();
    EXPECT_EQ(GetTqCommandWindow(), nullptr);
}

// Showing the command window tells the update manager, once per showing.
TEST_F(TqCommandWindowTest, ShowingTheWindowTellsTheUpdateManager)
{
    CTqAutoUpdateManager* pManager = GetTqAutoUpdateManager();
    ASSERT_NE(pManager, nullptr);
    const int before = pManager->shownCount();
    // The window's docks start hidden until the stored layout shows them.
    MainWindow()->show();
    MainFrame()->ShowCommandWindow(true);
    QCoreApplication::sendPostedEvents(pManager);
    EXPECT_EQ(pManager->shownCount(), before + 1);
    MainWindow()->hide();
}

// Pictures of the command window with a few lines of history, in the light
// scheme and in the dark one, for a person to look at. Runs only when
// TQ_SCREENSHOT_DIR names the folder the pictures are copied to (run it
// under a real X server: offscreen paints no fonts the way a desktop does).
TEST_F(TqCommandWindowTest, ScreenshotsOfTheWindowInBothSchemes)
{
    const QString target = qEnvironmentVariable("TQ_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "TQ_SCREENSHOT_DIR is not set";
    CTqPreferencesDisplay* pDisplay = m_profiles.m_aliasProfile.m_preferences.Display();
    pDisplay->SetTextWinBackgrndColor(0x00FFFFFF);
    pDisplay->SetTextWinTextColor(0x00000000);
    pDisplay->SetTextFontSize(11);

    // The prompts come from inside a running command, as a drawing
    // command's would; the window only adds the idle prompt once it ends.
    CTqLoggedCommand* pDraw = AddProgramCommand(L"_DRAW", L"DRAW");
    pDraw->m_onRun = [this] {
        Write(L"\n<b>Specify first point</b>&raquo; ");
        QTest::keyClicks(m_pLine, "0,0");
        Write(L"\n");
        Write(L"\n[Undo] <b>Specify next point</b>&raquo; ");
        QTest::keyClicks(m_pLine, "100,50");
        Write(L"\n");
        Write(L"\nThe segment is 111.8034 long.");
        Write(L"\n[Close/Undo] <b>Specify next point</b>&raquo; ");
        QTest::keyClicks(m_pLine, "c");
        Write(L"\n");
    };
    Write(L"");
    QTest::keyClicks(m_pLine, "DRAW");
    Press(Qt::Key_Return);
    Write(L"");
    QTest::keyClicks(m_pLine, "LIS");
    MainWindow()->resize(720, 260);
    MainWindow()->show();
    struct Scheme
    {
        const char* file;
        int ribbonTheme;
    };
    for (const Scheme& scheme : {Scheme{"command-window-light.png", 0},
                                 Scheme{"command-window-dark.png", 2}}) {
        SCOPED_TRACE(scheme.file);
        m_hub.SetRibbonTheme(scheme.ribbonTheme);
        m_pWindow->UpdatePreferences();
        QCoreApplication::processEvents();
        const QString path = m_folder.filePath(QString::fromLatin1(scheme.file));
        ASSERT_TRUE(m_pWindow->grab().save(path));
        const QString copy = QDir(target).filePath(QString::fromLatin1(scheme.file));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
    }
    m_hub.SetRibbonTheme(0);
    MainWindow()->hide();
}

// The context menu offers a paste only of text: files dragged onto the
// program are not typed input.
TEST_F(TqCommandWindowTest, TheContextMenuPastesTextButNotFiles)
{
    const auto pasteEnabled = [this] {
        emit m_pOutput->customContextMenuRequested(QPoint(1, 1));
        const QList<CTqMenu*> menus = MainWindow()->findChildren<CTqMenu*>();
        EXPECT_FALSE(menus.isEmpty());
        bool bEnabled = false;
        QStringList texts;
        for (QAction* pAction : menus.back()->actions()) {
            texts << pAction->text();
            if (pAction->text() == QStringLiteral("Paste"))
                bEnabled = pAction->isEnabled();
        }
        EXPECT_EQ(texts, QStringList({"Copy", "Copy History", "Paste", "Paste into command", "",
                                      "Options...", "Drafting Options..."}));
        for (CTqMenu* pMenu : menus)
            delete pMenu;
        return bEnabled;
    };
    auto* pFiles = new QMimeData;
    pFiles->setText(QStringLiteral("/tmp/a.dwg"));
    pFiles->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.dwg"))});
    QApplication::clipboard()->setMimeData(pFiles);
    EXPECT_FALSE(pasteEnabled());
    QApplication::clipboard()->setText(QStringLiteral("LIST"));
    EXPECT_TRUE(pasteEnabled());
    QApplication::clipboard()->clear();
}

// The floating text window shows the same line and history as the main
// one, and goes with it.
TEST_F(TqCommandWindowTest, TheFloatingWindowSharesTheLineAndTheHistory)
{
    Write(L"");
    m_pWindow->ShowSecondWindow(true);
    QPointer<CTqCommandWindow> pSecond = m_pWindow->GetSecondCommandWindow();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(pSecond->isWindow());
    EXPECT_EQ(pSecond->GetCommandLine()->document(), m_pLine->document());
    EXPECT_EQ(pSecond->GetCommandOutputWindow()->document(), m_pDocument->GetOutputContent());

    // Typed in the floating window, the text is the drawing's input.
    QTest::keyClicks(pSecond->GetCommandLine(), "LIS");
    EXPECT_EQ(MainFrame()->GetInput(), CTqString(L"LIS"));
    Write(L"\n");
    EXPECT_EQ(History(m_pDocument), QStringList({"Command: LIS"}));
    EXPECT_EQ(pSecond->GetCommandLine()->toPlainText(), QStringLiteral("Command: "));

    CTqCommandWindow::Info info;
    EXPECT_EQ(m_pWindow->GetInfo(info), 5100);
    EXPECT_TRUE(info.bSecondVisible);
    EXPECT_GE(info.nSecondLines, 0);
    m_pWindow->ShowSecondWindow(false);
    EXPECT_FALSE(pSecond->isVisible());

    DestroyMainWindow();
    EXPECT_TRUE(pSecond.isNull());
}

// The window over the program's built-in commands, which ask through the
// kit's user-input interface as an add-on's commands do (the real SETVAR
// takes the place of the fixture's silent one), with everything written
// for the command line reaching the window as the program's hub hands it
// on.
class TqCommandWindowPromptTest : public TqCommandWindowTest
{
protected:
    void SetUp() override
    {
        TqCommandWindowTest::SetUp();
        m_hub.m_bToCommandWindow = true;
        odedRegCmds()->removeCmd(kGroup, L"SETVAR");
        TqRegisterBuiltInCommands();
        Write(L"");
    }
    void TearDown() override
    {
        TqUnregisterBuiltInCommands();
        TqCommandWindowTest::TearDown();
    }
    // Types text on the command line and ends it with Enter.
    void Type(const char* text)
    {
        QTest::keyClicks(m_pLine, text);
        Press(Qt::Key_Return);
    }
    bool CursorAtEnd() const { return m_pLine->textCursor().atEnd(); }
};

// Each answer typed on the command line ends its line in the history right
// after its prompt, and every prompt starts a line of its own with the
// cursor after it, where the typed text goes.
TEST_F(TqCommandWindowPromptTest, EachPromptStartsALineAndItsAnswerFollowsIt)
{
    QStringList linesAtWait;
    QStringList linesTyped;
    int cursorsAtEnd = 0;
    for (const char* answer : {"CLAYER", "0"}) {
        CTqTestInputAnswers::Answer(QStringLiteral("typing ") + answer, [&, answer](CTqDocument*) {
            linesAtWait << LineText();
            cursorsAtEnd += CursorAtEnd() ? 1 : 0;
            QTest::keyClicks(m_pLine, answer);
            linesTyped << LineText();
            Press(Qt::Key_Return);
        });
    }
    Type("SETVAR");

    EXPECT_EQ(linesAtWait, QStringList({QStringLiteral("Enter variable name\u00BB "),
                                        QStringLiteral("Enter new value for CLAYER <0>\u00BB ")}));
    EXPECT_EQ(cursorsAtEnd, 2);
    EXPECT_EQ(linesTyped,
              QStringList({QStringLiteral("Enter variable name\u00BB CLAYER"),
                           QStringLiteral("Enter new value for CLAYER <0>\u00BB 0")}));
    EXPECT_EQ(History(m_pDocument),
              QStringList({QStringLiteral("Command: SETVAR"),
                           QStringLiteral("Enter variable name\u00BB CLAYER"),
                           QStringLiteral("Enter new value for CLAYER <0>\u00BB 0")}));
    EXPECT_EQ(LineText(), QStringLiteral("Command: "));
    EXPECT_TRUE(CursorAtEnd());
}

// A command that cannot run inside another one is refused on a line of its
// own: the refusal is a message, not more text of the prompt's line.
TEST_F(TqCommandWindowPromptTest, ARefusedTransparentCommandIsSaidOnItsOwnLine)
{
    CTqTestInputAnswers::Answer(QStringLiteral("typing USERI1"),
                                [this](CTqDocument*) { Type("USERI1"); });
    // A number is asked for now; a name would answer the name's prompt.
    CTqTestInputAnswers::Answer(QStringLiteral("typing 'MOVE"),
                                [this](CTqDocument*) { Type("'MOVE"); });
    CTqTestInputAnswers::Answer(QStringLiteral("Esc"),
                                [this](CTqDocument*) { Press(Qt::Key_Escape); });
    Type("SETVAR");

    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_EQ(History(m_pDocument),
              QStringList({QStringLiteral("Command: SETVAR"),
                           QStringLiteral("Enter variable name\u00BB USERI1"),
                           QStringLiteral("Enter new value for USERI1 <0>\u00BB 'MOVE"),
                           QStringLiteral("\u201CCommand cannot be activated while another "
                                          "command is active\u201D"),
                           QStringLiteral("Resuming SETVAR command."),
                           QStringLiteral("Enter new value for USERI1 <0>\u00BB "
                                          "\u201CCancel\u201D")}));
    EXPECT_EQ(LineText(), QStringLiteral("Command: "));
}

// Output gathered for a drawing while another one was shown (a script's,
// say) reaches that drawing's own history when it comes back into view.
TEST_F(TqCommandWindowTest, PostponedOutputOfADrawingOutOfViewGoesToItsOwnHistory)
{
    Write(L"first's line\n");
    CTqDocumentImpl* pSecond = Open(true);
    ASSERT_EQ(m_pWindow->GetTqDocument(), pSecond);
    m_pWindow->EnablePostponedOutput(true);
    m_pManager->SetActiveDocument(m_pDocument);
    Write(L"second's script line\n", pSecond);
    EXPECT_TRUE(History(pSecond).isEmpty());

    m_pManager->SetActiveDocument(pSecond);
    EXPECT_EQ(m_pOutput->document(), pSecond->GetOutputContent());
    EXPECT_EQ(History(pSecond), QStringList({"second's script line"}));
    EXPECT_EQ(History(m_pDocument), QStringList({"first's line"}));
}

// A job without a screen prints its history as it comes; the drawing keeps
// it as well, so the log written when the drawing closes is not empty.
TEST_F(TqCommandWindowTest, HistoryOnStandardOutputStaysTheDrawingsHistoryToo)
{
    CTqCommandWindow::SetHistoryToStandardOutput(true);
    struct Restore
    {
        ~Restore() { CTqCommandWindow::SetHistoryToStandardOutput(false); }
    } restore;
    m_pDocument = Open(true);
    Write(L"one\ntwo\n");
    EXPECT_EQ(History(m_pDocument), QStringList({"one", "two"}));
    EXPECT_EQ(m_pDocument->GetCommandWindowHistory().toQString(), QStringLiteral("one\ntwo"));
}

// The idle prompt is named by CMDLNTEXT, which a profile keeps: the
// profile the program ships names it "Command"; a name of the user's own,
// saved in the profile, even an empty one, is what the next load gives.
TEST_F(TqCommandWindowTest, TheShippedProfileNamesTheIdlePromptAndAUsersOwnNameStays)
{
    const QString shipped = QStringLiteral(
        TQ_TEST_SOURCE_DIR "/VELTAQT/resources/Default Files/Profiles/Default/profile.xml");
    struct Row
    {
        const char* why;
        std::optional<QString> usersOwn;   // none: the profile as shipped
        QString line;
    };
    const Row rows[] = {
        {"the shipped profile", std::nullopt, QStringLiteral("Command: ")},
        {"a name of the user's own", QStringLiteral("Befehl"), QStringLiteral("Befehl: ")},
        {"an empty name is the user's choice too", QString(), QStringLiteral(": ")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString file = m_folder.filePath(QStringLiteral("profile.xml"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(shipped, file));
        if (row.usersOwn) {
            const std::unique_ptr<CTqTypedSettings> pSettings = TqNewSettingsFile(file);
            ASSERT_TRUE(TqReadSettings(*pSettings));
            m_pHost->setCMDLNTEXT(OdString(*row.usersOwn));
            m_pHost->SaveVariables(pSettings.get());
            ASSERT_TRUE(TqWriteSettings(*pSettings));
        }
        m_pHost->setCMDLNTEXT(L"before the load");
        const std::unique_ptr<CTqTypedSettings> pSettings = TqNewSettingsFile(file);
        ASSERT_TRUE(TqReadSettings(*pSettings));
        m_pHost->LoadVariables(pSettings.get());

        // A finished line makes the idle drawing show its prompt again.
        Write(L"\n");
        EXPECT_EQ(LineText(), row.line);
    }
}

// A drawing's first command is silent, as is the start-up after it; the
// drawing's line still opens on the idle prompt, so the user sees where to
// type.
TEST_F(TqCommandWindowTest, ANewDrawingsLineOpensOnTheIdlePrompt)
{
    m_hub.m_bToCommandWindow = true;
    CTqLoggedCommand* pFirst = AddProgramCommand(L"_DOCINIT", L"DOCINIT");
    const OdInt32 kNoEchoNoHistory = 0x800000;
    const OdInt32 kSilent = 0x10000000;
    const auto kDocumentStartup = static_cast<OdInt32>(0x80000000u);
    pFirst->m_flags = kNoEchoNoHistory | kSilent | kDocumentStartup;
    ASSERT_EQ(LineText(), QString());

    TqSendCommand(true, m_pDocument, nullptr, 1000, L"._DOCINIT\n", 5000);

    EXPECT_EQ(m_runs, QStringList({"DOCINIT"}));
    EXPECT_EQ(LineText(), QStringLiteral("Command: "));
    EXPECT_TRUE(History(m_pDocument).isEmpty());
}

// The floating window's place is kept in the current profile's settings,
// which the settings register with the kernel: the main command window
// reads it as it is made and writes back, as it goes, the place the
// floating window last had.
TEST_F(TqCommandWindowTest, TheFloatingWindowsPlaceIsKeptInTheCurrentSettings)
{
    const CTqString group(L"window");
    const CTqString key(L"second_cmdwnd_geometry");
    const std::unique_ptr<CTqTypedSettings> pSettings =
        TqNewSettingsFile(m_folder.filePath(QStringLiteral("place.xml")));
    CTqTypedSettings& settings = *pSettings;
    CTqTypedSettings* pBefore = TqCurrentSettings();
    TqSetCurrentSettings(&settings);
    const QByteArray stored("\x01\x00\xfe", 3);
    settings.Write<QByteArray>(group, key, stored);

    std::make_unique<CTqCommandWindow>(false, nullptr).reset();
    // The floating window never showed: what was read goes back unchanged.
    EXPECT_EQ(settings.Read<QByteArray>(group, key), stored);

    {
        CTqCommandWindow window(false, nullptr);
        window.ShowSecondWindow(true);
    }
    const QByteArray shown = settings.Read<QByteArray>(group, key);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, stored);
    TqSetCurrentSettings(pBefore);
}
