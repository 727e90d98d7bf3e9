#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqBodyCommand.h"
#include "support/TqDocumentParts.h"
#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqCommandDocument.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqScriptEngineImpl.h>
#include <commands/TqSendCommand.h>

#include <commands/TqBuiltInCommands.h>

#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqScriptEngine.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUserIO.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextCodec>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr const OdChar* kGroup = L"TQ_SCRIPT_FILES_TESTS";

// Text exactly as held, code unit by code unit: Qt's conversion from wide
// text drops a leading byte-order mark, which would hide one left in a
// line.
QString exactly(const OdString& text)
{
    QString out;
    for (const wchar_t unit : text.toStdWString()) {
        const auto code = static_cast<char32_t>(unit);
        if (QChar::requiresSurrogates(code)) {
            out += QChar(QChar::highSurrogate(code));
            out += QChar(QChar::lowSurrogate(code));
        } else {
            out += QChar(static_cast<char16_t>(code));
        }
    }
    return out;
}

// The items of a chain as "type:text", the line feeds shown as "|".
QStringList itemsOf(OdResBufPtr pChain)
{
    QStringList items;
    for (; !pChain.isNull(); pChain = pChain->next()) {
        QString item = QString::number(pChain->restype());
        if (pChain->restype() == 1000)
            item += QLatin1Char(':') + exactly(pChain->getString()).replace('\n', '|');
        items << item;
    }
    return items;
}

// The text in the codec's encoding after the byte-order mark given, the codec
// adding no mark of its own.
QByteArray encoded(const QByteArray& mark, const char* codec, const QString& text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    return mark + pCodec->fromUnicode(text.constData(), text.size(), &state);
}

// The document whose input runs the current command.
CTqDocument* runningDocument()
{
    CTqExpressionParser* pParser = CTqExpressionParser::GetStaticExpressionParser();
    return pParser ? pParser->GetTqDocument() : nullptr;
}

// One drawing open and active, the program's commands with LOADSCRIPT,
// FILEDIA 0, and test commands that write down what they did: STEP (its
// name), WHERE (the drawing it runs in), ASK (the text it was answered,
// "dflt" on Enter), CANCELS and FAILS. Scripts are written into the test's
// own folder.
class TqScriptFilesTest : public TqBuiltInCommandsFixture
{
protected:
    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        m_pDocument = Open();
        m_pHost->setFILEDIA(false);
        Add(L"_STEP", [this] {
            m_runs << QStringLiteral("STEP");
            m_scriptActive << CTqCommandDocument::Of(runningDocument())->IsScriptActive();
        });
        Add(L"_WHERE", [this] { m_where << runningDocument(); });
        Add(L"_ASK", [this] {
            CTqString text;
            TqGetString(runningDocument(), true, L"Name:", L"dflt", &text);
            m_runs << QStringLiteral("ASK:") + text.toQString();
        });
        Add(L"_CANCELS", [] { throw OdEdCancel(); });
        Add(L"_FAILS", [] { throw OdError(eInvalidInput); });
        Add(L"_STOPS", [] { runningDocument()->GetTqScriptEngine()->StopScript(); });
        TqSetScriptEndListener([this](TqScriptEnd end, const CTqString& at) {
            m_ends << Ended(end, at.toQString().trimmed());
        });
    }

    void TearDown() override
    {
        TqSetScriptEndListener(nullptr);
        CTqTestUtils::SetUnattended(false);
        odedRegCmds()->removeGroup(kGroup);
        TqBuiltInCommandsFixture::TearDown();
    }

    static QString Ended(TqScriptEnd end, const QString& at)
    {
        const char* const names[] = {"finished", "failed", "cancelled"};
        return QString::fromLatin1(names[static_cast<int>(end)]) + QLatin1Char(':') + at;
    }

    void Add(const OdString& global, std::function<void()> body)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        pCommand->Init(kGroup, global, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    OdResBufPtr Type(const QString& text, CTqDocument* pDocument = nullptr)
    {
        return TqSendCommand(true, pDocument ? pDocument : m_pDocument, nullptr, 1000,
                             text.toStdWString().c_str(), 5000);
    }

    // Writes the script's bytes; its path.
    QString Script(const char* name, const QByteArray& bytes)
    {
        return m_dir.WriteFile(QString::fromUtf8(name), bytes);
    }

    // Types LOADSCRIPT with the script's name on the same line.
    OdResBufPtr RunScript(const QString& path) { return Type("_LOADSCRIPT " + path + "\n"); }

    QStringList Lines() const
    {
        return m_hub.Texts();
    }

    // The drawing's command side: its context, histories and script engine.
    CTqCommandDocument* Commands() const { return CTqCommandDocument::Of(m_pDocument); }

    CTqDocument* m_pDocument = nullptr;
    QStringList m_runs;
    QList<bool> m_scriptActive;
    QList<CTqDocument*> m_where;
    QStringList m_ends;   // each run's end as the listener heard it
};

} // namespace

