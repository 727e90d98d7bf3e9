#include "support/TqDocumentManagerFixture.h"
#include "support/TqBodyCommand.h"
#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"
#include "support/TqProgramContext.h"

#include <commands/TqSendCommand.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr const OdChar* kGroup = L"TQ_FILE_INPUT_TESTS";

// What the user does at one wait: text typed (with its Enter), or Esc
// when null.
using Answers = std::vector<const wchar_t*>;

// One drawing open and active with the GUI on (prompt lines are empty
// without it), the program's execution context, and the commands FNAME,
// FNAMES and BOX, which ask through the engine with the fixture's settings.
class TqFileInputTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_bGuiWasEnabled = CTqTestUtils::IsGUIEnabled();
        CTqTestUtils::SetGUIEnabled(true);
        m_pContext = std::make_unique<TqProgramContext>();
        m_pDocument = Open();
        m_pUserIO = dynamic_cast<CTqUserIOImpl*>(m_pDocument->GetTqUserIO());
        ASSERT_NE(m_pUserIO, nullptr);
        Add(L"_FNAME", [this] {
            m_name = CTqString(L"untouched");
            m_code = m_pUserIO->GetFileName(
                m_bUseDialog, L"File to read", m_default, &m_retVal, &m_name, 0,
                CTqUserIO::kFileNameOpen, L"Pick a file", L"dxf", L"DXF (*.dxf)", CTqString(),
                nullptr, nullptr, CTqUserIO::kFileNameNoFlags, nullptr);
        });
        Add(L"_FNAMES", [this] {
            m_code = m_pUserIO->GetFileNames(
                m_bUseDialog, L"Files to read", m_default, &m_retVal, &m_names, 0,
                CTqUserIO::kFileNameOpen, L"Pick files", L"dxf", L"DXF (*.dxf)", CTqString(),
                nullptr, nullptr, CTqUserIO::kFileNameShowCodePage, &m_pCodePage);
        });
        Add(L"_BOX", [this] {
            m_pUserIO->SetUserInput(CTqString());
            m_code = m_pUserIO->MessageBox(m_bUseDialog, L"Close the drawing?", L"Plandrel",
                                           m_boxType);
        });
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        m_pContext.reset();
        CTqTestUtils::SetGUIEnabled(m_bGuiWasEnabled);
        TqDocumentManagerFixture::TearDown();
    }

    void Add(const OdString& global, std::function<void()> body)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        pCommand->Init(kGroup, global, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    // Queues the answers, then runs the command line; the exact output
    // recorded from here on is what the command wrote.
    void Run(const wchar_t* commandLine, const Answers& answers = {})
    {
        for (const wchar_t* answer : answers) {
            if (!answer) {
                CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pDocument) {
                    TqSendCommand(true, pDocument, nullptr, -5002, 5000);
                });
                continue;
            }
            const QString typed = QString::fromWCharArray(answer);
            CTqTestInputAnswers::Answer("typing " + typed, [this, typed](CTqDocument* pDocument) {
                const CTqSystemServices::CTqExpressionParserData data = Typing();
                TqSendCommand(true, pDocument, &data, 1000, typed.toStdWString().c_str(), 5000);
            });
        }
        m_hub.m_exactOutput.clear();
        m_promptsBefore = CTqTestInputAnswers::Prompts().size();
        TqSendCommand(true, m_pDocument, nullptr, 1000, commandLine, 5000);
        EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0) << "an answer no wait took";
    }

    // A line typed at the command line goes with the waiting parser's
    // settings: a prompt that takes blanks takes them from typing too.
    CTqSystemServices::CTqExpressionParserData Typing() const
    {
        using Data = CTqSystemServices::CTqExpressionParserData;
        Data data;
        if (const CTqExpressionParser* pParser = m_pUserIO->GetParameterParser()) {
            data.Set(Data::kIgnoreWhiteSpace, pParser->IsWhiteSpaceIgnored());
            data.Set(Data::kIgnoreDoubleQuotes, pParser->IsDoubleQuotesIgnored());
            data.Set(Data::kIgnoreLISP, pParser->IsLISPIgnored());
        }
        return data;
    }

    // The prompts of the waits of the last Run.
    QStringList Prompts() const { return CTqTestInputAnswers::Prompts().mid(m_promptsBefore); }
    QStringList ExactLines() const
    {
        QStringList lines;
        for (const auto& output : m_hub.m_exactOutput)
            lines << output.first;
        return lines;
    }
    // The lines the requests wrote: the exact output without the command's
    // name before them and the line feed the command line ends it with.
    QStringList RequestLines() const
    {
        const QStringList lines = ExactLines();
        return lines.size() < 2 ? QStringList() : lines.mid(1, lines.size() - 2);
    }
    static QString Names(const std::vector<CTqString>& names)
    {
        QStringList list;
        for (const CTqString& name : names)
            list << name.toQString();
        return list.join('|');
    }

    void AnswerDialog(int status, const QString& name)
    {
        CTqFakeSystemServices::FileAnswer answer;
        answer.status = status;
        if (!name.isEmpty())
            answer.fileNames = {name};
        m_hub.m_fileAnswers.push_back(answer);
    }

    // The default piece of a prompt line.
    static QString Default(const QString& text)
    {
        return "Default: <font color=\"" + CTqUtils::getKwdDefaultColor().toQString()
               + "\"><b>" + text + "</b></font><br> ";
    }

    bool m_bGuiWasEnabled = false;
    std::unique_ptr<TqProgramContext> m_pContext;
    CTqDocument* m_pDocument = nullptr;
    CTqUserIOImpl* m_pUserIO = nullptr;

    // The commands' settings and results.
    bool m_bUseDialog = false;
    CTqString m_default;
    unsigned int m_boxType = 0;
    int m_code = 0;
    CTqUserIO::_FileNameRetVal m_retVal = CTqUserIO::kFileNameNone;
    CTqString m_name;
    std::vector<CTqString> m_names;
    OdCodePageId* m_pCodePage = nullptr;
    int m_promptsBefore = 0;
};

