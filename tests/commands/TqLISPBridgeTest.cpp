#include "TqLISPBridgeFixture.h"

#include <commands/TqLISPCommand.h>
#include <commands/TqLISPKernelImpl.h>
#include <commands/TqSendCommand.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqCommand.h>
#include <kernel/TqHelpMacNative.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

namespace {

constexpr const OdChar* kBuiltIns = L"TQ_BRIDGE_TEST_COMMANDS";

// A command of the program that counts its runs. Its group must not look
// like a LISP group.
class CTqCountedCommand : public CTqCommand
{
public:
    const OdString groupName() const override { return kBuiltIns; }
    const OdString globalName() const override { return L"COUNTED"; }
    void execute(OdEdCommandContext*) override { ++m_nRuns; }

    int m_nRuns = 0;
};

std::vector<OdEdCommandPtr> commandsNamed(const OdString& group, const OdString& name)
{
    std::vector<OdEdCommandPtr> found;
    for (const OdEdCommandPtr& pCommand : odedRegCmds()->groupCommands(group))
        if (pCommand->globalName().iCompare(name) == 0)
            found.push_back(pCommand);
    return found;
}

} // namespace

TEST_F(TqLISPBridgeFixture, TheDocumentsEngineStartsOnceWithTheBridgeAndGoesBackWithIt)
{
    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();
    CTqRecordingLISP* pEngine = EngineOf(m_pDocument);
    ASSERT_NE(pEngine, nullptr);
    EXPECT_EQ(pEngine->m_pKernel, pBridge);
    EXPECT_EQ(pBridge->GetTqAPI(), m_pDocument->GetTqAPI());
    EXPECT_EQ(pEngine->m_calls, QStringList({"initialize"}));

    pBridge->RunStartup();
    EXPECT_EQ(pEngine->m_calls.last(), "startup");

    // A bridge of its own: shut down when uninitialised, released when it goes.
    CTqRecordingLISP* pOwn = nullptr;
    {
        CTqLISPKernelImpl bridge(m_pDocument);
        bridge.InitializeLISP(m_pDocument->GetTqAPI());
        pOwn = static_cast<CTqRecordingLISP*>(bridge.GetTqLisp());
        ASSERT_NE(pOwn, nullptr);
        bridge.UninitializeLISP();
        EXPECT_TRUE(m_module.m_released.empty());
    }
    EXPECT_EQ(pOwn->m_calls, QStringList({"initialize", "shutdown"}));
    EXPECT_EQ(m_module.m_released, std::vector<CTqLISP*>({pOwn}));
}

TEST_F(TqLISPBridgeFixture, WithoutAnEngineEvaluationLeavesTheResultAlone)
{
    m_hub.m_pLISPModule = nullptr;
    CTqLISPKernelImpl bridge(m_pDocument);
    bridge.InitializeLISP(m_pDocument->GetTqAPI());
    EXPECT_TRUE(bridge.IsInitialized());
    EXPECT_EQ(bridge.GetTqLisp(), nullptr);
    OdResBufPtr pResult = OdResBuf::newRb(5005);
    const OdResBuf* pBefore = pResult.get();
    bridge.ExecuteLISP(L"(+ 1 2)", pResult, true);
    EXPECT_EQ(pResult.get(), pBefore);
    EXPECT_EQ(bridge.GetZVERRNO(), m_pDocument->GetLISPProcessor()->GetZVERRNO());
}

TEST_F(TqLISPBridgeFixture, RegisteringTwiceInMixedCaseLeavesOneUpperCaseCommandOfTheSecondType)
{
    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();
    const OdString group = CTqCommand::GetLISPGroupName(m_pDocument);
    EXPECT_EQ(pBridge->ZVCO_RegisterCmd(L"hello", 1), 0);
    EXPECT_EQ(pBridge->ZVCO_RegisterCmd(L"HeLLo", 2), 0);
    const std::vector<OdEdCommandPtr> found = commandsNamed(group, L"HELLO");
    ASSERT_EQ(found.size(), 1u);
    const auto* pCommand = dynamic_cast<const CTqLISPCommand*>(found.front().get());
    ASSERT_NE(pCommand, nullptr);
    EXPECT_EQ(pCommand->globalName(), OdString(L"HELLO"));
    EXPECT_EQ(pCommand->localName(), OdString(L"HELLO"));
    EXPECT_EQ(pCommand->GetType(), 2);
    EXPECT_EQ(pCommand->flags(), 0x1000803);
    EXPECT_EQ(pCommand->groupName(), group);

    EXPECT_EQ(pBridge->ZVCO_UnregisterCmd(L"Hello"), 0);
    EXPECT_TRUE(commandsNamed(group, L"HELLO").empty());
    EXPECT_EQ(pBridge->ZVCO_UnregisterCmd(L"HELLO"), -1) << "no longer registered";
    // The LISP group holds only LISP commands: MYLISP is no CTqLISPCommand.
    EXPECT_EQ(pBridge->ZVCO_UnregisterCmd(L"MYLISP"), -1);
}