// A comment line is dropped and the end item follows the lines; the lines
// run one after the other once LOADSCRIPT has ended, with the document
// saying a script runs only while they do.
TEST_F(TqScriptFilesTest, AScriptsLinesRunInOrderAfterTheLoadingCommand)
{
    const QString path = Script("two.scr", "STEP\n; a remark\nWHERE\n");
    OdResBufPtr pChain;
    ASSERT_TRUE(LoadScript(CTqString(path), pChain));
    EXPECT_EQ(itemsOf(pChain), QStringList({"1000:STEP|", "1000:WHERE|", "5000"}));

    EXPECT_EQ(RunScript(path)->restype(), TqResult::kNone);
    EXPECT_EQ(m_runs, QStringList({"STEP"}));
    EXPECT_EQ(m_scriptActive, QList<bool>({true}));
    EXPECT_EQ(m_where, QList<CTqDocument*>({m_pDocument}));
    EXPECT_FALSE(Commands()->IsScriptActive());
    EXPECT_TRUE(Commands()->GetExpressionToExecute().isNull());
    EXPECT_EQ(Commands()->GetCommandStackDepth(), 0u);
}

// An empty line is an Enter: at a prompt it takes the default, at the
// quiescent prompt it repeats the last command.
TEST_F(TqScriptFilesTest, AnEmptyLineAnswersThePromptOrRepeatsTheLastCommand)
{
    RunScript(Script("enter.scr", "ASK\n\nASK\ntyped\nSTEP\n\n"));
    EXPECT_EQ(m_runs, QStringList({"ASK:dflt", "ASK:typed", "STEP", "STEP"}));
}

// A file of remarks alone opens, leaves nothing to run and replaces a
// script that was waiting.
TEST_F(TqScriptFilesTest, AFileOfCommentsOnlyRunsNothing)
{
    const QString path = Script("remarks.scr", "; one\n;two\n");
    OdResBufPtr pChain;
    ASSERT_TRUE(LoadScript(CTqString(path), pChain));
    EXPECT_TRUE(pChain.isNull());

    OdResBufPtr pWaiting = OdResBuf::newRb(1000);
    pWaiting->setString(L"STEP\n");
    Commands()->SetExpressionToExecute(pWaiting);
    ASSERT_TRUE(Commands()->GetTqScriptEngine()->LoadScript(CTqString(path)));
    EXPECT_TRUE(Commands()->GetExpressionToExecute().isNull());

    RunScript(path);
    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_TRUE(Lines().isEmpty()) << Lines().join('|').toStdString();
}

// The byte-order mark decides the encoding, either line end is taken, and
// text outside ASCII arrives whole.
TEST_F(TqScriptFilesTest, ByteOrderMarksChooseTheEncoding)
{
    const QString text = QString::fromUtf8("ASK Grüße ☺\r\n;ünused\nASK π\n");
    const QStringList expected({QString::fromUtf8("1000:ASK Grüße ☺|"),
                                QString::fromUtf8("1000:ASK π|"), "5000"});
    struct Row
    {
        const char* name;
        QByteArray mark;
        const char* codec;
    };
    const Row rows[] = {{"utf8.scr", "\xEF\xBB\xBF", "UTF-8"},
                        {"utf16le.scr", QByteArray("\xFF\xFE", 2), "UTF-16LE"},
                        {"utf16be.scr", QByteArray("\xFE\xFF", 2), "UTF-16BE"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.codec);
        OdResBufPtr pChain;
        ASSERT_TRUE(LoadScript(CTqString(Script(row.name, encoded(row.mark, row.codec, text))),
                               pChain));
        EXPECT_EQ(itemsOf(pChain), expected);
    }

    // Through the command, the answers keep their letters.
    RunScript(Script("answers.scr", encoded(QByteArray("\xFE\xFF", 2), "UTF-16BE",
                                            QString::fromUtf8("ASK\nGrüße ☺\n"))));
    EXPECT_EQ(m_runs, QStringList({QString::fromUtf8("ASK:Grüße ☺")}));
}