// A parser holding one queued token that fails as it is processed: an
// error raised inside a request.
class CTqFailingParser : public CTqExpressionParser
{
public:
    explicit CTqFailingParser(CTqDocument* pDocument)
        : CTqExpressionParser(pDocument, OdResBuf::newRb(OdResBuf::kRtString))
    {
        GetBuffer()->setString(L"plan.dxf\n");
    }
    void ProcessToken(const OdResBufPtr&, OdResBufPtr&) override { throw OdError(eInvalidInput); }
};

} // namespace

// A typed file name: blanks belong to it, "~" opens the file dialog
// instead (and says so through useDialog), "~a" is a name; Enter takes the
// default or gives -5005 without one.
TEST_F(TqFileInputTest, ATypedFileNameKeepsBlanksAndTildeOpensTheDialog)
{
    const QString plainPrompt = "\n<b>File to read&raquo;</b> ";
    const QString defaultPrompt = "\n" + Default("old plan.dxf") + "<b>File to read&raquo;</b> ";
    struct Row
    {
        const char* why;
        const OdChar* defaultValue;
        Answers answers;
        int code;
        QString name;
        bool bUseDialogAfter;
        int dialogs;
    };
    const Row rows[] = {
        {"a name with blanks", L"", {L"my plan.dxf\n"}, 5100, "my plan.dxf", false, 0},
        {"a tilde opens the dialog", L"", {L"~\n"}, 5100, "/drawings/chosen.dxf", true, 1},
        {"a tilde before a name is part of it", L"", {L"~a\n"}, 5100, "~a", false, 0},
        {"double quotes around a name go", L"", {L"\"a b.dxf\"\n"}, 5100, "a b.dxf", false, 0},
        {"Enter takes the default", L"old plan.dxf", {L"\n"}, 5100, "old plan.dxf", false, 0},
        {"Enter without a default", L"", {L"\n"}, -5005, "", false, 0},
        {"Esc", L"old plan.dxf", {nullptr}, -5002, "", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_bUseDialog = false;
        m_default = row.defaultValue;
        m_hub.m_fileDialogs.clear();
        AnswerDialog(5100, "/drawings/chosen.dxf");
        Run(L"FNAME\n", row.answers);
        EXPECT_EQ(m_code, row.code);
        EXPECT_EQ(m_name.toQString(), row.name);
        EXPECT_EQ(m_bUseDialog, row.bUseDialogAfter);
        EXPECT_EQ(static_cast<int>(m_hub.m_fileDialogs.size()), row.dialogs);
        EXPECT_EQ(Prompts(), QStringList({m_default.isEmpty() ? plainPrompt : defaultPrompt}));
        m_hub.m_fileAnswers.clear();
    }
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
    EXPECT_FALSE(m_pUserIO->IsPending());
}

// An answer that is no text is refused with its message and the name is
// asked again, the same prompt line written again.
TEST_F(TqFileInputTest, ANumberForATypedNameIsRefusedAndAskedAgain)
{
    m_bUseDialog = false;
    const QString prompt = "\n<b>File to read&raquo;</b> ";
    CTqTestInputAnswers::Answer("typing plan.dxf", [](CTqDocument* pDocument) {
        TqSendCommand(true, pDocument, nullptr, 1000, L"plan.dxf\n", 5000);
    });
    m_hub.m_exactOutput.clear();
    const double real = 2.5;
    TqSendCommand(false, m_pDocument, nullptr, 1000, L"FNAME\n", 5001, real, 5000);
    EXPECT_EQ(m_code, 5100);
    EXPECT_EQ(m_name.toQString(), "plan.dxf");
    EXPECT_EQ(RequestLines(),
              QStringList({prompt, "\nInvalid string value.", prompt, "plan.dxf\n"}));
}

// With the dialog chosen, a name that a script or macro queued is taken
// whole, blanks and all, and no dialog is shown; otherwise the dialog
// answers. A queued cancel is an error.
TEST_F(TqFileInputTest, WithTheDialogChosenAQueuedNameIsTakenWithoutADialog)
{
    struct Row
    {
        const char* why;
        const OdChar* commandLine;
        const OdChar* defaultValue;
        int code;
        QString name;
        QStringList dialogs;
    };
    const Row rows[] = {
        {"a queued name with blanks", L"FNAME my plan.dxf\n", L"", 5100, "my plan.dxf", {}},
        {"nothing queued: the dialog", L"FNAME\n", L"", 5100, "/drawings/chosen.dxf",
         {"Pick a file|DXF (*.dxf)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_bUseDialog = true;
        m_default = row.defaultValue;
        m_hub.m_fileDialogs.clear();
        m_hub.m_fileAnswers.clear();
        AnswerDialog(5100, "/drawings/chosen.dxf");
        Run(row.commandLine);
        EXPECT_EQ(m_code, row.code);
        EXPECT_EQ(m_name.toQString(), row.name);
        EXPECT_EQ(QStringList(m_hub.m_fileDialogs.begin(), m_hub.m_fileDialogs.end()),
                  row.dialogs);
        EXPECT_TRUE(Prompts().isEmpty()) << "nothing waits for typing";
    }

    // The dialog's own code: a cancel stays a cancel.
    m_hub.m_fileAnswers.clear();
    AnswerDialog(-5002, QString());
    Run(L"FNAME\n");
    EXPECT_EQ(m_code, -5002);
    EXPECT_EQ(m_retVal, CTqUserIO::kFileNameCancelled);

    // A cancel queued for the name is an error, and no dialog opens.
    m_hub.m_fileDialogs.clear();
    TqSendCommand(false, m_pDocument, nullptr, 1000, L"FNAME\n", -5002, 5000);
    EXPECT_EQ(m_code, -5001);
    EXPECT_TRUE(m_hub.m_fileDialogs.empty());
}

// Typed names for a list: one name per request, a name already listed is
// not added again, Enter without a default asks again.
TEST_F(TqFileInputTest, TypedNamesJoinTheListOnce)
{
    const QString prompt = "\nOptions: [CODEPAGE] or<br><b>Files to read&raquo;</b> ";
    struct Row
    {
        const char* why;
        Answers answers;
        int code;
        QString list;
    };
    const Row rows[] = {
        {"the first name", {L"a plan.dxf\n"}, 5100, "a plan.dxf"},
        {"the same name again", {L"a plan.dxf\n"}, 5100, "a plan.dxf"},
        {"the same name in other letters is another", {L"A plan.dxf\n"}, 5100,
         "a plan.dxf|A plan.dxf"},
        {"Enter asks again", {L"\n", L"b.dxf\n"}, 5100, "a plan.dxf|A plan.dxf|b.dxf"},
        {"Esc ends the request", {nullptr}, -5002, "a plan.dxf|A plan.dxf|b.dxf"},
    };
    m_bUseDialog = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Run(L"FNAMES\n", row.answers);
        EXPECT_EQ(m_code, row.code);
        EXPECT_EQ(Names(m_names), row.list);
        QStringList prompts;
        for (std::size_t i = 0; i < row.answers.size(); ++i)
            prompts << prompt;
        EXPECT_EQ(Prompts(), prompts) << "one wait per answer";
    }
    EXPECT_EQ(m_pCodePage, nullptr);
}

// The CODEPAGE option asks for a code page by its name, offering code
// pages 1 to 43 with the system's as the default; a known name points the
// caller at the chosen code page, an unknown one changes nothing. Either
// way the name is asked again.
TEST_F(TqFileInputTest, TheCodepageOptionChoosesACodePageBeforeTheName)
{
    const QString namePrompt = "\nOptions: [CODEPAGE] or<br><b>Files to read&raquo;</b> ";
    const QString optionsHead = "Options: [ASCII/ISO8859-1/ISO8859-2/";
    const QString optionsTail = "/ANSI_1361/UTF16] or<br><b>Input codepage&raquo;</b> ";
    struct Row
    {
        const char* why;
        OdCodePageId system;
        const wchar_t* typedCodePage;
        QString defaultShown;   // empty: no default piece
        bool bChosen;
        OdCodePageId chosen;
    };
    const Row rows[] = {
        {"a code page by its name", CP_ANSI_1252, L"ANSI_1251\n", "ANSI_1252", true,
         CP_ANSI_1251},
        {"Enter takes the system's", CP_ANSI_1250, L"\n", "ANSI_1250", true, CP_ANSI_1250},
        {"letter case does not matter", CP_ANSI_1252, L"iso8859-2\n", "ANSI_1252", true,
         static_cast<OdCodePageId>(3)},
        {"an unknown name changes nothing", CP_ANSI_1252, L"KLINGON\n", "ANSI_1252", false,
         CP_UNDEFINED},
        {"a system code page past 43 is no default", CP_UTF_8, L"ASCII\n", "", true, CP_ASCII},
    };
    m_bUseDialog = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_hub.m_codePage = row.system;
        m_names.clear();
        m_pCodePage = nullptr;
        Run(L"FNAMES\n", {L"codepage\n", row.typedCodePage, L"plan.dxf\n"});
        EXPECT_EQ(m_code, 5100);
        EXPECT_EQ(Names(m_names), "plan.dxf");
        ASSERT_EQ(Prompts().size(), 3);
        EXPECT_EQ(Prompts()[0], namePrompt);
        EXPECT_EQ(Prompts()[2], namePrompt);
        const QString codePagePrompt = Prompts()[1];
        const QString head =
            "\n" + (row.defaultShown.isEmpty() ? QString() : Default(row.defaultShown));
        EXPECT_TRUE(codePagePrompt.startsWith(head + optionsHead)) << codePagePrompt.toStdString();
        EXPECT_TRUE(codePagePrompt.endsWith(optionsTail)) << codePagePrompt.toStdString();
        EXPECT_FALSE(codePagePrompt.contains("ANSI_1258")) << "code page 44 is not offered";
        if (row.bChosen) {
            ASSERT_NE(m_pCodePage, nullptr);
            EXPECT_EQ(*m_pCodePage, row.chosen);
        } else {
            EXPECT_EQ(m_pCodePage, nullptr);
        }
    }
}

// With the dialog chosen, a queued name in double quotes loses them; with
// nothing queued the dialog gets the caller's code-page pointer.
TEST_F(TqFileInputTest, NamesForAListFromTheQueueOrTheDialog)
{
    m_bUseDialog = true;
    Run(L"FNAMES \"a b.dxf\"\n");
    EXPECT_EQ(m_code, 5100);
    EXPECT_EQ(Names(m_names), "a b.dxf");
    EXPECT_TRUE(m_hub.m_fileDialogs.empty());

    CTqFakeSystemServices::FileAnswer answer;
    answer.status = 5100;
    answer.fileNames = {"/d/one.dxf", "/d/two.dxf"};
    m_hub.m_fileAnswers.push_back(answer);
    Run(L"FNAMES\n");
    EXPECT_EQ(m_code, 5100);
    EXPECT_EQ(Names(m_names), "a b.dxf|/d/one.dxf|/d/two.dxf");
    EXPECT_EQ(m_hub.m_fileDialogs.size(), 1u);

    // Typed "~" switches to the dialog too.
    m_bUseDialog = false;
    m_hub.m_fileAnswers.push_back(answer);
    Run(L"FNAMES\n", {L"~\n"});
    EXPECT_TRUE(m_bUseDialog);
    EXPECT_EQ(m_hub.m_fileDialogs.size(), 2u);
}

// A typed message box offers the answers of its type as keywords; the
// answer's global name comes back in the user input with -5005, Cancel
// is -5002 in every type, and text that is no answer is refused.
TEST_F(TqFileInputTest, ATypedMessageBoxTakesItsAnswersAsKeywords)
{
    const auto prompt = [](const QString& options) {
        return "\n" + (options.isEmpty() ? QString() : "Options: " + options + " or<br>")
               + "<b>Close the drawing?&raquo;</b> ";
    };
    struct Row
    {
        const char* why;
        unsigned int type;
        Answers answers;
        int code;
        QString userInput;
        QString options;
    };
    const Row rows[] = {
        {"OK of OK and Cancel", 1, {L"ok\n"}, -5005, "_OK", "[OK/Cancel]"},
        {"Cancel typed is a cancel", 1, {L"Cancel\n"}, -5002, "_Cancel", "[OK/Cancel]"},
        {"Yes", 4, {L"Yes\n"}, -5005, "_Yes", "[Yes/No]"},
        {"No, abbreviated", 4, {L"n\n"}, -5005, "_No", "[Yes/No]"},
        {"Esc", 4, {nullptr}, -5002, "", "[Yes/No]"},
        {"Enter: no answer", 4, {L"\n"}, -5005, "", "[Yes/No]"},
        {"the icon bits do not change the answers", 0x33, {L"y\n"}, -5005, "_Yes",
         "[Cancel/Yes/No]"},
        {"Retry", 2, {L"r\n"}, -5005, "_Retry", "[Abort/Retry/Ignore]"},
        {"Discard of Save, Discard, Cancel", 9, {L"d\n"}, -5005, "_Discard",
         "[Save/Discard/Cancel]"},
        {"Yes is taken though not shown", 9, {L"Yes\n"}, -5005, "_Yes", "[Save/Discard/Cancel]"},
        {"Cancel of type 9", 9, {L"c\n"}, -5002, "_Cancel", "[Save/Discard/Cancel]"},
        {"a type without answers takes only Enter", 6, {L"\n"}, -5005, "", ""},
    };
    m_bUseDialog = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_boxType = row.type;
        Run(L"BOX\n", row.answers);
        EXPECT_EQ(m_code, row.code);
        EXPECT_EQ(m_pUserIO->GetUserInput().toQString(), row.userInput);
        EXPECT_EQ(Prompts(), QStringList({prompt(row.options)}));
    }
    EXPECT_TRUE(m_hub.m_boxes.empty()) << "no box was shown";
}

