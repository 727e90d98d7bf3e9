#include "support/TqCommandsFixture.h"

#include <api/ZPKWrapper.h>
#include <commands/TqDIESELParser.h>

#include <kernel/TqDatabase.h>

#include <kit/OdResBuf.h>
#include <kit/OdTimeStamp.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <string>

namespace {

// 2025-01-05 22:30:15 universal time: 00:30:15 on Monday 6 January in the
// fixed zone two hours east, so a missing conversion shows as the wrong day.
constexpr OdInt64 kNowMsecs = 1736116215000LL;
constexpr int kZoneSeconds = 2 * 3600;

struct Case
{
    const wchar_t* expression;
    const wchar_t* result;
};

QString repeated(const QString& text, int count)
{
    QString all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

// count EVAL calls around inner, each inside the one before.
QString nestedEval(int count, const QString& inner)
{
    return repeated("$(eval,", count) + inner + repeated(")", count);
}

QString textOf(const CTqString& text)
{
    return text.toQString();
}

void setVariable(OdDbDatabase* pDb, const OdChar* name, const QString& value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
    pValue->setString(OdString(value));
    pDb->setSysVar(name, pValue.get());
}

void setShort(OdDbDatabase* pDb, const OdChar* name, OdInt16 value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    pDb->setSysVar(name, pValue.get());
}

} // namespace

// An open, active drawing, the kit clock fixed and local time two hours
// ahead of universal time.
class TqDIESELTest : public TqCommandsFixture
{
protected:
    void SetUp() override
    {
        TqCommandsFixture::SetUp();
        odSetClock([] { return kNowMsecs; });
        odSetLocalTimeOffset(kZoneSeconds);
    }
    void TearDown() override
    {
        odResetLocalTimeOffset();
        odResetClock();
        TqCommandsFixture::TearDown();
    }

    QString Diesel(const QString& expression, bool bNoTrace = true)
    {
        CTqDIESELParser parser(m_pDocument, bNoTrace);
        return textOf(parser.ParseString(CTqString(expression)));
    }
    CTqDatabase* Drawing() const { return CTqDatabase::cast(m_pDocument->baseDatabase()).get(); }

    void ExpectAll(const Case* pCases, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const QString expression = QString::fromWCharArray(pCases[i].expression);
            SCOPED_TRACE(expression.toStdString());
            EXPECT_EQ(Diesel(expression), QString::fromWCharArray(pCases[i].result));
        }
    }
};