// A command that is cancelled or fails, and a name no command has, end
// the script: its later lines do not run, and typing goes on as usual.
TEST_F(TqScriptFilesTest, ACancelAFailureOrAnUnknownNameDiscardsTheRest)
{
    struct Row
    {
        const char* bad;
        TqScriptEnd end;
    };
    const Row rows[] = {
        {"CANCELS", TqScriptEnd::kCancelled},
        {"FAILS", TqScriptEnd::kCommandFailed},
        {"NOSUCH", TqScriptEnd::kCommandFailed},
        {"(car 1)", TqScriptEnd::kCommandFailed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bad);
        m_runs.clear();
        m_ends.clear();
        RunScript(Script("stops.scr", QByteArray("STEP\n") + row.bad + "\nSTEP\nSTEP\n"));
        EXPECT_EQ(m_runs, QStringList({"STEP"}));
        EXPECT_EQ(m_ends, QStringList({Ended(row.end, row.bad)}));
        EXPECT_FALSE(Commands()->IsScriptActive());
        EXPECT_EQ(Commands()->GetCommandStackDepth(), 0u);
        Type("STEP\n");
        EXPECT_EQ(m_runs, QStringList({"STEP", "STEP"}));
    }
}

// A line that makes another drawing active (NEW makes one and activates
// it) hands the lines after it to that drawing, where they are still the
// script: a failure ends them. Neither document is left running a script.
TEST_F(TqScriptFilesTest, TheRestOfTheScriptGoesOnInTheDrawingMadeActive)
{
    const QString templatePath = m_dir.filePath("template.dxf");
    RunScript(Script("new.scr", "WHERE\n_NEW\n" + templatePath.toUtf8()
                                    + "\nWHERE\nSTEP\nFAILS\nSTEP\n"));
    ASSERT_EQ(m_pManager->GetDocumentCount(), 2);
    CTqDocument* pNew = m_pManager->GetActiveDocument();
    ASSERT_NE(pNew, m_pDocument);
    EXPECT_EQ(m_where, QList<CTqDocument*>({m_pDocument, pNew}));
    EXPECT_EQ(m_runs, QStringList({"STEP"}));
    EXPECT_EQ(m_scriptActive, QList<bool>({true}));
    EXPECT_FALSE(Commands()->IsScriptActive());
    EXPECT_FALSE(pNew->GetTqScriptEngine()->IsActive());
}

// What a script enters goes into no history: neither the command names
// the Up key steps through nor the answers of its prompts.
TEST_F(TqScriptFilesTest, ScriptInputIsNotRecordedInTheHistories)
{
    const auto names = [this] {
        QStringList list;
        for (const CTqString& name : Commands()->GetCommandNames().GetValues())
            list << name.toQString();
        return list;
    };
    const auto answers = [this] {
        QStringList list;
        for (const OdResBufPtr& pAnswer :
             Commands()->GetParamHistory(CTqCommandsHistoryImpl::kString).GetValues())
            list << pAnswer->getString().toQString();
        return list;
    };
    RunScript(Script("quiet.scr", "STEP\nASK\nfrom script\n"));
    EXPECT_EQ(m_runs, QStringList({"STEP", "ASK:from script"}));
    EXPECT_FALSE(names().contains("STEP")) << names().join('|').toStdString();
    EXPECT_FALSE(names().contains("ASK")) << names().join('|').toStdString();
    EXPECT_FALSE(answers().contains("from script")) << answers().join('|').toStdString();

    // Typed, the same is recorded.
    Type("STEP\nASK\ntyped\n");
    EXPECT_TRUE(names().contains("STEP")) << names().join('|').toStdString();
    EXPECT_TRUE(answers().contains("typed")) << answers().join('|').toStdString();
}

// A name that opens no file is reported with the name and parks nothing;
// here the name is typed at LOADSCRIPT's prompt.
TEST_F(TqScriptFilesTest, AMissingFileIsReportedAndNothingRuns)
{
    const QString missing = m_dir.filePath("missing.scr");
    CTqTestInputAnswers::Answer("typing the name", [missing](CTqDocument* pDocument) {
        CTqSystemServices::CTqExpressionParserData data;
        data.Set(CTqSystemServices::CTqExpressionParserData::kIgnoreWhiteSpace);
        TqSendCommand(true, pDocument, &data, 1000, (missing + "\n").toStdWString().c_str(),
                      5000);
    });
    Type("_LOADSCRIPT\n");
    EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
    EXPECT_TRUE(Commands()->GetExpressionToExecute().isNull());
    EXPECT_EQ(Lines(), QStringList({"The script file \"" + missing
                                    + "\" was not found; nothing was run."}));

    EXPECT_FALSE(Commands()->GetTqScriptEngine()->LoadScript(CTqString(missing)));
    EXPECT_TRUE(Commands()->GetExpressionToExecute().isNull());
}

// A script with a line over the bound is refused whole through the
// command: the user reads why, not even its first line runs, and a script
// that was waiting is dropped with it.
TEST_F(TqScriptFilesTest, AScriptWithATooLongLineRunsNothing)
{
    const QString path = Script(
        "long.scr", "STEP\nSTEP\n" + QByteArray(kMaxScriptLineLength + 1, 'a') + "\nSTEP\n");
    OdResBufPtr pWaiting = OdResBuf::newRb(1000);
    pWaiting->setString(L"STEP\n");
    Commands()->SetExpressionToExecute(pWaiting);
    RunScript(path);
    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_EQ(Lines(), QStringList({"The script file \"" + path
                                    + "\" was not run: line 3 is longer than 1048576 "
                                      "characters."}));
    EXPECT_TRUE(Commands()->GetExpressionToExecute().isNull());
    EXPECT_FALSE(Commands()->IsScriptActive());
}