TEST_F(TqLISPBridgeFixture, NullAndEmptyNamesAreRefused)
{
    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();
    for (const wchar_t* name : {static_cast<const wchar_t*>(nullptr), L""}) {
        SCOPED_TRACE(name ? "empty" : "null");
        EXPECT_EQ(pBridge->ZVCO_RegisterCmd(name, 1), -1);
        EXPECT_EQ(pBridge->ZVCO_UnregisterCmd(name), -1);
        EXPECT_EQ(pBridge->ZVCO_SetCommandState(name, 0), -1);
        EXPECT_EQ(pBridge->ZVCO_SetExtCmdHelp(name, L"file", L"12"), -1);
    }
    EXPECT_TRUE(odedRegCmds()->groupCommands(CTqCommand::GetLISPGroupName(m_pDocument)).size()
                == 1u) << "only the fixture's MYLISP";
}

TEST_F(TqLISPBridgeFixture, CommandStateUndefinesAndDefinesAgainAndOtherStatesChangeNothing)
{
    OdSmartPtr<CTqCountedCommand> pCommand = OdRxObjectImpl<CTqCountedCommand>::createObject();
    odedRegCmds()->addCommand(pCommand);
    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();

    EXPECT_EQ(pBridge->ZVCO_SetCommandState(L"counted", 0), 1);
    EXPECT_TRUE(pCommand->isUndefined());
    Type(L"COUNTED\n");
    EXPECT_EQ(pCommand->m_nRuns, 0) << "an undefined command is not found by its name";

    EXPECT_EQ(pBridge->ZVCO_SetCommandState(L"COUNTED", 2), 1);
    EXPECT_TRUE(pCommand->isUndefined());
    EXPECT_EQ(pBridge->ZVCO_SetCommandState(L"COUNTED", 1), 1);
    EXPECT_FALSE(pCommand->isUndefined());
    Type(L"COUNTED\n");
    EXPECT_EQ(pCommand->m_nRuns, 1);
    EXPECT_EQ(pBridge->ZVCO_SetCommandState(L"COUNTED", 2), 1);
    EXPECT_FALSE(pCommand->isUndefined());

    EXPECT_EQ(pBridge->ZVCO_SetCommandState(L"NOSUCHCOMMAND", 1), -1);
    odedRegCmds()->removeGroup(kBuiltIns);
}

TEST_F(TqLISPBridgeFixture, ErrorNumberIsTheDrawingsOr74WithoutOne)
{
    CTqLISPKernelImpl noDocument(nullptr);
    EXPECT_EQ(noDocument.GetZVERRNO(), 74);
    noDocument.SetZVERRNO(3);
    EXPECT_EQ(noDocument.GetZVERRNO(), 74);

    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();
    pBridge->SetZVERRNO(7);
    EXPECT_EQ(pBridge->GetZVERRNO(), 7);
    EXPECT_EQ(static_cast<CTqDatabase*>(m_pDocument->baseDatabase())->getERRNO(), 7);
}

