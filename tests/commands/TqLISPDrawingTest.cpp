#include "support/TqDocumentManagerFixture.h"
#include "support/TestFolder.h"
#include "support/TqBodyCommand.h"

#include <commands/TqCommandDocument.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>

#include <kernel/TqCommand.h>
#include <kernel/TqDocument.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <QFile>
#include <QStringList>

#include <memory>

namespace {

constexpr const OdChar* kGroup = L"TQ_PROGRAM_TESTS";

} // namespace

// LISP programs run by the real engine module in an open drawing, as the
// user types them: commands they define, what they change, how they end.
// Test commands: REC writes down its runs, CANCELME is cancelled, FAILME
// fails.
class TqLISPDrawingTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        if (!m_pLISPModule)
            GTEST_SKIP() << "the LISP engine module is not in this build";
        m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
        m_pDocument = Open();
        Add(L"_REC", [this] { ++m_nRecorded; });
        Add(L"_CANCELME", [] { throw OdEdCancel(); });
        Add(L"_FAILME", [] { throw OdError(eInvalidInput); });
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        CTqCommandsHistoryImpl::Destroy();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void Add(const OdString& global, std::function<void()> body)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        pCommand->Init(kGroup, global, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    int Type(const QString& text, CTqDocument* pDocument = nullptr)
    {
        const std::wstring typed = (text + '\n').toStdWString();
        OdResBufPtr pResult = TqSendCommand(true, pDocument ? pDocument : m_pDocument, nullptr,
                                            1000, typed.c_str(), 5000);
        return pResult.isNull() ? 0 : pResult->restype();
    }

    // Everything written to the command line since the last call.
    QString Output()
    {
        QString text;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output)
            text += output.text;
        for (const auto& exact : m_hub.m_exactOutput)
            text += exact.first;
        m_hub.m_output.clear();
        m_hub.m_exactOutput.clear();
        return text;
    }

    int UserInteger(const OdChar* name) const
    {
        return static_cast<const CTqDocument*>(m_pDocument)->baseDatabase()->getSysVar(name)->getInt16();
    }

    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    CTqDocument* m_pDocument = nullptr;
    int m_nRecorded = 0;
    TestFolder m_folder;
};

TEST_F(TqLISPDrawingTest, AProgramLoadedFromAFileDefinesACommandThatRunsFromTheCommandLine)
{
    const QString path = m_folder.filePath("hello.lsp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("; says hello through the program\n"
               "(defun C:Hello (/ n)\n"
               "  (setvar \"USERI1\" (+ 40 2))\n"
               "  (command \"_REC\")\n"
               "  (setq n (getvar \"USERI1\"))\n"
               "  (prompt (strcat \"\\nUSERI1 is \" (itoa n)))\n"
               "  (princ))\n");
    file.close();

    EXPECT_EQ(Type(QStringLiteral("(load \"%1\")").arg(path)), 5000);
    Output();
    EXPECT_EQ(m_nRecorded, 0);

    EXPECT_EQ(Type("hello"), 5000);
    EXPECT_EQ(m_nRecorded, 1);
    EXPECT_EQ(UserInteger(L"USERI1"), 42);
    EXPECT_TRUE(Output().contains("USERI1 is 42"));

    // A command of the program's group, found by its upper-case name.
    OdEdCommandPtr pCommand = odedRegCmds()->lookupCmd(L"HELLO");
    ASSERT_FALSE(pCommand.isNull());
    EXPECT_EQ(pCommand->groupName(), CTqCommand::GetLISPGroupName(m_pDocument));
}

TEST_F(TqLISPDrawingTest, DefiningACommandAgainInOtherCaseReplacesIt)
{
    Type("(defun c:Twice () (setvar \"USERI1\" 1) (princ))");
    Type("(defun C:TWICE () (setvar \"USERI1\" 2) (princ))");
    Type("twice");
    EXPECT_EQ(UserInteger(L"USERI1"), 2);
    OdEdCommandPtr pCommand = odedRegCmds()->lookupCmd(L"TWICE");
    ASSERT_FALSE(pCommand.isNull());
    EXPECT_EQ(pCommand->globalName(), OdString(L"TWICE"));
}

TEST_F(TqLISPDrawingTest, ACommandDefinedInAnotherDrawingIsUnrecognized)
{
    CTqDocument* pOther = Open(false);
    Type("(defun C:THEIRS () (setvar \"USERI1\" 7) (princ))", pOther);
    Output();

    EXPECT_EQ(Type("theirs"), 5000);
    const QString said = Output();
    EXPECT_TRUE(said.contains("Unrecognized command theirs.")) << said.toStdString();
    EXPECT_EQ(UserInteger(L"USERI1"), 0);
    // Nor does the other drawing's engine know this drawing's programs.
    Type("(defun C:OURS () (princ))");
    Output();
    Type("ours", pOther);
    EXPECT_TRUE(Output().contains("Unrecognized command ours."));
}

TEST_F(TqLISPDrawingTest, ACancelledOrFailedCommandEndsTheLISPCommandThatSentIt)
{
    Type("(defun C:STOPPED () (command \"_CANCELME\") (setvar \"USERI1\" 9) (princ))");
    Type("(defun C:BROKEN () (command \"_FAILME\") (setvar \"USERI1\" 9) (princ))");
    Output();

    EXPECT_EQ(Type("stopped"), -5002);
    EXPECT_EQ(UserInteger(L"USERI1"), 0);
    EXPECT_EQ(Type("broken"), -5001);
    EXPECT_EQ(UserInteger(L"USERI1"), 0);
    EXPECT_EQ(CTqCommandDocument::Of(m_pDocument)->GetCommandStackDepth(), 0u);

    // The command line goes on taking commands.
    EXPECT_EQ(Type("_REC"), 5000);
    EXPECT_EQ(m_nRecorded, 1);
}

TEST_F(TqLISPDrawingTest, AnErrorInsideLISPIsReportedAndTheCommandLineGoesOn)
{
    struct Row
    {
        const char* typed;
        const char* error;
    };
    const Row rows[] = {
        {"(+ 1 \"a\")", "; error: bad argument type: numberp: \"a\""},
        {"(undefined-function 1)", "; error: no function definition: UNDEFINED-FUNCTION"},
        {"(defun C:DEEP () (c:deep)) (c:deep)", "; error:"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Output();
        Type(row.typed);
        EXPECT_TRUE(Output().contains(row.error));
        EXPECT_EQ(CTqCommandDocument::Of(m_pDocument)->GetCommandStackDepth(), 0u);
        const int before = m_nRecorded;
        EXPECT_EQ(Type("_REC"), 5000);
        EXPECT_EQ(m_nRecorded, before + 1);
        EXPECT_EQ(Type("(setvar \"USERI2\" 5)"), 5000);
        EXPECT_EQ(UserInteger(L"USERI2"), 5);
    }
}
