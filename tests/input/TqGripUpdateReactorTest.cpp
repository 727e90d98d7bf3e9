#include "support/TqDocumentManagerFixture.h"

#include <commands/TqCommandDocument.h>
#include <input/TqGripUpdateReactorImpl.h>
#include <input/TqMainSelectionSet.h>

#include <kernel/TqCommand.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdEdCommandStack.h>

#include "support/TqBodyCommand.h"

namespace {

constexpr const OdChar* kGroup = L"TQ_GRIP_REACTOR_TESTS";

// Tokens resolve their commands as the document's parser sees them.
class DocumentParser : public CTqExpressionParser
{
public:
    using CTqExpressionParser::CTqExpressionParser;
    void ProcessToken(const OdResBufPtr&, OdResBufPtr&) override {}
};

// A test command whose flags the test chooses.
class FlaggedCommand : public CTqBodyCommand
{
public:
    OdInt32 flags() const override { return m_flags; }
    OdInt32 m_flags = 0;
};

OdEdCommandPtr addCommand(const OdString& group, const OdString& global, OdInt32 flags)
{
    OdSmartPtr<FlaggedCommand> pCommand = OdRxObjectImpl<FlaggedCommand>::createObject();
    pCommand->Init(group, global, [] {});
    pCommand->m_flags = flags;
    odedRegCmds()->addCommand(pCommand);
    return pCommand;
}

class GripUpdateReactor : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pDocument = TqMakeTestDocument(*m_pManager, NewDatabase());
        m_pCommands = CTqCommandDocument::Of(m_pDocument);
        ASSERT_NE(m_pCommands, nullptr);
        m_pSet = m_pCommands->GetTqMainSelectionSet();
        ASSERT_NE(m_pSet, nullptr);
        addCommand(kGroup, L"_PLAIN", 0);
        addCommand(kGroup, L"_KEEPS", OdEdCommand::kKeepsPickfirst);
        m_lispGroup = CTqCommand::GetLISPGroupName(m_pDocument);
        addCommand(m_lispGroup, L"_DEFINED", 0);
        m_pParser = std::make_unique<DocumentParser>(m_pDocument, OdResBufPtr());
    }
    void TearDown() override
    {
        while (m_pCommands->GetCommandStackDepth() > 0)
            m_pCommands->PopToken();
        m_pCommands->SetLISPActive(false);
        odedRegCmds()->removeGroup(kGroup);
        odedRegCmds()->removeGroup(m_lispGroup);
        m_pParser.reset();
        TqDocumentManagerFixture::TearDown();
    }

    OdDbObjectId AddLine()
    {
        OdDbDatabase* pDb = static_cast<const CTqDocument*>(m_pDocument)->baseDatabase();
        const OdDbBlockTableRecordPtr pSpace = OdDbBlockTableRecord::cast(
            pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        return pSpace->appendOdDbEntity(OdDbLine::createObject().get());
    }

    CTqDocument* m_pDocument = nullptr;
    CTqCommandDocument* m_pCommands = nullptr;   // the same document
    CTqMainSelectionSet* m_pSet = nullptr;
    OdString m_lispGroup;
    std::unique_ptr<DocumentParser> m_pParser;
};

} // namespace

// Which command endings empty the pickfirst set: only a command that took
// it, keeps no selection by its flags, runs outermost (or inside LISP) and
// was not defined by a LISP program. After every ending the set adds again.
TEST_F(GripUpdateReactor, EmptiesTheMainSetOnlyAfterACommandThatTookIt)
{
    struct Row
    {
        const char* why;
        std::vector<const wchar_t*> stack;   // tokens from the bottom; the last one ends
        bool bLispActive;
        bool bTookPickfirst;
        bool bEmptied;
    };
    const std::vector<Row> rows = {
        {"outermost command that took the set", {L"PLAIN"}, false, true, true},
        {"outermost command that did not take it", {L"PLAIN"}, false, false, false},
        {"inside a LISP expression", {L"(command \"PLAIN\")", L"PLAIN"}, true, true, true},
        {"transparent, inside another command", {L"PLAIN", L"'PLAIN"}, false, true, false},
        {"three deep inside LISP", {L"PLAIN", L"(command)", L"PLAIN"}, true, true, true},
        {"keeps the pickfirst set by its flag", {L"KEEPS"}, false, true, false},
        {"defined by a LISP program", {L"DEFINED"}, false, true, false},
    };
    OdStaticRxObject<CTqGripUpdateReactorImpl> reactor;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdDbObjectId line = AddLine();
        m_pSet->Append(line, true);
        m_pSet->SetRemoveMode(true);
        for (const wchar_t* text : row.stack)
            m_pCommands->PushToken(CTqCommandToken(text, m_pParser.get()));
        m_pCommands->SetLISPActive(row.bLispActive);
        CTqCommandToken* pToken = m_pCommands->GetActiveCommandToken();
        ASSERT_NE(pToken->GetCommand(), nullptr);
        pToken->SetPickfirstUsed(row.bTookPickfirst);

        reactor.commandEnded(pToken->GetCommand(), m_pCommands);

        EXPECT_EQ(m_pSet->IsEmpty(), row.bEmptied);
        EXPECT_FALSE(m_pSet->IsRemoveMode()) << "adding again after every command";
        while (m_pCommands->GetCommandStackDepth() > 0)
            m_pCommands->PopToken();
        m_pSet->Clear();
    }
}

// Without the command's document the active one is tidied; with neither
// nothing happens.
TEST_F(GripUpdateReactor, TidiesTheActiveDocumentWhenTheContextIsNone)
{
    OdStaticRxObject<CTqGripUpdateReactorImpl> reactor;
    m_pSet->Append(AddLine(), true);
    m_pCommands->PushToken(CTqCommandToken(L"PLAIN", m_pParser.get()));
    m_pCommands->GetActiveCommandToken()->SetPickfirstUsed(true);
    m_pSet->SetRemoveMode(true);

    m_pManager->SetActiveDocument(m_pDocument);
    reactor.commandEnded(m_pCommands->GetActiveCommandToken()->GetCommand(), nullptr);
    EXPECT_TRUE(m_pSet->IsEmpty());
    EXPECT_FALSE(m_pSet->IsRemoveMode());
}

// Leaving the main set takes a hot grip of the entity along; a grip of
// another entity stays.
TEST_F(GripUpdateReactor, RemovingTheHotGripsEntityClearsTheHotGrip)
{
    const OdDbObjectId gripped = AddLine();
    const OdDbObjectId other = AddLine();
    m_pSet->Append(gripped, true);
    m_pSet->Append(other, true);
    CTqInputPointManagerImpl* pInput = m_pCommands->GetTqInputPointManager();
    const CTqGripPoint grip{gripped, 1, OdGePoint3d(1.0, 2.0, 0.0)};
    pInput->SetGripPoint(&grip);

    m_pSet->Remove(other);
    ASSERT_NE(pInput->GetGripPoint(), nullptr);
    EXPECT_EQ(pInput->GetGripPoint()->entity, gripped);

    m_pSet->Remove(gripped);
    EXPECT_EQ(pInput->GetGripPoint(), nullptr);
}
