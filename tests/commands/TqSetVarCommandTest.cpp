#include "support/TqDocumentManagerFixture.h"
#include "support/TqPrinters.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandsHistoryImpl.h>
#include <commands/TqExecutionContextImpl.h>
#include <commands/TqSendCommand.h>

#include <kernel/TqTestUtils.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdSysVarInfo.h>

#include <QLocale>
#include <QStringList>

#include <cmath>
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

    // The result code of the run: -5001 when the command failed.
    int Type(const wchar_t* text)
    {
        const OdResBufPtr pResult = TqSendCommand(true, m_pDocument, nullptr, 1000, text, 5000);
        return pResult.isNull() ? 0 : pResult->restype();
    }

    // The value as it is typed: numbers in the C locale, points as x,y(,z).
    QString Value(const wchar_t* name) const
    {
        const OdResBufPtr pValue = Db()->getSysVar(name);
        const auto number = [](double value) { return QLocale::c().toString(value, 'g', 15); };
        switch (pValue->restype()) {
        case OdResBuf::kRtString:
            return pValue->getString().toQString();
        case OdResBuf::kRtDouble:
        case OdResBuf::kRtAngle:
            return number(pValue->getDouble());
        case OdResBuf::kRtPoint2d:
            return number(pValue->getPoint2d().x) + ',' + number(pValue->getPoint2d().y);
        case OdResBuf::kRtPoint3d: {
            const OdGePoint3d point = pValue->getPoint3d();
            return number(point.x) + ',' + number(point.y) + ',' + number(point.z);
        }
        default:
            return QString::number(pValue->getInt32());
        }
    }

    OdDbDatabase* Db() const
    {
        return static_cast<const CTqDocument*>(m_pDocument)->baseDatabase();
    }

    // The command's own lines.
    QString Lines() const
    {
        return m_hub.Texts().join('\n');
    }

    // Everything the command line showed: the command's lines, the prompts,
    // the echoes and the input engine's refusals.
    QString Shown() const
    {
        QString text = Lines();
        for (const auto& exact : m_hub.m_exactOutput)
            text += exact.first;
        return text;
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
            m_pTest->m_hub.m_exactOutput.clear();
        }

    private:
        TqSetVarCommandTest* m_pTest;
        OdString m_name;
        OdResBufPtr m_pValue;
    };

    std::unique_ptr<CTqExecutionContextImpl> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
};

// No variable of the program holds an angle by name yet; this one, put into
// the variable dictionary for a test, does, so the angle request is reached.
class TestAngleVariable
{
public:
    static constexpr const OdChar* kName = L"TQTESTANGLE";

    TestAngleVariable()
    {
        s_radians = 0.0;
        const OdSysVarInfoPtr pEntry =
            OdRxObjectImpl<OdSysVarInfo, OdSysVarInfo>::createObject();
        pEntry->m_getFn = [](const OdDbDatabase*) {
            OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtAngle);
            pValue->setDouble(s_radians);
            return pValue;
        };
        pEntry->m_setFn = [](OdDbDatabase*, const OdResBuf* pValue) {
            s_radians = pValue->getDouble();
        };
        odrxSysVarDictionary()->putAt(kName, pEntry);
    }
    ~TestAngleVariable() { odrxSysVarDictionary()->remove(kName); }

    static double s_radians;
};

double TestAngleVariable::s_radians = 0.0;

} // namespace