// Text that is none of the answers is refused with its message, and the
// question is asked again.
TEST_F(TqFileInputTest, ATypedMessageBoxRefusesOtherText)
{
    const QString prompt = "\nOptions: [Yes/No] or<br><b>Close the drawing?&raquo;</b> ";
    m_bUseDialog = false;
    m_boxType = 4;
    Run(L"BOX\n", {L"maybe\n", L"yes\n"});
    EXPECT_EQ(m_code, -5005);
    EXPECT_EQ(m_pUserIO->GetUserInput().toQString(), "_Yes");
    // A keyword answer echoes its global form.
    EXPECT_EQ(RequestLines(),
              QStringList({prompt, "maybe\n", "\nInvalid option keyword.", prompt, "_Yes\n"}));

    // A type without answers refuses every text.
    m_boxType = 7;
    Run(L"BOX\n", {L"Yes\n", L"\n"});
    EXPECT_EQ(m_code, -5005);
    EXPECT_TRUE(ExactLines().contains("\nInvalid option keyword."));
}

// In the system message box each button has its answer.
TEST_F(TqFileInputTest, TheSystemMessageBoxButtonsBecomeAnswers)
{
    struct Row
    {
        int button;
        int code;
        QString userInput;
    };
    const Row rows[] = {
        {1, -5005, "_OK"},    {2, -5002, ""},       {3, -5005, "_ABORT"},
        {4, -5005, "_RETRY"}, {5, -5005, "_IGNORE"}, {6, -5005, "_YES"},
        {7, -5005, "_NO"},    {0, -5001, ""},       {8, -5001, ""},
    };
    m_bUseDialog = true;
    m_boxType = 0x33;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        m_hub.m_boxes.clear();
        m_hub.m_answers = {row.button};
        Run(L"BOX\n");
        EXPECT_EQ(m_code, row.code);
        EXPECT_EQ(m_pUserIO->GetUserInput().toQString(), row.userInput);
        EXPECT_EQ(m_hub.m_boxes, std::vector<QString>({"Plandrel|Close the drawing?|51"}));
        EXPECT_TRUE(Prompts().isEmpty());
    }
}

