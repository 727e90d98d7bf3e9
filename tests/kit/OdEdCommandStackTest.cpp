#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class TestCommand : public OdEdCommand
{
public:
    TestCommand(OdString group, OdString global, OdString local = OdString())
        : m_group(std::move(group)), m_global(std::move(global)), m_local(std::move(local))
    {
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override
    {
        return m_local.isEmpty() ? m_global : m_local;
    }
    void execute(OdEdCommandContext*) override
    {
        if (m_body)
            m_body();
    }

    std::function<void()> m_body;

private:
    OdString m_group;
    OdString m_global;
    OdString m_local;
};

OdSmartPtr<TestCommand> command(const OdString& group, const OdString& global,
                                const OdString& local = OdString())
{
    return OdRxObjectImpl<TestCommand>::createObject(group, global, local);
}

class CommandLog : public OdEditorReactor
{
public:
    void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext*) override
    {
        m_events.push_back("start " + pCommand->globalName().toUtf8());
    }
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext*) override
    {
        m_events.push_back("ended " + pCommand->globalName().toUtf8());
    }
    void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext*) override
    {
        m_events.push_back("cancelled " + pCommand->globalName().toUtf8());
    }
    void commandFailed(OdEdCommand* pCommand, OdEdCommandContext*) override
    {
        m_events.push_back("failed " + pCommand->globalName().toUtf8());
    }
    std::vector<std::string> m_events;
};

} // namespace

TEST_F(KitStarted, CommandsAreFoundByEitherNameIgnoringCaseAndClashOnlyWithinAGroup)
{
    OdEdCommandStack* pStack = odedRegCmds();
    ASSERT_NE(pStack, nullptr);
    const auto pLine = command(L"DRAW", L"_LINE", L"LINIE");
    const auto pOtherLine = command(L"EXTRA", L"_LINE");
    pStack->addCommand(pLine);
    pStack->addCommand(pOtherLine);
    EXPECT_THROW(pStack->addCommand(command(L"draw", L"_line")), OdError) << "same group";
    EXPECT_THROW(pStack->addCommand(command(L"DRAW", L"_OTHER", L"linie")), OdError)
        << "local names clash too";
    EXPECT_THROW(pStack->addCommand(command(L"", L"_X")), OdError);

    struct Lookup
    {
        const OdChar* name;
        int flags;
        const OdChar* group;
        const OdEdCommand* expected;
    };
    const Lookup lookups[] = {
        {L"_line", OdEdCommandStack::kGlobalOrLocal, L"", pLine},
        {L"Linie", OdEdCommandStack::kGlobalOrLocal, L"", pLine},
        {L"linie", OdEdCommandStack::kGlobal, L"", nullptr},
        {L"_LINE", OdEdCommandStack::kLocal, L"EXTRA", pOtherLine},
        {L"_LINE", OdEdCommandStack::kGlobal, L"extra", pOtherLine},
        {L"_CIRCLE", OdEdCommandStack::kGlobalOrLocal, L"", nullptr},
    };
    for (const Lookup& row : lookups) {
        SCOPED_TRACE(OdString(row.name).toUtf8() + " in " + OdString(row.group).toUtf8());
        EXPECT_EQ(pStack->lookupCmd(row.name, row.flags, row.group).get(), row.expected);
    }
    EXPECT_EQ(pStack->groupNames(), (std::vector<OdString>{L"DRAW", L"EXTRA"}));
}

TEST_F(KitStarted, RemovingAGroupTakesAllItsCommandsAndOnlyThose)
{
    OdEdCommandStack* pStack = odedRegCmds();
    const auto pKept = command(L"DRAW", L"_LINE");
    const auto pImport = command(L"PdfUnderlay", L"_PDFATTACH");
    const auto pClip = command(L"PdfUnderlay", L"_PDFCLIP");
    for (OdEdCommand* pCommand : {pKept.get(), pImport.get(), pClip.get()})
        pStack->addCommand(pCommand);

    pStack->removeGroup(L"pdfunderlay");
    EXPECT_TRUE(pStack->lookupCmd(L"_PDFATTACH").isNull());
    EXPECT_TRUE(pStack->lookupCmd(L"_PDFCLIP").isNull());
    EXPECT_EQ(pStack->lookupCmd(L"_LINE").get(), pKept.get());
    EXPECT_EQ(pStack->groupNames(), std::vector<OdString>{L"DRAW"});
    EXPECT_EQ(pImport->numRefs(), 1u) << "the stack let go of the group's commands";
    EXPECT_NO_THROW(pStack->removeGroup(L"PdfUnderlay")) << "a group that is gone is no error";

    EXPECT_THROW(pStack->removeCmd(L"DRAW", L"_CIRCLE"), OdError);
    pStack->removeCmd(L"draw", L"_line");
    EXPECT_TRUE(pStack->groupNames().empty()) << "the emptied group went with its last command";
}