TEST_F(TqDIESELTest, FunctionsGiveTheirValuesAndErrorsStopTheString)
{
    const Case kCases[] = {
        // Text without calls; quotes are dropped, two inside a quotation
        // leave one, and a call inside a quotation stays text.
        {L"plain text", L"plain text"},
        {L"say \"hi\" and \"\"", L"say hi and "},
        {L"\"say \"\"hi\"\"\"", L"say \"hi\""},
        {L"\"$(+,1,2)\" is $(+,1,2)", L"$(+,1,2) is 3"},
        {L"cost $", L"cost $"},
        // Arithmetic and number printing.
        {L"$(+,1,2)", L"3"},
        {L"$(+)", L"0"},
        {L"$(+,2.5)", L"2.5"},
        {L"$(+,0.1,0.2)", L"0.3"},
        {L"$(-,10,3,2)", L"5"},
        {L"$(-)", L"0"},
        {L"$(-,0.5,0.5)", L"0"},
        {L"$(*,2,2.5)", L"5"},
        {L"$(*)", L"1"},
        {L"$(/,7,2)", L"3.5"},
        {L"$(/,1,3)", L"0.333333333333"},
        {L"$(/)", L"1"},
        {L"$(+, 4)", L"4"},
        {L"$(+,abc)", L" $(+,\?\?) "},
        {L"$(+,1,)", L" $(+,\?\?) "},
        // Comparisons: "=" and "!=" with a tolerance of 1e-10.
        {L"$(=,1,1.00000000001)", L"1"},
        {L"$(=,1,1.0001)", L"0"},
        {L"$(!=,1,1.00000000001)", L"0"},
        {L"$(!=,1,1.0001)", L"1"},
        {L"$(<,1,2)", L"1"},
        {L"$(>,1,2)", L"0"},
        {L"$(<=,2,2)", L"1"},
        {L"$(>=,1,2)", L"0"},
        {L"$(=,1)", L" $(=,\?\?) "},
        {L"$(<,1,2,3)", L" $(<,\?\?) "},
        // Bitwise on integers read as decimal, octal or hexadecimal.
        {L"$(and,7,0x0c)", L"4"},
        {L"$(and)", L"1"},
        {L"$(or,1,010)", L"9"},
        {L"$(or)", L"0"},
        {L"$(xor,5,1)", L"4"},
        {L"$(xor)", L"0"},
        {L"$(and,x)", L" $(AND,\?\?) "},
        // Texts.
        {L"$(eq,abc,abc)", L"1"},
        {L"$(eq,abc,ABC)", L"0"},
        {L"$(fix,-2.7)", L"-2"},
        {L"$(fix,3.99)", L"3"},
        {L"$(strlen,hello)", L"5"},
        {L"$(strlen)", L" $(STRLEN,\?\?) "},
        {L"$(upper,abc)", L"ABC"},
        {L"$(StrLen,ab)", L"2"},
        {L"$($(upper,strlen),abc)", L"3"},
        // IF evaluates only the branch it takes.
        {L"$(if,1,yes,no)", L"yes"},
        {L"$(if,0,yes,no)", L"no"},
        {L"$(if,0,yes)", L""},
        {L"$(if,1,ok,$(foo))", L"ok"},
        {L"$(if,0,$(foo),fine)", L"fine"},
        {L"$(if,1)", L" $(IF,\?\?) "},
        // INDEX, NTH and SUBSTR at and past their bounds.
        {L"$(index,1,\"a,b,c\")", L"b"},
        {L"$(index,0,abc)", L"abc"},
        {L"$(index,3,\"a,b,c\")", L""},
        {L"$(index,-1,\"a,b\")", L" $(INDEX,\?\?) "},
        {L"$(nth,0,a,b)", L"a"},
        {L"$(nth,1,a,b,$(foo))", L"b"},
        {L"$(nth,2,a,b)", L" $(NTH,\?\?) "},
        {L"$(nth,-1,a,b)", L" $(NTH,\?\?) "},
        {L"$(substr,hello,2,3)", L"ell"},
        {L"$(substr,hello,2)", L"ello"},
        {L"$(substr,hello,5,9)", L"o"},
        {L"$(substr,hello,6)", L""},
        {L"$(substr,hello,0)", L""},
        {L"$(substr,hello,1,0)", L""},
        {L"$(substr,$(getvar,lunits),2)", L""},
        // STRFILL stops before a copy would pass 235 characters.
        {L"$(strfill,ab,3)", L"ababab"},
        {L"$(strfill,ab,0)", L""},
        {L"$(strfill,ab,-2)", L""},
        {L"$(strfill,abcdefghij,24)$(+,1,1)", L" $(++)"},
        // A function that is not in the table stops the string there.
        {L"a$(foo,1)b$(+,1,2)", L"a $(FOO)?? "},
        // An error inside an argument stops the string with its text.
        {L"x$(upper,a$(foo))y", L"xa $(FOO)?? "},
        // Malformed calls: a tenth comma, no closing parenthesis, a name that
        // does not evaluate.
        {L"$(+,1,2,3,4,5,6,7,8,9)", L"45"},
        {L"$(+,1,2,3,4,5,6,7,8,9,10)rest", L"$?"},
        {L"x$(+,1", L"x$?"},
        {L"$($(foo),1)", L"$?"},
        {L"$(time,1)", L" $(TIME,\?\?) "},
    };
    ExpectAll(kCases, std::size(kCases));
}

TEST_F(TqDIESELTest, OutputAndArgumentsStopAt236Characters)
{
    const QString x237 = repeated("x", 237);
    EXPECT_EQ(Diesel(repeated("x", 236)), repeated("x", 236));
    EXPECT_EQ(Diesel(repeated("x", 240)), x237 + " $(++)");
    // A value that would pass the limit is not written at all.
    EXPECT_EQ(Diesel("$(strfill,abcdefghij,23)$(strfill,abcdefghij,1)$(+,1,1)"),
              repeated("abcdefghij", 23) + " $(++)");
    EXPECT_EQ(Diesel("$(strfill,x,235)"), repeated("x", 235));
    EXPECT_EQ(Diesel("$(strlen," + repeated("y", 236 - 7) + ")"), "229");
    EXPECT_EQ(Diesel("$(strlen," + repeated("y", 236 - 6) + ")"), "$?");
}

TEST_F(TqDIESELTest, EvalNestsThirtyTwoDeep)
{
    // No one string may hold 32 nested calls, so the nesting continues in
    // the text of variables: the outer EVAL, 27 in USERS1, the rest in
    // USERS2.
    setVariable(Drawing(), L"USERS1", nestedEval(27, "$(getvar,users2)"));
    setVariable(Drawing(), L"USERS2", nestedEval(4, "ok"));
    EXPECT_EQ(Diesel("$(eval,$(getvar,users1))"), "ok");

    setVariable(Drawing(), L"USERS2", nestedEval(5, "ok"));
    EXPECT_EQ(Diesel("$(eval,$(getvar,users1))after"), " $(EVAL,\?\?) ");
    // The depth is back to zero for the next string.
    EXPECT_EQ(Diesel("$(eval,$(getvar,users2))"), "ok");

    setVariable(Drawing(), L"USERS3", "$(+,2,3)");
    EXPECT_EQ(Diesel("$(getvar,users3)"), "$(+,2,3)");
    EXPECT_EQ(Diesel("$(eval,$(getvar,users3))"), "5");
}