// An error raised inside a request leaves none of its state behind: the
// contexts, the pending count, the parser's settings and its pause.
TEST_F(TqFileInputTest, AnErrorInsideARequestLeavesNoStateBehind)
{
    struct Row
    {
        const char* why;
        std::function<void()> request;
    };
    CTqString name;
    std::vector<CTqString> names;
    bool bTyped = false;
    bool bDialog = true;
    const auto fileName = [&](bool& bUseDialog) {
        m_pUserIO->GetFileName(bUseDialog, L"File", CTqString(), nullptr, &name, 0,
                               CTqUserIO::kFileNameOpen, CTqString(), CTqString(), CTqString(),
                               CTqString(), nullptr, nullptr, CTqUserIO::kFileNameNoFlags,
                               nullptr);
    };
    const auto fileNames = [&](bool& bUseDialog) {
        m_pUserIO->GetFileNames(bUseDialog, L"Files", CTqString(), nullptr, &names, 0,
                                CTqUserIO::kFileNameOpen, CTqString(), CTqString(), CTqString(),
                                CTqString(), nullptr, nullptr, CTqUserIO::kFileNameNoFlags,
                                nullptr);
    };
    const Row rows[] = {
        {"a typed name", [&] { fileName(bTyped); }},
        {"a queued name for the dialog", [&] { fileName(bDialog); }},
        {"a typed name for a list", [&] { fileNames(bTyped); }},
        {"a queued name for a list", [&] { fileNames(bDialog); }},
        {"a typed message box", [&] { m_pUserIO->MessageBox(false, L"Sure?", L"", 4); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqFailingParser parser(m_pDocument);
        parser.SetIgnoreWhiteSpace(false);
        parser.SetIgnoreLISP(false);
        parser.SetIgnoreDoubleQuotes(true);
        m_pUserIO->SetParameterParser(&parser);
        EXPECT_THROW(row.request(), OdError);
        EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
        EXPECT_EQ(m_pUserIO->GetCurrentInputContext()->GetPendingCount(), 0);
        EXPECT_FALSE(parser.IsWhiteSpaceIgnored());
        EXPECT_FALSE(parser.IsLISPIgnored());
        EXPECT_TRUE(parser.IsDoubleQuotesIgnored());
        EXPECT_FALSE(parser.IsPaused());
        EXPECT_FALSE(m_pUserIO->OwnsParserPause());
        m_pUserIO->SetParameterParser(nullptr);
    }
}
