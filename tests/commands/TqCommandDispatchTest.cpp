#include "support/TqDocumentManagerFixture.h"
#include "support/TqDocumentParts.h"
#include "support/TqLineOnlyCommandWindow.h"
#include "support/TqPrinters.h"
#include "support/TqRecordingCIP.h"
#include "support/TqScopedCommandWindow.h"
#include "support/TqScopedMainWindow.h"

#include <commands/TqCIPExceptionRecorder.h>
#include <commands/TqCommandParser.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>
#include <documents/TqRefEditHistory.h>
#include <input/TqMainSelectionSet.h>

#include <commands/TqBuiltInCommands.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqCommand.h>
#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqHelpMacNative.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEdLispEngineReactor.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QStringList>

#include <cstdarg>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr const OdChar* kGroup = L"TQ_DISPATCH_TESTS";

// A command whose body the test gives.
class CTqTestScriptedCommand : public OdEdCommand
{
public:
    void Init(const OdString& global, const OdString& local, OdInt32 flags,
              std::function<void(OdEdCommandContext*)> body)
    {
        m_global = global;
        m_local = local;
        m_flags = flags;
        m_body = std::move(body);
    }
    const OdString groupName() const override { return kGroup; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override { return m_local; }
    OdInt32 flags() const override { return m_flags; }
    void execute(OdEdCommandContext* pCmdCtx) override
    {
        if (m_body)
            m_body(pCmdCtx);
    }

private:
    OdString m_global;
    OdString m_local;
    OdInt32 m_flags = 0;
    std::function<void(OdEdCommandContext*)> m_body;
};

// Hears the LISP notifications through the editor.
class CTqTestLispListener : public OdEditorReactor, public OdEdLispEngineReactor
{
public:
    void lispWillStart(OdEdCommandContext*, const OdString& expression) override
    {
        m_log << QStringLiteral("will:") + expression.toQString();
    }
    void lispEnded(OdEdCommandContext*) override { m_log << QStringLiteral("ended"); }
    void lispCancelled(OdEdCommandContext*) override { m_log << QStringLiteral("cancelled"); }

    QStringList m_log;
};

// A command window showing a drawing; its switches of postponed output go
// into a log the test shares with its commands.
class PostponeLoggingCommandWindow : public CTqLineOnlyCommandWindow
{
public:
    explicit PostponeLoggingCommandWindow(QStringList* pLog) : m_pLog(pLog) {}
    void EnablePostponedOutput(bool bOn) override
    {
        *m_pLog << (bOn ? QStringLiteral("postpone") : QStringLiteral("show"));
        CTqLineOnlyCommandWindow::EnablePostponedOutput(bOn);
    }

private:
    QStringList* m_pLog;
};

// A command window keeping each document's line as the real one does, and
// counting the redraws of the command line.
class LineCommandWindow : public CTqCommandWindowBase
{
public:
    CTqCommandWindowContext* GetContext() override { return GetContext(m_pShown); }
    CTqCommandWindowContext* GetContext(const CTqDocument* pDocument) override
    {
        return pDocument ? &m_lines[pDocument] : nullptr;
    }
    CTqDocument* GetTqDocument() const override { return m_pShown; }
    void SwitchDocumentContext(CTqDocument* pDocument) override { m_pShown = pDocument; }
    void AddPrompt(const CTqString&, const CTqDocument*) override {}
    bool HasLiteralInput(const CTqDocument* pDocument) override
    {
        const CTqCommandWindowContext* pLine = GetContext(pDocument);
        return pLine
               && (!pLine->GetLineData()[CTqCommandWindowContext::kInput].isEmpty()
                   || !pLine->GetLineData()[CTqCommandWindowContext::kFlushed].isEmpty());
    }
    void UpdateCommandLine(bool bQuiet) override { m_redraws << bQuiet; }
    void EnablePostponedOutput(bool) override {}

    CTqDocument* m_pShown = nullptr;
    std::map<const CTqDocument*, CTqCommandWindowContext> m_lines;
    QList<bool> m_redraws;
};

OdResBufPtr chainOf(int firstType, ...)
{
    va_list rest;
    va_start(rest, firstType);
    OdResBufPtr pChain = CreateRbCommandChain(firstType, rest);
    va_end(rest);
    return pChain;
}

} // namespace