// With FILEDIA 1 the file dialog asks, unless the name follows the command
// in its input (a script's or a macro's line).
TEST_F(TqScriptFilesTest, WithFiledia1TheDialogAsksUnlessTheNameFollows)
{
    m_pHost->setFILEDIA(true);
    const QString path = Script("dialog.scr", "STEP\n");
    CTqFakeSystemServices::FileAnswer answer;
    answer.status = 5100;
    answer.fileNames = {path};
    m_hub.m_fileAnswers.push_back(answer);
    Type("_LOADSCRIPT\n");
    EXPECT_EQ(m_hub.m_fileDialogs.size(), 1u);
    EXPECT_EQ(m_runs, QStringList({"STEP"}));

    RunScript(path);
    EXPECT_EQ(m_hub.m_fileDialogs.size(), 1u);
    EXPECT_EQ(m_runs, QStringList({"STEP", "STEP"}));
}

// Restart reads the last file again, as it is now; FILEDIA goes back to
// what it was when the document was made.
TEST_F(TqScriptFilesTest, RestartReadsTheLastScriptAgain)
{
    // The engine the document made is the command side's own.
    auto* pEngine = static_cast<CTqScriptEngineImpl*>(Commands()->GetTqScriptEngine());
    pEngine->Restart();
    EXPECT_TRUE(Commands()->GetExpressionToExecute().isNull());

    const QString path = Script("again.scr", "STEP\n");
    ASSERT_TRUE(pEngine->LoadScript(CTqString(path)));
    Commands()->SetExpressionToExecute(OdResBufPtr());
    Script("again.scr", "WHERE\n");
    pEngine->Restart();
    EXPECT_EQ(itemsOf(Commands()->GetExpressionToExecute()),
              QStringList({"1000:WHERE|", "5000"}));

    // The document was made while FILEDIA was 1 (the fixture set 0 after).
    pEngine->ResetRecentParser();
    EXPECT_TRUE(m_pHost->getFILEDIA());
}

// A script that loads a script hands the run over: the rest of the first
// does not run, the second runs in its place, and the run ends once, when
// the last script ends. A script that loads itself repeats in constant
// stack until a command stops it.
TEST_F(TqScriptFilesTest, AScriptLoadedByAScriptTakesItsPlace)
{
    const QString second = Script("second.scr", "WHERE\nSTEP\n");
    RunScript(Script("first.scr", "STEP\n_LOADSCRIPT\n" + second.toUtf8() + "\nSTEP\nSTEP\n"));
    EXPECT_EQ(m_runs, QStringList({"STEP", "STEP"}));
    EXPECT_EQ(m_where.size(), 1);
    EXPECT_EQ(m_ends, QStringList({Ended(TqScriptEnd::kFinished, {})}));

    m_runs.clear();
    m_ends.clear();
    const QString loop = m_dir.filePath("loop.scr");
    Script("loop.scr", "(setq n (if n (1+ n) 1))\n(if (= n 3000) (command \"_STOPS\"))\nSTEP\n"
                       "_LOADSCRIPT\n" + loop.toUtf8() + "\n");
    RunScript(loop);
    EXPECT_EQ(m_runs.size(), 2999) << "nothing ran after the stop";
    EXPECT_EQ(m_ends, QStringList({Ended(TqScriptEnd::kFinished, {})}));
    EXPECT_EQ(Commands()->GetCommandStackDepth(), 0u);
    EXPECT_FALSE(Commands()->IsScriptActive());
}

// With nobody to answer, a request the script does not answer cancels its
// command instead of waiting, and the script ends there as cancelled.
TEST_F(TqScriptFilesTest, UnattendedARequestWithoutInputCancelsTheScript)
{
    // Asks as the kit's commands do: a cancel ends the command.
    Add(L"_ASKS", [this] {
        const OdString text = runningDocument()->GetTqUserIO()->getString(L"Name:", 0, OdString(), OdString(), nullptr);
        m_runs << QStringLiteral("ASKS:") + text.toQString();
    });
    CTqTestUtils::SetUnattended(true);
    RunScript(Script("asks.scr", "STEP\nASKS\n"));
    EXPECT_EQ(m_runs, QStringList({"STEP"}));
    EXPECT_EQ(m_ends, QStringList({Ended(TqScriptEnd::kCancelled, "ASKS")}));
    EXPECT_EQ(Commands()->GetCommandStackDepth(), 0u);
}