// Each kind of variable is asked for by its own request, typed or sent by a
// LISP program: a real, an integer for a real, a point list, a text.
TEST_F(TqSetVarCommandTest, AVariableTakesTheValueOfItsKind)
{
    struct Row
    {
        const wchar_t* typed;
        const wchar_t* variable;
        const char* expected;
        bool bLISP;
    };
    const Row rows[] = {
        {L"ORTHOMODE\n1\n", L"ORTHOMODE", "1", false},
        {L"orthomode 1 ", L"ORTHOMODE", "1", false},
        {L"'ORTHOMODE\n1\n", L"ORTHOMODE", "1", false},
        {L"_SETVAR\nORTHOMODE\n1\n", L"ORTHOMODE", "1", false},
        {L"SETVAR orthomode 1 ", L"ORTHOMODE", "1", false},
        {L"USERI1\n-7\n", L"USERI1", "-7", false},
        {L"GRIDMODE\n1\n", L"GRIDMODE", "1", false},
        {L"CIRCLERAD\n2.5\n", L"CIRCLERAD", "2.5", false},
        {L"TEXTSIZE\n7.5\n", L"TEXTSIZE", "7.5", false},
        {L"TEXTSIZE\n7\n", L"TEXTSIZE", "7", false},
        {L"SNAPUNIT\n2,3\n", L"SNAPUNIT", "2,3", false},
        {L"INSBASE\n1,2,3\n", L"INSBASE", "1,2,3", false},
        {L"INSBASE 4,5 ", L"INSBASE", "4,5,0", false},
        // a text value keeps its blanks
        {L"_SETVAR\nLSPALOAD\nmy start.lsp\n", L"LSPALOAD", "my start.lsp", false},
        {L"USERS1\n7.5\n", L"USERS1", "7.5", false},
        {L"(command \"SETVAR\" \"TEXTSIZE\" 7.5)\n", L"TEXTSIZE", "7.5", true},
        {L"(command \"TEXTSIZE\" 7.5)\n", L"TEXTSIZE", "7.5", true},
        {L"(command \"_SETVAR\" \"TEXTSIZE\" 7)\n", L"TEXTSIZE", "7", true},
        {L"(command \"TEXTSIZE\" \"7.5\")\n", L"TEXTSIZE", "7.5", true},
        {L"(command \"USERI1\" 12)\n", L"USERI1", "12", true},
        {L"(command \"USERI1\" 12.0)\n", L"USERI1", "12", true},
        {L"(command \"GRIDMODE\" 1)\n", L"GRIDMODE", "1", true},
        {L"(command \"SNAPUNIT\" '(2.5 3))\n", L"SNAPUNIT", "2.5,3", true},
        {L"(command \"INSBASE\" '(1 2 3))\n", L"INSBASE", "1,2,3", true},
        {L"(command \"SETVAR\" \"USERS1\" \"a b\")\n", L"USERS1", "a b", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        if (row.bLISP && !m_pLISPModule)
            continue;
        const Restore restore(this, row.variable);
        EXPECT_NE(Type(row.typed), TqResult::kError);
        EXPECT_EQ(Value(row.variable), QString::fromUtf8(row.expected));
        // Nothing but, for a typed expression, its value: (command) gives nil.
        EXPECT_EQ(Lines(), row.bLISP ? QStringLiteral("nil") : QString());
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}

// An angle is typed in the drawing's angular units (degrees here) and kept
// in radians; the prompt shows the current one as it would be typed.
TEST_F(TqSetVarCommandTest, AnAngleIsAskedForInTheDrawingsUnits)
{
    const TestAngleVariable angle;
    EXPECT_NE(Type(L"_SETVAR\nTQTESTANGLE\n90\n"), TqResult::kError);
    EXPECT_NEAR(TestAngleVariable::s_radians, M_PI / 2, 1e-12);
    EXPECT_EQ(Lines(), QString());

    m_hub.m_exactOutput.clear();
    // Prompts are shown only where there is a screen to show them on.
    const bool bHadScreen = CTqTestUtils::IsGUIEnabled();
    CTqTestUtils::SetGUIEnabled(true);
    EXPECT_NE(Type(L"_SETVAR\nTQTESTANGLE\n\n"), TqResult::kError);
    CTqTestUtils::SetGUIEnabled(bHadScreen);
    EXPECT_NEAR(TestAngleVariable::s_radians, M_PI / 2, 1e-12);
    // The command line shows prompts as rich text.
    EXPECT_TRUE(Shown().contains("Enter new value for TQTESTANGLE &lt;90&gt;"))
        << Shown().toStdString();
}

// Enter answers with the current value: nothing changes, nothing is said,
// and the command does not fail.
TEST_F(TqSetVarCommandTest, AnEmptyAnswerKeepsTheCurrentValue)
{
    const wchar_t* const variables[] = {L"CIRCLERAD", L"USERI1", L"GRIDMODE", L"SNAPUNIT",
                                        L"INSBASE", L"USERS1", L"LSPALOAD"};
    Type(L"CIRCLERAD\n2\n");
    Type(L"USERI1\n3\n");
    Type(L"INSBASE\n1,2,3\n");
    Type(L"USERS1\nsome text\n");
    for (const wchar_t* variable : variables) {
        SCOPED_TRACE(QString::fromWCharArray(variable).toStdString());
        const QString before = Value(variable);
        m_hub.m_output.clear();
        const std::wstring typed = std::wstring(L"_SETVAR\n") + variable + L"\n\n";
        EXPECT_NE(Type(typed.c_str()), TqResult::kError);
        EXPECT_EQ(Value(variable), before);
        EXPECT_EQ(Lines(), QString());
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}

// A typed slip the request cannot read is refused by the request itself,
// which asks again: the next line answers it and still sets the variable.
TEST_F(TqSetVarCommandTest, TypedTextOfAnotherKindIsAskedForAgain)
{
    struct Row
    {
        const wchar_t* typed;
        const wchar_t* variable;
        const char* refusal;
        const char* expected;
    };
    const Row rows[] = {
        {L"ORTHOMODE\nabc\n1\n", L"ORTHOMODE", "Requires an integer value.", "1"},
        {L"ORTHOMODE\n7.5\n1\n", L"ORTHOMODE", "Requires an integer value.", "1"},
        {L"TEXTSIZE\nabc\n4\n", L"TEXTSIZE", "Requires numeric value.", "4"},
        {L"SNAPUNIT\nabc\n2,3\n", L"SNAPUNIT", "Invalid point.", "2,3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.typed).toStdString());
        const Restore restore(this, row.variable);
        EXPECT_NE(Type(row.typed), TqResult::kError);
        EXPECT_TRUE(Shown().contains(row.refusal)) << Shown().toStdString();
        EXPECT_EQ(Value(row.variable), QString::fromUtf8(row.expected));
        EXPECT_EQ(Lines(), QString());
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}

// A value the variable does not take leaves it as it was, the user is told
// which value, which variable and what it keeps, and the command fails so
// that whatever sent it stops there.
TEST_F(TqSetVarCommandTest, ARefusedValueIsReportedAndFailsTheCommand)
{
    struct Row
    {
        const char* why;
        const wchar_t* typed;
        const wchar_t* variable;
        const char* message;
        bool bLISP;
    };
    const Row rows[] = {
        {"beyond a short", L"ORTHOMODE\n70000\n", L"ORTHOMODE",
         "\"70000\" is not a valid value for ORTHOMODE; it stays 0.", false},
        {"a switch is 0 or 1", L"GRIDMODE\n2\n", L"GRIDMODE",
         "\"2\" is not a valid value for GRIDMODE; it stays 0.", false},
        {"below the drawing variable's minimum", L"CIRCLERAD\n-1\n", L"CIRCLERAD",
         "CIRCLERAD was not set to \"-1\"", false},
        {"outside the program variable's range", L"_SETVAR\n3DMSENSITIVITY\n500\n",
         L"3DMSENSITIVITY", "3DMSENSITIVITY was not set to \"500\"", false},
        {"read only", L"_SETVAR\nDWGNAME\nother.dwg\n", L"DWGNAME",
         "DWGNAME was not set to \"other.dwg\"", false},
        {"a real sent for an integer", L"(command \"ORTHOMODE\" 7.5)\n", L"ORTHOMODE",
         "ORTHOMODE was not set: it takes an integer; it stays 0.", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.bLISP && !m_pLISPModule)
            continue;
        const Restore restore(this, row.variable);
        const QString before = Value(row.variable);
        const int result = Type(row.typed);
        // A LISP program's own result is its last value; that it stops is
        // shown by AFailedSetvarStopsTheLISPProgramThatSentIt.
        if (!row.bLISP) {
            EXPECT_EQ(result, TqResult::kError);
        }
        EXPECT_EQ(Value(row.variable), before);
        EXPECT_TRUE(Lines().contains(QString::fromUtf8(row.message))) << Lines().toStdString();
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}

TEST_F(TqSetVarCommandTest, AnUnknownNameIsReportedAndFailsTheCommand)
{
    EXPECT_EQ(Type(L"_SETVAR\nNOSUCHVARIABLE\n"), TqResult::kError);
    EXPECT_EQ(Lines(), QString("Unknown variable name: \"NOSUCHVARIABLE\"."));
    EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
}

// A LISP program whose SETVAR fails stops there: the lines after it do not
// run. One that sets a variable to the value it holds goes on.
TEST_F(TqSetVarCommandTest, AFailedSetvarStopsTheLISPProgramThatSentIt)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    struct Row
    {
        const wchar_t* sent;
        const char* userI2;
    };
    const Row rows[] = {
        {L"(progn (command \"SETVAR\" \"NOSUCHVARIABLE\") (setvar \"USERI2\" 9))\n", "0"},
        {L"(progn (command \"ORTHOMODE\" 70000) (setvar \"USERI2\" 9))\n", "0"},
        {L"(progn (command \"CIRCLERAD\" -1) (setvar \"USERI2\" 9))\n", "0"},
        {L"(progn (command \"CIRCLERAD\" 0) (setvar \"USERI2\" 9))\n", "9"},
        {L"(progn (command \"CIRCLERAD\" \"\") (setvar \"USERI2\" 9))\n", "9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.sent).toStdString());
        const Restore restore(this, L"USERI2");
        Type(row.sent);
        EXPECT_EQ(Value(L"USERI2"), QString::fromUtf8(row.userI2));
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
}