// One drawing open and active, the program's execution context and its
// built-in commands, and a group of test commands added per test. The help
// opener only counts.
class TqCommandDispatchTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
        TqRegisterBuiltInCommands();
        m_previousOpener = NTqHelpMacNative::SetHelpOpener([this](int, bool) {
            ++m_nHelps;
            return true;
        });
        m_pDocument = Open();
    }

    void TearDown() override
    {
        NTqHelpMacNative::SetHelpOpener(m_previousOpener);
        odedRegCmds()->removeGroup(kGroup);
        TqUnregisterBuiltInCommands();
        CTqCommandsHistoryImpl::Destroy();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void Add(const OdString& global, const OdString& local, OdInt32 flags,
             std::function<void(OdEdCommandContext*)> body = nullptr)
    {
        OdSmartPtr<CTqTestScriptedCommand> pCommand =
            OdRxObjectImpl<CTqTestScriptedCommand>::createObject();
        pCommand->Init(global, local, flags, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    // A command that only counts its runs.
    void AddCounter(const OdString& local, OdInt32 flags = 0)
    {
        Add(OdString(L"_") + local, local, flags,
            [this, name = local.toQString()](OdEdCommandContext*) { m_runs << name; });
    }

    OdResBufPtr Type(const wchar_t* text, CTqDocument* pDocument)
    {
        return TqSendCommand(true, pDocument, nullptr, 1000, text, 5000);
    }
    OdResBufPtr Type(const wchar_t* text) { return Type(text, m_pDocument); }

    QStringList Lines() const
    {
        return m_hub.Texts();
    }

    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    NTqHelpMacNative::HelpOpener m_previousOpener;
    int m_nHelps = 0;
    CTqDocumentImpl* m_pDocument = nullptr;
    QStringList m_runs;
};

TEST_F(TqCommandDispatchTest, TypedTextRunsACommandByAnyOfItsNames)
{
    AddCounter(L"RUNME");
    struct Row
    {
        const wchar_t* typed;
        int runs;
    };
    const Row rows[] = {
        {L"RUNME\n", 1},   {L"runme\n", 1},     {L"_RUNME\n", 1}, {L"._RUNME\n", 1},
        {L"_.RUNME\n", 1}, {L"RUNME ", 1},      {L"RUNME", 1},    {L"'RUNME\n", 1},
        {L"RUNME RUNME\n", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        m_runs.clear();
        const OdResBufPtr pResult = Type(row.typed);
        EXPECT_EQ(m_runs.size(), row.runs);
        ASSERT_FALSE(pResult.isNull());
        EXPECT_EQ(pResult->restype(), TqResult::kNone);
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
    EXPECT_EQ(m_pContext->GetStackDepth(), 0u);
}

namespace {

// What the extension interface heard, in order, through the receiver the
// test registers with the kernel.
std::vector<std::pair<int, QString>> s_notifications;

void recordNotification(int code, const CTqString& text)
{
    s_notifications.emplace_back(code, text.toQString());
}

} // namespace

// Each command a document runs is announced to the extension interface as
// it starts (its global name) and as it ends (its result code), through the
// receiver registered with the kernel; nothing is heard without one.
TEST_F(TqCommandDispatchTest, TheExtensionInterfaceHearsEachCommandStartAndEnd)
{
    AddCounter(L"RUNME");
    const TqExtensionNotifyReceiver before = GetTqExtensionNotifyReceiver();
    s_notifications.clear();
    SetTqExtensionNotifyReceiver(&recordNotification);
    Type(L"RUNME\n");
    SetTqExtensionNotifyReceiver(nullptr);
    Type(L"RUNME\n");
    SetTqExtensionNotifyReceiver(before);

    const std::vector<std::pair<int, QString>> expected = {
        {10, QStringLiteral("_RUNME")}, {11, QString::number(TqResult::kNone)}};
    EXPECT_EQ(s_notifications, expected);
    EXPECT_EQ(m_runs, QStringList({"RUNME", "RUNME"}));
}

TEST_F(TqCommandDispatchTest, AnEmptyLineRepeatsTheLastCommandElseOpensTheHelp)
{
    AddCounter(L"RUNME");
    Type(L"\n");
    EXPECT_EQ(m_nHelps, 1);
    EXPECT_TRUE(m_runs.isEmpty());

    Type(L"RUNME\n");
    Type(L"\n");
    Type(L" ");
    EXPECT_EQ(m_runs, QStringList({"RUNME", "RUNME", "RUNME"}));
    EXPECT_EQ(m_nHelps, 1);
}

TEST_F(TqCommandDispatchTest, ControlInputGivesItsCodeAndRunsNothing)
{
    AddCounter(L"RUNME");
    struct Row
    {
        const wchar_t* typed;
        int code;
    };
    const Row rows[] = {{L"^C\n", TqResult::kCancel},
                        {L"^c", TqResult::kCancel},
                        {L"\\\n", TqResult::kNone}};
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        EXPECT_EQ(Type(row.typed)->restype(), row.code);
    }
    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_EQ(m_nHelps, 0);
}

TEST_F(TqCommandDispatchTest, BeforeItsDrawingADocumentRunsOnlyTheDocumentStart)
{
    // A counting stand-in for the program's own document start.
    TqUnregisterBuiltInCommands();
    AddCounter(L"RUNME");
    AddCounter(L"DOCINIT");
    CTqDocumentImpl* pBare = m_pManager->CreateDocument();

    const OdResBufPtr pAnswer = Type(L"RUNME\n", pBare);
    EXPECT_TRUE(m_runs.isEmpty());
    ASSERT_EQ(pAnswer->restype(), OdResBuf::kRtString);
    EXPECT_EQ(pAnswer->getString(), OdString(L"RUNME\n"));

    Type(L"_DOCINIT\n", pBare);
    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_EQ(Type(L"._DOCINIT\n", pBare)->restype(), TqResult::kNone);
    EXPECT_EQ(m_runs, QStringList({"DOCINIT"}));
}

TEST_F(TqCommandDispatchTest, AQuotedCommandInsideAnotherRunsOnlyWhenItMayRunTransparently)
{
    AddCounter(L"TRANSP", 0x1);
    AddCounter(L"OPAQUE");
    QList<unsigned> depths;
    Add(L"_OUTER", L"OUTER", 0, [&](OdEdCommandContext*) {
        m_runs << QStringLiteral("OUTER");
        Type(L"'_TRANSP\n");
        depths << m_pDocument->GetCommandStackDepth();
        const OdResBufPtr pRefused = Type(L"'_OPAQUE\n");
        EXPECT_EQ(pRefused->restype(), TqResult::kNone);
    });

    Type(L"OUTER\n");
    EXPECT_EQ(m_runs, QStringList({"OUTER", "TRANSP"}));
    EXPECT_EQ(depths, QList<unsigned>({1u}));
    const QStringList lines = Lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Resuming OUTER command.")))
        << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(
        QStringLiteral("\u201CCommand cannot be activated while another command is active\u201D")))
        << lines.join('|').toStdString();
}

// A transparent command leaves the interrupted prompt as it found it.
TEST_F(TqCommandDispatchTest, ATransparentCommandRestoresTheInterruptedPrompt)
{
    Add(L"_TRANSP", L"TRANSP", 0x1, [&](OdEdCommandContext*) {
        TqSetRequestState(m_pDocument, {1, {CTqString(L"_All")}, {CTqString(L"All")},
                                        CTqString(L"Zoom factor:")});
    });
    Add(L"_OUTER", L"OUTER", 0, [&](OdEdCommandContext*) {
        TqSetRequestState(m_pDocument, {4, {CTqString(L"_Undo")}, {CTqString(L"Undo")},
                                        CTqString(L"Next point:")});
        Type(L"'TRANSP\n");
        const TqRequestState after = TqRequestStateOf(m_pDocument);
        EXPECT_EQ(after.prompt, CTqString(L"Next point:"));
        EXPECT_EQ(after.initget, 4);
        EXPECT_EQ(after.keywords, std::vector<CTqString>({CTqString(L"_Undo")}));
        EXPECT_EQ(after.localKeywords, std::vector<CTqString>({CTqString(L"Undo")}));
    });
    Type(L"OUTER\n");
    EXPECT_EQ(Lines(), QStringList({"Resuming OUTER command."}));
}

// A command that cannot run while a reference is edited in place is
// refused, and the rest of the input that held it goes with it.
TEST_F(TqCommandDispatchTest, ReferenceEditingRefusesItsCommandsAndTheRestOfTheInput)
{
    AddCounter(L"NOREF", 0x20000000);
    AddCounter(L"RUNME");
    const CTqDocument* pBase = m_pDocument;
    auto* pDb = static_cast<CTqDatabase*>(pBase->baseDatabase());
    auto* pRefEdit =
        dynamic_cast<CTqRefEditHistory*>(pDb->GetDatabaseHistory()->Get(CTqString(L"REFEDIT")));
    ASSERT_NE(pRefEdit, nullptr);

    Type(L"NOREF\n");
    EXPECT_EQ(m_runs, QStringList({"NOREF"}));
    pRefEdit->SetREFEDITNAME(L"WINDOW");
    m_runs.clear();
    Type(L"NOREF\nRUNME\n");
    EXPECT_TRUE(m_runs.isEmpty());
    EXPECT_EQ(Lines(), QStringList({"NOREF command not allowed during reference editing.\n"}));
    Type(L"RUNME\n");
    EXPECT_EQ(m_runs, QStringList({"RUNME"}));
}

// The drawing's command-state variables read the document's commands.
TEST_F(TqCommandDispatchTest, CommandStateVariablesFollowTheRunningCommands)
{
    const CTqDocument* pBase = m_pDocument;
    OdDbDatabase* pDb = pBase->baseDatabase();
    const auto read = [pDb](const OdChar* name) { return pDb->getSysVar(name); };
    QStringList seen;
    Add(L"_TRANSP", L"TRANSP", 0x1, [&](OdEdCommandContext*) {
        seen << read(L"CMDNAMES")->getString().toQString()
             << QString::number(read(L"CMDACTIVE")->getInt16());
    });
    Add(L"_OUTER", L"OUTER", 0, [&](OdEdCommandContext*) {
        seen << read(L"CMDNAMES")->getString().toQString()
             << QString::number(read(L"CMDACTIVE")->getInt16());
        Type(L"'TRANSP\n");
    });
    EXPECT_EQ(read(L"CMDNAMES")->getString(), OdString());
    EXPECT_EQ(read(L"CMDACTIVE")->getInt16(), 0);
    Type(L"OUTER\n");
    EXPECT_EQ(seen, QStringList({"OUTER", "1", "OUTER'TRANSP", "3"}));
    EXPECT_EQ(read(L"PREVCMD")->getString(), OdString(L"OUTER"));
    EXPECT_EQ(read(L"CMDNAMES")->getString(), OdString());
}

TEST_F(TqCommandDispatchTest, TheOpenBlockEditorRefusesItsCommands)
{
    struct BlockEditorIn : CTqCustBlockUtils
    {
        const CTqDocument* pOpenIn = nullptr;
        bool IsBlockEditorActive(const CTqDocument* pDocument) const override
        {
            return pDocument == pOpenIn;
        }
    } blockEditor;
    CTqCustBlockUtils::Set(&blockEditor);
    AddCounter(L"NOBEDIT", 0x2000000);
    CTqDocumentImpl* pOther = Open(false);
    blockEditor.pOpenIn = pOther;

    Type(L"NOBEDIT\n");
    Type(L"NOBEDIT\n", pOther);
    EXPECT_EQ(m_runs, QStringList({"NOBEDIT"}));
    EXPECT_EQ(Lines(), QStringList({"NOBEDIT command not allowed during block editing.\n"}));
    CTqCustBlockUtils::Set(nullptr);
}

TEST_F(TqCommandDispatchTest, AnUnknownNameIsReportedWithTheHelpKey)
{
    const OdResBufPtr pResult = Type(L"NOSUCH\n");
    EXPECT_EQ(pResult->restype(), TqResult::kNone);
    EXPECT_EQ(Lines(), QStringList({"Unrecognized command NOSUCH. Press F1 for help."}));
    // The name is recorded as a command of its own and closed again.
    EXPECT_EQ(CTqCommandsHistoryImpl::GetCurrentCommand(), nullptr);
    EXPECT_FALSE(CTqCommandsHistoryImpl::GetHistoryImpl().empty());
}

TEST_F(TqCommandDispatchTest, WhatACommandThrowsStaysInsideTheCommand)
{
    struct Row
    {
        const wchar_t* typed;
        std::function<void()> fail;
        int code;
    };
    const Row rows[] = {
        {L"CANCELS\n", [] { throw OdEdCancel(); }, TqResult::kCancel},
        {L"FAILS\n", [] { throw OdError(eInvalidInput); }, TqResult::kError},
        {L"BREAKS\n", [] { throw std::runtime_error("broken"); }, TqResult::kError},
    };
    for (const Row& row : rows) {
        const QString name = QString::fromWCharArray(row.typed).trimmed();
        Add(OdString(QStringLiteral("_") + name), OdString(name), 0,
            [fail = row.fail](OdEdCommandContext*) { fail(); });
    }
    AddCounter(L"RUNME");
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        m_pDocument->EnableMultipleMode(true);
        OdResBufPtr pResult;
        EXPECT_NO_THROW(pResult = Type(row.typed));
        EXPECT_EQ(pResult->restype(), row.code);
        EXPECT_FALSE(m_pDocument->IsMultipleActive());
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
        EXPECT_EQ(CTqCommandsHistoryImpl::GetCurrentCommand(), nullptr);
    }
    Type(L"RUNME\n");
    EXPECT_EQ(m_runs, QStringList({"RUNME"}));
}

// A kit error that ends a command goes to the usage data with the command's
// global name; a cancel or another failure does not.
TEST_F(TqCommandDispatchTest, AKitErrorEndingACommandIsRecordedForTheUsageData)
{
    CTqRecordingCIP collector;
    const TqScopedCIP scoped(&collector);
    struct Release
    {
        ~Release() { CTqCIPExceptionRecorder::Release(); }
    } release;
    Add(L"_FAILS", L"FAILS", 0, [](OdEdCommandContext*) { throw OdError(eInvalidInput); });
    Add(L"_CANCELS", L"CANCELS", 0, [](OdEdCommandContext*) { throw OdEdCancel(); });
    Add(L"_BREAKS", L"BREAKS", 0,
        [](OdEdCommandContext*) { throw std::runtime_error("broken"); });

    Type(L"CANCELS\n");
    Type(L"BREAKS\n");
    EXPECT_TRUE(collector.m_log.isEmpty());
    Type(L"FAILS\n");
    EXPECT_EQ(collector.m_log,
              (QStringList{"Exception|Name|1|_FAILS",
                           "Exception|Description|2|"
                               + OdError(eInvalidInput).description().toQString(),
                           "submit"}));
}

TEST_F(TqCommandDispatchTest, TheTwelfthStackedCommandIsRefused)
{
    int runs = 0;
    OdResBufPtr pInnermost;
    Add(L"_DEEP", L"DEEP", 0, [&](OdEdCommandContext*) {
        ++runs;
        OdResBufPtr pResult = Type(L"DEEP\n");
        if (pInnermost.isNull())
            pInnermost = pResult;
    });
    Type(L"DEEP\n");
    EXPECT_EQ(runs, 11);
    ASSERT_FALSE(pInnermost.isNull());
    EXPECT_EQ(pInnermost->restype(), TqResult::kError);
    EXPECT_EQ(Lines(),
              QStringList({"Exceeded maximum command stack depth 'DEEP' was not executed."}));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}

TEST_F(TqCommandDispatchTest, EachDocumentKeepsItsOwnCommandHistory)
{
    AddCounter(L"SKETCHA");
    AddCounter(L"SKETCHB");
    CTqDocumentImpl* pOther = Open();
    Type(L"SKETCHA\n", m_pDocument);
    Type(L"SKETCHB\n", pOther);
    Type(L"_SKETCHA\n", pOther);
    EXPECT_EQ(m_pDocument->GetCommandNames().GetValues(),
              std::vector<CTqString>({CTqString(L"SKETCHA")}));
    EXPECT_EQ(pOther->GetCommandNames().GetValues(),
              std::vector<CTqString>({CTqString(L"SKETCHB"), CTqString(L"SKETCHA")}));
    EXPECT_EQ(m_pDocument->GetLastCommandName(false), CTqString(L"SKETCHA"));
    EXPECT_EQ(pOther->GetLastCommandName(false), CTqString(L"SKETCHA"));
}

// Multiple mode queues each command again behind the input being read;
// the rest of the input is not lost.
TEST_F(TqCommandDispatchTest, RepeatingKeepsTheRestOfTheInput)
{
    AddCounter(L"OTHER");
    int reps = 0;
    Add(L"_REP", L"REP", 0, [&](OdEdCommandContext*) {
        m_runs << QStringLiteral("REP");
        if (++reps == 3)
            m_pDocument->EnableMultipleMode(false);
    });
    m_pDocument->EnableMultipleMode(true);
    Type(L"REP\nOTHER\n");
    EXPECT_EQ(m_runs, QStringList({"REP", "OTHER", "REP", "OTHER", "REP", "OTHER"}));
    EXPECT_FALSE(m_pDocument->IsMultipleActive());
}

TEST_F(TqCommandDispatchTest, TheRepeatCommandSwitchesMultipleModeOn)
{
    Add(L"_REPEAT", L"REPEAT", 0);
    Type(L"REPEAT\n");
    EXPECT_TRUE(m_pDocument->IsMultipleActive());
    // A cancel at the quiescent prompt ends it.
    TqSendCommand(true, m_pDocument, nullptr, -5002, 5000);
    EXPECT_FALSE(m_pDocument->IsMultipleActive());
}

TEST_F(TqCommandDispatchTest, TheSettingsOfASendReachTheParser)
{
    using Data = CTqSystemServices::CTqExpressionParserData;
    using Getter = bool (CTqExpressionParser::*)() const;
    const struct
    {
        Data::Byte byte;
        Getter get;
    } rows[] = {
        {Data::kSuppressSystemOutput, &CTqExpressionParser::IsSystemOutputSuppressed},
        {Data::kSuppressCommandOutput, &CTqExpressionParser::IsCommandOutputSuppressed},
        {Data::kSuppressCommandNames, &CTqExpressionParser::IsCommandNamesSuppressed},
        {Data::kIgnoreWhiteSpace, &CTqExpressionParser::IsWhiteSpaceIgnored},
        {Data::kIgnoreLISP, &CTqExpressionParser::IsLISPIgnored},
        {Data::kIgnoreDoubleQuotes, &CTqExpressionParser::IsDoubleQuotesIgnored},
        {Data::kHiddenCommandAllowed, &CTqExpressionParser::IsHiddenCommandAllowed},
        {Data::kProhibitSelectionSetModifications,
         &CTqExpressionParser::IsSelectionSetModificationProhibited},
        {Data::kDisableHistory, &CTqExpressionParser::IsHistoryDisabled},
        {Data::kUCS, &CTqExpressionParser::IsUCS},
        {Data::kLispResultWanted, &CTqExpressionParser::IsLispResultWanted},
        {Data::kContinuousCommand, &CTqExpressionParser::IsContinuousCommand},
    };
    Getter asked = nullptr;
    QList<bool> seen;
    Add(L"_PEEK", L"PEEK", 0, [&](OdEdCommandContext*) {
        CTqExpressionParser* pParser = CTqExpressionParser::GetStaticExpressionParser();
        ASSERT_NE(pParser, nullptr);
        seen << (pParser->*asked)();
        EXPECT_TRUE(pParser->IsMacroSymbolsIgnored());     // raw input
    });
    for (const auto& row : rows) {
        asked = row.get;
        seen.clear();
        TqSendCommand(true, m_pDocument, nullptr, 1000, L"PEEK\n", 5000);
        Data data;
        data.Set(row.byte);
        TqSendCommand(true, m_pDocument, &data, 5005, L"PEEK", 5000);
        EXPECT_EQ(seen, QList<bool>({false, true})) << int(row.byte);
    }
}

TEST_F(TqCommandDispatchTest, ANestedSendRunsOnTheSameStackAndLeavesItAsItWas)
{
    AddCounter(L"INNER");
    QList<std::size_t> depths;
    Add(L"_OUTER", L"OUTER", 0, [&](OdEdCommandContext*) {
        depths << m_pContext->GetStackDepth();
        Type(L"INNER\n");
        depths << m_pContext->GetStackDepth();
    });
    Type(L"OUTER\n");
    EXPECT_EQ(depths, QList<std::size_t>({1, 1}));
    EXPECT_EQ(m_runs, QStringList({"INNER"}));
    EXPECT_EQ(m_pContext->GetStackDepth(), 0u);
    EXPECT_EQ(m_pContext->GetTqExpressionParser(), nullptr);
}

// A script runs after the command that loaded it; when one of its commands
// switches drawings, the lines not yet read go on in the new drawing.
TEST_F(TqCommandDispatchTest, AScriptFollowsTheDrawingItSwitchedTo)
{
    CTqDocumentImpl* pOther = Open(false);
    QList<CTqDocument*> where;
    Add(L"_WHERE", L"WHERE", 0, [&](OdEdCommandContext*) {
        where << CTqExpressionParser::GetStaticExpressionParser()->GetTqDocument();
    });
    Add(L"_SWITCH", L"SWITCH", 0,
        [&](OdEdCommandContext*) {
            m_pManager->SetActiveDocument(static_cast<CTqDocument*>(pOther));
        });
    Add(L"_PARKSCRIPT", L"PARKSCRIPT", 0, [&](OdEdCommandContext*) {
        OdResBufPtr pScript = OdResBuf::newRb(1000);
        pScript->setString(L"WHERE\nSWITCH\nWHERE\nWHERE\n");
        m_pDocument->SetExpressionToExecute(pScript);
    });

    Type(L"PARKSCRIPT\n");
    EXPECT_EQ(where, QList<CTqDocument*>({m_pDocument, pOther, pOther}));
    EXPECT_TRUE(m_pDocument->GetExpressionToExecute().isNull());
    EXPECT_FALSE(m_pDocument->IsScriptActive());
}

// A script's output is gathered while it runs (the window postpones it when
// the loading command starts) and shown once its last line has run.
TEST_F(TqCommandDispatchTest, AScriptsGatheredOutputIsShownOnceTheScriptHasRun)
{
    TqScopedMainWindow mainWindow;
    AddCounter(L"STEP");
    Add(L"_PARKSCRIPT", L"PARKSCRIPT", 0, [&](OdEdCommandContext*) {
        OdResBufPtr pScript = OdResBuf::newRb(1000);
        pScript->setString(L"STEP\nSTEP\n");
        m_pDocument->SetExpressionToExecute(pScript);
    });

    // With no command window there is nothing to switch.
    Type(L"PARKSCRIPT\n");
    EXPECT_EQ(m_runs, QStringList({"STEP", "STEP"}));

    PostponeLoggingCommandWindow commandWindow(&m_runs);
    const CTqScopedCommandWindow registration(&commandWindow);
    m_runs.clear();
    commandWindow.EnablePostponedOutput(true);
    Type(L"PARKSCRIPT\n");
    EXPECT_EQ(m_runs, QStringList({"postpone", "STEP", "STEP", "show"}));
    EXPECT_FALSE(commandWindow.m_line.IsPostponed());

    // A command that loads no script leaves the window's setting alone.
    m_runs.clear();
    commandWindow.EnablePostponedOutput(true);
    Type(L"STEP\n");
    EXPECT_EQ(m_runs, QStringList({"postpone", "STEP"}));
    EXPECT_TRUE(commandWindow.m_line.IsPostponed());
}

// While a command builds a selection, another command run inside it (sent
// by it, or typed transparently at its prompt) may erase members; the set
// the running command works on has dropped them when that token is done.
TEST_F(TqCommandDispatchTest, ACommandsSelectionLosesWhatANestedCommandErased)
{
    const CTqDocument* pBase = m_pDocument;
    OdDbDatabase* pDb = pBase->baseDatabase();
    const auto addLine = [pDb] {
        const OdDbBlockTableRecordPtr pSpace = OdDbBlockTableRecord::cast(
            pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        return pSpace->appendOdDbEntity(OdDbLine::createObject().get());
    };
    OdDbObjectId doomed;
    Add(L"_ERASEIT", L"ERASEIT", 0x1, [&](OdEdCommandContext*) {
        doomed.openObject(OdDb::kForWrite)->erase();
    });
    const wchar_t* nestedCommands[] = {L"ERASEIT\n", L"'ERASEIT\n"};
    for (const wchar_t* nested : nestedCommands) {
        SCOPED_TRACE(QString::fromWCharArray(nested).toStdString());
        const OdDbObjectId kept = addLine();
        doomed = addLine();
        std::vector<OdDbObjectId> afterNested;
        Add(L"_BUILD", L"BUILD", 0, [&](OdEdCommandContext*) {
            CTqSelectionSetImplPrivate* pSet = TqCurrentSelectionSet(m_pDocument);
            ASSERT_NE(pSet, nullptr);
            pSet->Append(kept, true);
            pSet->Append(doomed, true);
            Type(nested);
            afterNested = pSet->GetIdArray();
        });
        Type(L"BUILD\n");
        EXPECT_TRUE(doomed.isErased());
        EXPECT_EQ(afterNested, std::vector<OdDbObjectId>({kept}));
        odedRegCmds()->removeCmd(kGroup, L"_BUILD");
        m_pDocument->GetTqMainSelectionSet()->Clear();
    }
}

// A continuous command runs with the normal execution mode and leaves the
// context's mode as it found it.
TEST_F(TqCommandDispatchTest, AContinuousCommandRunsInTheNormalMode)
{
    QList<int> modes;
    Add(L"_MODE", L"MODE", 0,
        [&](OdEdCommandContext*) { modes << m_pContext->GetExecutionMode(); });
    CTqSystemServices::CTqExpressionParserData data;
    data.Set(CTqSystemServices::CTqExpressionParserData::kContinuousCommand);
    m_pContext->SetExecutionMode(CTqExecutionContext::kLISP);
    TqSendCommand(true, m_pDocument, &data, 5005, L"MODE", 5000);
    EXPECT_EQ(m_pContext->GetExecutionMode(), CTqExecutionContext::kLISP);
    // The command body itself runs in the command mode.
    EXPECT_EQ(modes, QList<int>({CTqExecutionContext::kCommand}));
}

TEST_F(TqCommandDispatchTest, WithoutADocumentOnlyCommandsForNoDocumentRun)
{
    AddCounter(L"ANYWHERE", 0x40000000);
    AddCounter(L"DRAWING");
    EXPECT_EQ(Type(L"ANYWHERE\n", nullptr)->restype(), TqResult::kNone);
    EXPECT_EQ(Type(L"DRAWING\n", nullptr)->restype(), TqResult::kNone);
    EXPECT_EQ(m_runs, QStringList({"ANYWHERE"}));
}

TEST_F(TqCommandDispatchTest, LISPWithoutEngineDoesNothingAndWithoutDocumentIsRefused)
{
    OdStaticRxObject<CTqTestLispListener> listener;
    odedEditor()->addReactor(&listener);
    // Whether or not an engine evaluates it, an expression whose value
    // nobody waits for ends the token as a command does, and the listeners
    // hear its start and its end.
    EXPECT_EQ(Type(L"(+ 1 2)\n")->restype(), TqResult::kNone);
    EXPECT_EQ(listener.m_log, QStringList({"will:(+ 1 2)", "ended"}));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);

    listener.m_log.clear();
    EXPECT_EQ(Type(L"(+ 1 2)\n", nullptr)->restype(), TqResult::kError);
    EXPECT_TRUE(listener.m_log.isEmpty());
    odedEditor()->removeReactor(&listener);
}

TEST(TqCommandChain, BuildsItemsFromTypedPairs)
{
    const OdGePoint3d point(1, 2, 3);
    const OdResBufPtr pChain = chainOf(1000, L"raw", 5005, L"token", 5001, 2.5, 5003, 70000,
                                       5003, -1, 5010, 70000, 5009, &point, -5002, -5001, 5000,
                                       5005, L"after the end");
    std::vector<int> types;
    for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
        types.push_back(p->restype());
    EXPECT_EQ(types, std::vector<int>({1000, 5005, 5001, 5003, 5003, 5010, 5009, -5002, -5001}));
    OdResBufPtr p = pChain;
    EXPECT_EQ(p->getString(), OdString(L"raw"));
    p = p->next()->next();
    EXPECT_EQ(p->getDouble(), 2.5);
    p = p->next();
    EXPECT_EQ(p->getInt16(), static_cast<OdInt16>(70000 & 0xFFFF));
    EXPECT_EQ(p->next()->getInt16(), -1);
    EXPECT_EQ(p->next()->next()->getInt32(), 70000);
    EXPECT_EQ(p->next()->next()->next()->getPoint3d(), point);

    EXPECT_TRUE(chainOf(5000).isNull());
    EXPECT_TRUE(chainOf(0).isNull());
    EXPECT_EQ(chainOf(-5002, -5002, 0)->next()->restype(), -5002);
}

// An unknown type ends the list: its value cannot be skipped, so nothing
// of it is sent.
TEST(TqCommandChain, AnUnknownTypeSendsNothing)
{
    EXPECT_TRUE(chainOf(5005, L"LINE", 5004, 1.5, 5005, L"more", 5000).isNull());
    EXPECT_EQ(TqSendCommand(true, nullptr, nullptr, 5004, 1.5, 5000)->restype(), TqResult::kNone);
}

// What the user typed is on the command line already: the parser takes it
// off the editable part and does not echo the command name again. Text that
// was not typed there (a macro, a script) is echoed.
TEST_F(TqCommandDispatchTest, ATypedCommandNameIsEchoedOnce)
{
    TqScopedMainWindow mainWindow;
    LineCommandWindow commandWindow;
    commandWindow.m_pShown = m_pDocument;
    CTqScopedCommandWindow registration(&commandWindow);
    AddCounter(L"RUNME");

    struct Row
    {
        const char* why;
        const wchar_t* onTheLine;
        int echoes;
    };
    const Row rows[] = {
        {"typed on the command line", L"RUNME", 0},
        {"sent without typing", L"", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqCommandWindowContext* pLine = commandWindow.GetContext(m_pDocument);
        *pLine = CTqCommandWindowContext();
        pLine->GetLineData()[CTqCommandWindowContext::kInput] = CTqString(row.onTheLine);
        m_hub.m_exactOutput.clear();
        commandWindow.m_redraws.clear();

        Type(L"RUNME\n");

        EXPECT_EQ(pLine->GetLineData()[CTqCommandWindowContext::kInput], CTqString());
        EXPECT_EQ(pLine->GetLineData()[CTqCommandWindowContext::kFlushed], CTqString(row.onTheLine));
        int echoes = 0;
        for (const auto& [text, pDocument] : m_hub.m_exactOutput) {
            echoes += text == QLatin1String("RUNME") ? 1 : 0;
            EXPECT_EQ(pDocument, m_pDocument);
        }
        EXPECT_EQ(echoes, row.echoes);
        // The prompt after the command is written, then the line redrawn
        // quietly: what it puts back is not typed input.
        ASSERT_FALSE(commandWindow.m_redraws.isEmpty());
        EXPECT_TRUE(commandWindow.m_redraws.back());
    }
}

TEST_F(TqCommandDispatchTest, FlushingMovesTheTypedTextOfThatDocumentOnly)
{
    CTqDocumentImpl* pOther = Open();
    // No command window: nothing to move, and nothing breaks.
    EXPECT_EQ(CTqCommandParser::FlushInputToken(m_pDocument), CTqString());

    TqScopedMainWindow mainWindow;
    LineCommandWindow commandWindow;
    CTqScopedCommandWindow registration(&commandWindow);
    CTqString* pLine = commandWindow.GetContext(m_pDocument)->GetLineData();
    pLine[CTqCommandWindowContext::kPrefix] = CTqString(L"Command: ");
    pLine[CTqCommandWindowContext::kFlushed] = CTqString(L"LINE ");
    pLine[CTqCommandWindowContext::kInput] = CTqString(L"0,0");
    CTqString* pOtherLine = commandWindow.GetContext(pOther)->GetLineData();
    pOtherLine[CTqCommandWindowContext::kInput] = CTqString(L"CIRCLE");

    EXPECT_EQ(CTqCommandParser::FlushInputToken(m_pDocument), CTqString());
    EXPECT_EQ(pLine[CTqCommandWindowContext::kFlushed], CTqString(L"LINE 0,0"));
    EXPECT_EQ(pLine[CTqCommandWindowContext::kInput], CTqString());
    EXPECT_EQ(pLine[CTqCommandWindowContext::kPrefix], CTqString(L"Command: "));
    EXPECT_EQ(pOtherLine[CTqCommandWindowContext::kInput], CTqString(L"CIRCLE"));
    EXPECT_EQ(pOtherLine[CTqCommandWindowContext::kFlushed], CTqString());
    EXPECT_TRUE(commandWindow.HasLiteralInput(m_pDocument));
}
