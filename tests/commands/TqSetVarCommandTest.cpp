#include "documents/TqDocumentManagerFixture.h"
#include "support/TqPrinters.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdResBuf.h>

#include <QStringList>

#include <memory>

namespace {

// One drawing open, the program's execution context and its built-in
// commands: typed text runs as the user's.
class TqSetVarCommandTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<CTqExecutionContextImpl>(CTqExecutionContext::kApplication);
        TqRegisterBuiltInCommands();
        m_pDocument = Open();
    }

    void TearDown() override
    {
        TqUnregisterBuiltInCommands();
        CTqCommandsHistoryImpl::Destroy();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void Type(const wchar_t* text)
    {
        TqSendCommand(true, m_pDocument, nullptr, 1000, text, 5000);
    }

    QString Value(const wchar_t* name) const
    {
        const OdResBufPtr pValue = Db()->getSysVar(name);
        if (pValue->restype() == OdResBuf::kRtString)
            return pValue->getString().toQString();
        if (pValue->restype() == OdResBuf::kRtDouble)
            return QString::number(pValue->getDouble());
        return QString::number(pValue->getInt32());
    }

    OdDbDatabase* Db() const
    {
        return static_cast<const CTqDocument*>(m_pDocument)->baseDatabase();
    }

    QString Lines() const
    {
        return m_hub.Texts().join('\n');
    }

    // Puts the variable's value back and forgets the output when a row of a
    // table is done, so that the next row starts from the defaults.
    class Restore
    {
    public:
        Restore(TqSetVarCommandTest* pTest, const wchar_t* name)
            : m_pTest(pTest), m_name(name),
              m_pValue(pTest->Db()->getSysVar(name))
        {
        }
        ~Restore()
        {
            OdDbDatabase* pDb = m_pTest->Db();
            if (!(*pDb->getSysVar(m_name) == *m_pValue))
                pDb->setSysVar(m_name, m_pValue.get());
            m_pTest->m_hub.m_output.clear();
        }

    private:
        TqSetVarCommandTest* m_pTest;
        OdString m_name;
        OdResBufPtr m_pValue;
    };

    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
};

} // namespace

TEST_F(TqSetVarCommandTest, AVariableIsSetByItsNameOrThroughSetvar)
{
    struct Row
    {
        const wchar_t* typed;
        const wchar_t* variable;
        const char* expected;
    };
    const Row rows[] = {
        {L"ORTHOMODE\n1\n", L"ORTHOMODE", "1"},
        {L"orthomode 1 ", L"ORTHOMODE", "1"},
        {L"'ORTHOMODE\n1\n", L"ORTHOMODE", "1"},
        {L"_SETVAR\nORTHOMODE\n1\n", L"ORTHOMODE", "1"},
        {L"SETVAR orthomode 1 ", L"ORTHOMODE", "1"},
        // a text value keeps its blanks
        {L"_SETVAR\nLSPALOAD\nmy start.lsp\n", L"LSPALOAD", "my start.lsp"},
        {L"CIRCLERAD\n2.5\n", L"CIRCLERAD", "2.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        const Restore restore(this, row.variable);
        Type(row.typed);
        EXPECT_EQ(Value(row.variable), QString::fromUtf8(row.expected));
        EXPECT_EQ(Lines(), QString());
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}

TEST_F(TqSetVarCommandTest, AnEmptyAnswerKeepsTheCurrentValue)
{
    Type(L"CIRCLERAD\n2\n");
    Type(L"CIRCLERAD\n\n");
    EXPECT_EQ(Value(L"CIRCLERAD"), QString("2"));
    EXPECT_EQ(Lines(), QString());
}

// A value the variable does not take leaves it as it was, and the user is
// told which value, which variable and what it keeps.
TEST_F(TqSetVarCommandTest, ARefusedValueIsReportedAndChangesNothing)
{
    struct Row
    {
        const char* why;
        const wchar_t* typed;
        const wchar_t* variable;
        const char* kept;
        const char* answer;
    };
    const Row rows[] = {
        {"no number", L"ORTHOMODE\nabc\n", L"ORTHOMODE", "0", "abc"},
        {"beyond a short", L"ORTHOMODE\n70000\n", L"ORTHOMODE", "0", "70000"},
        {"below the drawing variable's minimum", L"CIRCLERAD\n-1\n", L"CIRCLERAD", "0", "-1"},
        {"outside the program variable's range", L"_SETVAR\n3DMSENSITIVITY\n500\n",
         L"3DMSENSITIVITY", "60", "500"},
        {"read only", L"_SETVAR\nDWGNAME\nother.dwg\n", L"DWGNAME", nullptr, "other.dwg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Restore restore(this, row.variable);
        const QString before = Value(row.variable);
        Type(row.typed);
        EXPECT_EQ(Value(row.variable), row.kept ? QString::fromUtf8(row.kept) : before);
        const QString lines = Lines();
        EXPECT_TRUE(lines.contains(QString::fromWCharArray(row.variable))) << lines.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row.answer))) << lines.toStdString();
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}

TEST_F(TqSetVarCommandTest, AnUnknownNameTypedToSetvarIsReported)
{
    Type(L"_SETVAR\nNOSUCHVARIABLE\n");
    EXPECT_TRUE(Lines().contains("NOSUCHVARIABLE")) << Lines().toStdString();
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}