TEST_F(TqDIESELTest, EdtimeFormatsLocalTimeByPicture)
{
    const double afternoon = OdTimeStamp(1, 6, 2025, 13, 5, 9).julianDate();
    const QString afternoonText = QString::number(afternoon, 'f', 10);
    const struct
    {
        QString expression;
        QString result;
    } kCases[] = {
        {"$(edtime,0,\"DDDD, D MONTH YYYY HH:MM:SS\")", "Monday, 6 January 2025 00:30:15"},
        {"$(edtime,0,MO/DD/YY)", "01/06/25"},
        {"$(edtime,0,M/D/YYYY)", "1/6/2025"},
        {"$(edtime,0,ddd mon)", "Mon Jan"},
        {"$(edtime,0,H:MM AM/PM)", "12:30 AM"},
        {"$(edtime,0,h:mm am/pm)", "12:30 am"},
        {"$(edtime,0,H:MM a/p)", "12:30 a"},
        {"$(edtime,0,HH:MM)", "00:30"},
        {"$(edtime," + afternoonText + ",HH:MM:SS)", "13:05:09"},
        {"$(edtime," + afternoonText + ",HH:MM A/P)", "01:05 P"},
        {"$(edtime," + afternoonText + ",H AM/PM)", "1 PM"},
        // A date with a time of day keeps it: the usual status-line clock.
        {"$(edtime,$(getvar,date),HH:MM:SS)", "00:30:15"},
        {"$(edtime,0,Date: D!)", "6ate: 6!"},
        {"$(edtime,0," + repeated("MONTH", 40) + ")", " $(++)"},
        {"$(edtime,abc,HH)", " $(EDTIME,\?\?) "},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.expression.toStdString());
        EXPECT_EQ(Diesel(row.expression), row.result);
    }
}

TEST_F(TqDIESELTest, TimeAndGetenv)
{
    const OdInt64 packed = 2440588LL * OdTimeStamp::kMsecsPerDay + kNowMsecs;
    EXPECT_EQ(Diesel("$(time)"), QString::number(packed));

    const char* kName = "TQ_DIESEL_TEST_VALUE";
    qputenv(kName, "some value");
    EXPECT_EQ(Diesel("[$(getenv,tq_diesel_test_value)]"), "[]");   // names keep their case
    EXPECT_EQ(Diesel("[$(getenv,TQ_DIESEL_TEST_VALUE)]"), "[some value]");
    qputenv(kName, QByteArray(236, 'v'));
    EXPECT_EQ(Diesel("$(getenv,TQ_DIESEL_TEST_VALUE)"), " $(++)");
    qunsetenv(kName);
    EXPECT_EQ(Diesel("[$(getenv,TQ_DIESEL_TEST_VALUE)]"), "[]");
}

TEST_F(TqDIESELTest, GetvarReadsTheDrawingsVariables)
{
    setShort(Drawing(), L"LUNITS", 4);
    OdResBufPtr pSize = OdResBuf::newRb(OdResBuf::kRtDouble);
    pSize->setDouble(0.35);
    Drawing()->setSysVar(L"TEXTSIZE", pSize.get());
    OdResBufPtr pPoint = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pPoint->setPoint3d(OdGePoint3d(1.5, -2, 0));
    Drawing()->setSysVar(L"LASTPOINT", pPoint.get());

    const Case kCases[] = {
        {L"$(getvar,lunits)", L"4"},
        {L"$(getvar, 'LUnits' )", L"4"},
        {L"$(getvar,\"textsize\")", L"0.35"},
        {L"$(getvar,lastpoint)", L"1.5,-2,0"},
        {L"$(getvar,nosuchvariable)", L" $(GETVAR,\?\?) "},
        {L"$(getvar)", L" $(GETVAR,\?\?) "},
    };
    ExpectAll(kCases, std::size(kCases));
}

TEST_F(TqDIESELTest, RtosAndAngtosFormatThroughTheActiveDocument)
{
    const Case kCases[] = {
        {L"$(rtos,18.5)", L"18.50"},
        {L"$(rtos,18.5,4,1)", L"1'-6 1/2\""},
        {L"$(rtos,12.5,4,2)", L"1'-0 1/2\""},   // zero inches kept before a fraction
        {L"$(rtos,24,3,2)", L"2'"},                 // exactly zero inches left off
        {L"$(rtos,18.5,1,3)", L"1.850E+01"},
        {L"$(rtos,18.4,2.9,0.7)", L"18"},      // mode and precision truncated
        {L"$(angtos,0.785398163397448)", L"50.00g"},
        {L"$(angtos,0.785398163397448,0,0)", L"45"},
        {L"$(angtos,0.785398163397448,3,3)", L"0.785r"},
        {L"$(rtos,18.5,9)", L""},              // the formatter refuses: empty, no error
        {L"$(rtos,abc)", L" $(RTOS,\?\?) "},
        {L"$(rtos)", L" $(RTOS,\?\?) "},
        {L"$(rtos,1,2,2,2)", L" $(RTOS,\?\?) "},
    };
    ExpectAll(kCases, std::size(kCases));
}