TEST_F(KitStarted, RunningACommandTellsTheEditorsReactorsHowItEnded)
{
    OdStaticRxObject<CommandLog> log;
    odedEditor()->addReactor(&log);
    const auto pCommand = command(L"G", L"_RUN");
    OdEdCommandStack* pStack = odedRegCmds();

    pStack->executeCommand(pCommand, nullptr);
    pCommand->m_body = [] { throw OdEdCancel(); };
    EXPECT_THROW(pStack->executeCommand(pCommand, nullptr), OdEdCancel);
    pCommand->m_body = [] { throw OdError(eInvalidInput); };
    EXPECT_THROW(pStack->executeCommand(pCommand, nullptr), OdError);
    EXPECT_EQ(log.m_events,
              (std::vector<std::string>{"start _RUN", "ended _RUN", "start _RUN",
                                        "cancelled _RUN", "start _RUN", "failed _RUN"}));
    odedEditor()->removeReactor(&log);
}

TEST_F(KitStarted, AnUnknownNameIsFoundOnceAReactorRegistersItsCommand)
{
    // Loads the command on demand, as a module loader would.
    class Loader : public OdEditorReactor
    {
    public:
        void unknownCommand(const OdString& commandName, OdEdCommandContext*) override
        {
            m_asked.push_back(commandName.toUtf8());
            if (commandName.iCompare(L"_PDFATTACH") == 0 && m_pLoaded.isNull()) {
                m_pLoaded = command(L"PdfUnderlay", L"_PDFATTACH");
                odedRegCmds()->addCommand(m_pLoaded);
            }
        }
        std::vector<std::string> m_asked;
        OdSmartPtr<TestCommand> m_pLoaded;
    };
    OdStaticRxObject<Loader> loader;
    OdEdCommandStack* pStack = odedRegCmds();
    EXPECT_TRUE(odedFireUnknownCommand(pStack, L"_PDFATTACH", nullptr).isNull())
        << "without a reactor nobody loads it";
    odedEditor()->addReactor(&loader);

    EXPECT_TRUE(odedFireUnknownCommand(pStack, L"_NOSUCH", nullptr).isNull());
    const OdEdCommandPtr pFound = odedFireUnknownCommand(pStack, L"_pdfattach", nullptr);
    ASSERT_FALSE(pFound.isNull());
    EXPECT_EQ(pFound.get(), loader.m_pLoaded.get());
    EXPECT_EQ(loader.m_asked, (std::vector<std::string>{"_NOSUCH", "_pdfattach"}));
    EXPECT_TRUE(odedFireUnknownCommand(nullptr, L"_PDFATTACH", nullptr).isNull());
    EXPECT_EQ(loader.m_asked.size(), 2u) << "without a stack nobody is told";

    odedEditor()->removeReactor(&loader);
    pStack->removeGroup(L"PdfUnderlay");
    loader.m_pLoaded.release();
}

// The stack's own reactors hear of the commands it runs after the editor's,
// each once however often it was added; one taken away by another while
// they are told (as a command closing a document takes its reactor away)
// hears nothing more.
TEST_F(KitStarted, TheStacksOwnReactorsHearItsCommandsAfterTheEditors)
{
    std::vector<std::string> order;
    class Tagged : public CommandLog
    {
    public:
        void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pCmdCtx) override
        {
            CommandLog::commandEnded(pCommand, pCmdCtx);
            m_pOrder->push_back(m_tag);
            if (m_onEnded)
                m_onEnded();
        }
        std::vector<std::string>* m_pOrder = nullptr;
        std::string m_tag;
        std::function<void()> m_onEnded;
    };
    OdStaticRxObject<Tagged> editorLog, first, second;
    editorLog.m_pOrder = first.m_pOrder = second.m_pOrder = &order;
    editorLog.m_tag = "editor";
    first.m_tag = "first";
    second.m_tag = "second";
    odedEditor()->addReactor(&editorLog);
    OdEdCommandStack* pStack = odedRegCmds();
    pStack->addReactor(&first);
    pStack->addReactor(&second);
    pStack->addReactor(&first);
    pStack->addReactor(nullptr);
    const auto pCommand = command(L"G", L"_RUN");

    pStack->executeCommand(pCommand, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"editor", "first", "second"}));
    pCommand->m_body = [] { throw OdEdCancel(); };
    EXPECT_THROW(pStack->executeCommand(pCommand, nullptr), OdEdCancel);
    EXPECT_EQ(first.m_events, (std::vector<std::string>{"start _RUN", "ended _RUN", "start _RUN",
                                                        "cancelled _RUN"}));

    order.clear();
    pCommand->m_body = nullptr;
    first.m_onEnded = [&] { pStack->removeReactor(&second); };
    pStack->executeCommand(pCommand, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"editor", "first"}));

    pStack->removeReactor(&first);
    order.clear();
    pStack->executeCommand(pCommand, nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"editor"});
    odedEditor()->removeReactor(&editorLog);
}
