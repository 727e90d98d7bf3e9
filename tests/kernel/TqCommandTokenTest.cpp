#include "support/TqFakeDocument.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqCommand.h>
#include <kernel/TqCommandToken.h>
#include <kernel/TqExpressionParser.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdSysVarInfo.h>

#include <gtest/gtest.h>

namespace {

class NamedCommand : public CTqCommand
{
public:
    NamedCommand(OdString group, OdString global, OdString local)
        : m_group(std::move(group)), m_global(std::move(global)), m_local(std::move(local))
    {
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override { return m_local; }
    void execute(OdEdCommandContext*) override {}

private:
    OdString m_group;
    OdString m_global;
    OdString m_local;
};

OdEdCommandPtr add(const OdString& group, const OdChar* global, const OdChar* local)
{
    OdEdCommandPtr pCommand = OdRxObjectImpl<NamedCommand>::createObject(group, global, local);
    odedRegCmds()->addCommand(pCommand);
    return pCommand;
}

class DocumentParser : public CTqExpressionParser
{
public:
    explicit DocumentParser(CTqDocument* pDocument) : CTqExpressionParser(pDocument, OdResBufPtr())
    {
    }
    void ProcessToken(const OdResBufPtr&, OdResBufPtr&) override {}
};

class CommandTokens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        const OdString builtIn = CTqCommand::GetBuiltInGroupName();
        m_pLine = add(builtIn, L"_LINE", L"LINIE");
        m_pMove = add(builtIn, L"_MOVE", L"MOVE");
        static_cast<CTqCommand*>(m_pMove.get())->undefine(true);
        m_pSetVar = add(builtIn, L"_SETVAR", L"SETVAR");
        // A LISP program of each drawing redefines MOVE.
        m_pMoveOfA = add(CTqCommand::GetLISPGroupName(&m_documentA), L"_MOVE", L"MOVE");
        m_pMoveOfB = add(CTqCommand::GetLISPGroupName(&m_documentB), L"_MOVE", L"MOVE");
        odrxSysVarDictionary()->putAt(L"TESTVAR", OdRxObjectImpl<OdSysVarInfo>::createObject());
    }
    void TearDown() override
    {
        m_pLine.release();
        m_pMove.release();
        m_pSetVar.release();
        m_pMoveOfA.release();
        m_pMoveOfB.release();
        m_kit.Stop();
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<CTqFakeDocument> m_documentA;
    OdStaticRxObject<CTqFakeDocument> m_documentB;
    OdStaticRxObject<CTqFakeDocument> m_documentC;
    OdEdCommandPtr m_pLine, m_pMove, m_pSetVar, m_pMoveOfA, m_pMoveOfB;
};

} // namespace

TEST_F(CommandTokens, TextResolvesToTheCommandItNamesForTheParsersDocument)
{
    DocumentParser inA(&m_documentA);
    DocumentParser inC(&m_documentC);
    DocumentParser noDocument(nullptr);
    struct Row
    {
        const OdChar* text;
        const CTqExpressionParser* pParser;
        const OdEdCommand* pCommand;
        const char* name;
        bool quoted, lisp, setVar, lispRegistered;
    };
    const Row rows[] = {
        {L"LINIE", &inA, m_pLine, "LINIE", false, false, false, false},
        {L"_line", &inA, m_pLine, "LINIE", false, false, false, false},
        {L"LINE", &inA, m_pLine, "LINIE", false, false, false, false},
        {L"_LINIE", &inA, nullptr, "LINIE", false, false, false, false},
        {L"'_LINE \n", &inA, m_pLine, "LINIE", true, false, false, false},
        // an undefined command, hidden behind each document's LISP command
        {L"MOVE", &inA, m_pMoveOfA, "MOVE", false, false, false, true},
        {L"'MOVE", &inC, nullptr, "MOVE", true, false, false, false},
        {L"MOVE", &noDocument, nullptr, "MOVE", false, false, false, false},
        {L"._MOVE", &inC, m_pMove, "MOVE", false, false, false, false},
        {L"_.MOVE", &inC, m_pMove, "MOVE", false, false, false, false},
        // LISP names no command
        {L"(command \"LINE\")", &inA, nullptr, "(command \"LINE\")", false, true, false, false},
        {L"'!a", &inA, nullptr, "!a", true, true, false, false},
        // a system variable runs SETVAR
        {L"testvar", &inA, m_pSetVar, "testvar", false, false, true, false},
        {L"'_TESTVAR", &inA, m_pSetVar, "TESTVAR", true, false, true, false},
        {L"NOSUCH\n", &inA, nullptr, "NOSUCH", false, false, false, false},
        {L"", &inA, nullptr, "", false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.text).toUtf8());
        const CTqCommandToken token(row.text, row.pParser);
        EXPECT_EQ(token.GetCommand(), row.pCommand);
        EXPECT_EQ(token.GetCommandName().toUtf8(), row.name);
        EXPECT_EQ(token.GetToken().toUtf8(), OdString(row.text).toUtf8());
        EXPECT_EQ(token.IsQuoted(), row.quoted);
        EXPECT_EQ(token.IsLISP(), row.lisp);
        EXPECT_EQ(token.IsSetVarCommand(), row.setVar);
        EXPECT_EQ(token.IsLISPRegisteredCommand(), row.lispRegistered);
    }
}

TEST_F(CommandTokens, AVariableWithoutSetVarAndAnyNameWithoutTheKitNameNoCommand)
{
    DocumentParser parser(&m_documentA);
    odedRegCmds()->removeCmd(CTqCommand::GetBuiltInGroupName(), L"_SETVAR");
    const CTqCommandToken variable(L"TESTVAR", &parser);
    EXPECT_EQ(variable.GetCommand(), nullptr);
    EXPECT_FALSE(variable.IsSetVarCommand());
    EXPECT_EQ(variable.GetCommandName().toUtf8(), "TESTVAR");

    TearDown();
    const CTqCommandToken line(L"_LINE", &parser);
    EXPECT_EQ(line.GetCommand(), nullptr);
    EXPECT_EQ(line.GetCommandName().toUtf8(), "LINE");
    SetUp();
}