TEST_F(TqDIESELTest, ZpkRtosTakesTheDrawingsUnitsForMinusOne)
{
    CTqAPI* pApi = m_pDocument->GetTqAPI();
    ASSERT_NE(pApi, nullptr);
    setShort(Drawing(), L"LUNITS", 5);
    setShort(Drawing(), L"LUPREC", 1);
    setShort(Drawing(), L"AUNITS", 1);
    setShort(Drawing(), L"AUPREC", 2);
    wchar_t buffer[100] = {};
    const struct
    {
        const char* why;
        bool bAngle;
        double value;
        int mode;
        int precision;
        const wchar_t* text;
    } kCases[] = {
        {"mode and precision of the drawing", false, 18.5, -1, -1, L"18 1/2"},
        {"mode of the drawing, precision given", false, 18.25, -1, 2, L"18 1/4"},
        {"mode given, precision of the drawing", false, 18.26, 2, -1, L"18.3"},
        {"angle in the drawing's units", true, M_PI / 4 + M_PI / 720, -1, -1, L"45d15'"},
        {"angle mode given", true, M_PI / 2, 0, 1, L"90.0"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.why);
        const int result =
            row.bAngle ? pApi->zpk_angtosW(row.value, row.mode, row.precision, buffer, 100)
                       : pApi->zpk_rtosW(row.value, row.mode, row.precision, buffer, 100);
        EXPECT_EQ(result, 5100);
        EXPECT_EQ(std::wstring(buffer), std::wstring(row.text));
    }

    // A short buffer takes what fits and the terminating zero.
    wchar_t shortBuffer[10];
    std::fill(std::begin(shortBuffer), std::end(shortBuffer), L'#');
    EXPECT_EQ(pApi->zpk_rtosW(123456789.125, 2, 3, shortBuffer, 10), 5100);
    EXPECT_EQ(std::wstring(shortBuffer), L"123456789");

    // A refusal passes the formatter's code back and leaves the buffer.
    wcscpy(buffer, L"kept");
    EXPECT_EQ(pApi->zpk_rtosW(1.0, 9, 2, buffer, 100), -5001);
    EXPECT_EQ(pApi->zpk_rtosW(1.0, 2, 2, buffer, 0), -5001);
    EXPECT_EQ(std::wstring(buffer), L"kept");

    CZPKWrapper unbound;
    EXPECT_EQ(unbound.zpk_rtosW(1.0, 2, 2, buffer, 100), -5001);
    EXPECT_EQ(unbound.zpk_angtosW(1.0, 0, 2, buffer, 100), -5001);
    EXPECT_EQ(std::wstring(buffer), L"kept");
}

TEST_F(TqDIESELTest, MenuEchoBitEightTracesInputAndOutput)
{
    const auto traced = [this](bool bNoTrace) {
        m_hub.m_output.clear();
        Diesel("n=$(+,1,2)", bNoTrace);
        QStringList lines;
        for (const auto& output : m_hub.m_output) {
            EXPECT_TRUE(output.bLine);
            EXPECT_EQ(output.pDocument, m_pDocument);
            lines << output.text;
        }
        return lines;
    };
    m_pHost->setMENUECHO(8);
    EXPECT_EQ(traced(false), QStringList({"$M= input:", "n=$(+,1,2)", "$M= output:n=3"}));
    EXPECT_EQ(traced(true), QStringList());
    m_pHost->setMENUECHO(7);
    EXPECT_EQ(traced(false), QStringList());
}

// No drawing open at all.
class TqDIESELWithoutDrawingTest : public TqDocumentManagerFixture
{
protected:
    QString Diesel(const QString& expression)
    {
        CTqDIESELParser parser(nullptr, false);
        return textOf(parser.ParseString(CTqString(expression)));
    }
};

TEST_F(TqDIESELWithoutDrawingTest, GetvarReadsANewDrawingsDefaults)
{
    EXPECT_EQ(Diesel("$(getvar,lunits)/$(getvar,textsize)/$(getvar,users1)"), "2/0.2/");
}

TEST_F(TqDIESELWithoutDrawingTest, RtosAndAngtosAreEmpty)
{
    EXPECT_EQ(Diesel("[$(rtos,1.5)][$(angtos,1)]$(+,1,1)"), "[][]2");
}