// A LISP command runs by evaluating its call through the parser that runs
// it; the evaluation's end is the command's end.
TEST_F(TqLISPBridgeFixture, ALISPCommandEvaluatesItsCallAndEndsAsTheEvaluationEnds)
{
    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();
    CTqRecordingLISP* pEngine = EngineOf(m_pDocument);
    ASSERT_EQ(pBridge->ZVCO_RegisterCmd(L"hello", 1), 0);

    struct Row
    {
        const char* why;
        CTqRecordingLISP::Evaluation evaluation;
        int expected;
    };
    const Row rows[] = {
        {"a clean run", nullptr, 5000},
        {"a cancel inside the program cancels the command",
         [](const CTqString&, OdResBufPtr& pResult, bool) {
             pResult = OdResBuf::newRb(-5002);
             return -20;
         },
         -5002},
        {"an engine reporting a cancel by its code alone",
         [](const CTqString&, OdResBufPtr&, bool) { return -20; }, -5002},
        {"an error inside the program fails the command",
         [](const CTqString&, OdResBufPtr& pResult, bool) {
             pResult = OdResBuf::newRb(-5001);
             return -1;
         },
         -5001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pEngine->m_calls.clear();
        pEngine->m_evaluation = row.evaluation;
        // A send that wants LISP values still runs the command's call for
        // nobody's answer.
        CTqSystemServices::CTqExpressionParserData data;
        data.Set(CTqSystemServices::CTqExpressionParserData::kLispResultWanted);
        const OdResBufPtr pResult =
            TqSendCommand(true, m_pDocument, &data, 1000, L"hello\n", 5000);
        EXPECT_EQ(pResult->restype(), row.expected);
        EXPECT_EQ(pEngine->m_calls, QStringList({"evaluate:(C:HELLO)"}));
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
    // The command line stays usable after the failures.
    pEngine->m_evaluation = nullptr;
    EXPECT_EQ(Type(L"hello\n")->restype(), 5000);
}

TEST_F(TqLISPBridgeFixture, ALISPCommandOfAnotherDocumentIsUnrecognized)
{
    CTqDocumentImpl* pOther = Open(false);
    ASSERT_EQ(pOther->GetLISPProcessor()->ZVCO_RegisterCmd(L"theirs", 1), 0);
    m_hub.m_output.clear();
    EXPECT_EQ(Type(L"THEIRS\n")->restype(), 5000);
    EXPECT_TRUE(Lines().contains("Unrecognized command THEIRS. Press F1 for help."))
        << Lines().join('|').toStdString();
    EXPECT_TRUE(EngineOf(m_pDocument)->m_calls.filter("evaluate").isEmpty());
    EXPECT_TRUE(EngineOf(pOther)->m_calls.filter("evaluate").isEmpty());

    Type(L"THEIRS\n", pOther);
    EXPECT_EQ(EngineOf(pOther)->m_calls.filter("evaluate"), QStringList({"evaluate:(C:THEIRS)"}));
}

TEST_F(TqLISPBridgeFixture, HelpIsAttachedToALISPCommandAndOpensItsTopic)
{
    CTqLISPKernelImpl* pBridge = m_pDocument->GetLISPProcessor();
    ASSERT_EQ(pBridge->ZVCO_RegisterCmd(L"HELLO", 1), 0);
    // Advisory: -1 even when the help was attached.
    EXPECT_EQ(pBridge->ZVCO_SetExtCmdHelp(L"hello", L"guide.chm", L"42"), -1);
    CTqLISPCommand* pCommand = pBridge->FindLISPCommand(L"HELLO");
    ASSERT_NE(pCommand, nullptr);
    EXPECT_EQ(pCommand->GetHelpFile(), CTqString(L"guide.chm"));

    std::vector<int> topics;
    const NTqHelpMacNative::HelpOpener previous =
        NTqHelpMacNative::SetHelpOpener([&](int topic, bool) {
            topics.push_back(topic);
            return true;
        });
    pCommand->Help();
    pCommand->SetHelpInfo(L"guide.chm", L"intro");
    pCommand->Help();
    NTqHelpMacNative::SetHelpOpener(previous);
    EXPECT_EQ(topics, std::vector<int>({42, 0}));
}

// Native libraries asked for by LISP programs: an absolute path is the
// program's own choice, a relative one stays inside the module folder.
TEST(TqLISPModule, LibrariesByRelativeNameStayInsideTheModuleFolder)
{
    CTqRecordingLISPModule module(QStringLiteral("/opt/plandrel/bin"));
    struct Row
    {
        const wchar_t* name;
        const char* opened;    // null: refused
    };
    const Row rows[] = {
        {L"libTQLISP.so", "/opt/plandrel/bin/libTQLISP.so"},
        {L"addons/./x.so", "/opt/plandrel/bin/addons/x.so"},
        {L"addons/../y.so", "/opt/plandrel/bin/y.so"},
        {L"../x.so", nullptr},
        {L"addons/../../x.so", nullptr},
        {L"../bin2/x.so", nullptr},
        {L".", nullptr},
        {L"", nullptr},
        {nullptr, nullptr},
        {L"/usr/lib/elsewhere/../z.so", "/usr/lib/elsewhere/../z.so"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name ? QString::fromWCharArray(row.name).toStdString() : "null");
        module.m_opened.clear();
        void* pHandle = module.LoadLibraryInternal(row.name);
        if (row.opened) {
            EXPECT_NE(pHandle, nullptr);
            EXPECT_EQ(module.m_opened, QStringList({row.opened}));
        } else {
            EXPECT_EQ(pHandle, nullptr);
            EXPECT_TRUE(module.m_opened.isEmpty());
        }
    }
}

TEST_F(TqLISPBridgeFixture, LoadLibGoesThroughTheModuleThatMadeTheEngine)
{
    EXPECT_EQ(m_pDocument->GetLISPProcessor()->LoadLib(L"../outside.so"), nullptr);
    EXPECT_TRUE(m_module.m_opened.isEmpty());
    EXPECT_NE(m_pDocument->GetLISPProcessor()->LoadLib(L"/abs/lib.so"), nullptr);
    EXPECT_EQ(m_module.m_opened, QStringList({"/abs/lib.so"}));
}

// The real engine library, when this build made it, beside the tests.
TEST(TqLISPModuleLibrary, MakesAndTakesBackAnEngine)
{
    CTqLISPModule module(QStringLiteral(TQ_TEST_BIN_DIR));
    if (!module.Load())
        GTEST_SKIP() << "libTQLISP.so is not in " << TQ_TEST_BIN_DIR;
    CTqLISP* pEngine = module.CreateTqLISP();
    ASSERT_NE(pEngine, nullptr);
    module.ReleaseTqLISP(pEngine);
}
