#include "support/TqDocumentManagerFixture.h"
#include "support/TqProgramContext.h"
#include "support/TqLineOnlyCommandWindow.h"
#include "support/TqPrinters.h"

#include <input/TqUserIOImpl.h>

#include <kernel/TqDocument.h>
#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CTqIdleParser : public CTqExpressionParser
{
public:
    using CTqExpressionParser::CTqExpressionParser;
    void ProcessToken(const OdResBufPtr&, OdResBufPtr&) override {}
};

// The engine of one document with a new drawing, the GUI on (prompts are
// empty without it).
class PromptTexts : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_bGuiWasEnabled = CTqTestUtils::IsGUIEnabled();
        CTqTestUtils::SetGUIEnabled(true);
        m_pDocument = Open();
        m_pUserIO = dynamic_cast<CTqUserIOImpl*>(m_pDocument->GetTqUserIO());
        ASSERT_NE(m_pUserIO, nullptr);
    }
    void TearDown() override
    {
        CTqTestUtils::SetGUIEnabled(m_bGuiWasEnabled);
        TqDocumentManagerFixture::TearDown();
    }

    void SetHeader(const OdChar* name, int value)
    {
        OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
        pValue->setInt16(static_cast<OdInt16>(value));
        static_cast<const CTqDocument*>(m_pDocument)->baseDatabase()->setHeaderValue(name, pValue.get());
    }

    // The default piece as the line shows it.
    static QString Default(const QString& text)
    {
        return "Default: <font color=\"" + CTqUtils::getKwdDefaultColor().toQString()
               + "\"><b>" + text + "</b></font><br> ";
    }

    bool m_bGuiWasEnabled = false;
    CTqDocument* m_pDocument = nullptr;
    CTqUserIOImpl* m_pUserIO = nullptr;
};

} // namespace

TEST_F(PromptTexts, LinesPlaceDefaultOptionsAndPromptExactly)
{
    const CTqString typed = L"a<b & c";
    const CTqString empty;
    const double real = 2.5;
    const double notANumber = std::nan("");
    const int count = -3;
    const OdGePoint3d point(1.0, 2.0, 0.5);
    const OdGePoint2d point2d(1.0, 2.0);
    m_pUserIO->Initget(0, {L"_Yes", L"_No"}, {L"Yes", L"No"});
    const QString options = "Options: [Yes/No] or<br>";

    struct Row
    {
        const char* why;
        CTqString line;
        QString expected;
    };
    const Row rows[] = {
        {"plain prompt", m_pUserIO->GetPrompt(L"Pick"), "\n" + options + "<b>Pick&raquo;</b> "},
        {"prompt with extra text", m_pUserIO->GetPrompt(L"Pick", L"or Enter"),
         "\n" + options + "<b>Pick (or Enter)&raquo;</b> "},
        {"a typed default shows as typed, the prompt keeps its markup",
         m_pUserIO->GetPromptString(L"<i>Name</i>", &typed),
         "\n" + Default("a&lt;b &amp; c") + options + "<b><i>Name</i>&raquo;</b> "},
        {"an empty string default is the plain prompt", m_pUserIO->GetPromptString(L"Name", &empty),
         "\n" + options + "<b>Name&raquo;</b> "},
        {"an empty default hides the extra text too",
         m_pUserIO->GetPromptString(L"Name", &empty, L"x"), "\n" + options + "<b>Name&raquo;</b> "},
        {"real default with the drawing's precision", m_pUserIO->GetPromptReal(L"Scale", &real),
         "\n" + Default("2.5000") + options + "<b>Scale&raquo;</b> "},
        {"a default the formatter cannot write empties the line",
         m_pUserIO->GetPromptReal(L"Scale", &notANumber), ""},
        {"distance default", m_pUserIO->GetPromptDist(L"Length", &real),
         "\n" + Default("2.5000") + options + "<b>Length&raquo;</b> "},
        {"integer default with extra text", m_pUserIO->GetPromptInt(L"Count", &count, L"1-9"),
         "\n" + Default("-3") + options + "<b>Count (1-9)&raquo;</b> "},
        {"2D point default", m_pUserIO->GetPromptPoint(L"Corner", &point2d),
         "\n" + Default("1.0000,2.0000") + options + "<b>Corner&raquo;</b> "},
        {"3D point: its options heading carries its own blank",
         m_pUserIO->GetPromptPoint(L"Center", &point),
         "\n" + Default("1.0000,2.0000,0.5000") + "Options:  [Yes/No] or<br><b>Center&raquo;</b> "},
        {"an angle default in degrees", m_pUserIO->GetPromptAngle(L"Angle", &real, 0),
         "\n" + Default("143") + options + "<b>Angle&raquo;</b> "},
        {"keyword request without a prompt", m_pUserIO->GetPromptKeyword(nullptr, nullptr),
         "\nOptions: [Yes/No] or<br><b>Specify option&raquo;</b> "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.line.toQString(), row.expected);
    }
}

TEST_F(PromptTexts, WithoutKeywordsOnlyKeywordRequestsShowOptions)
{
    m_pUserIO->Initget(0);
    EXPECT_EQ(m_pUserIO->GetPrompt(L"Pick").toQString(), "\n<b>Pick&raquo;</b> ");
    EXPECT_EQ(m_pUserIO->GetPromptKeyword(nullptr, nullptr).toQString(),
              "\nOptions: <br><b>Specify option&raquo;</b> ");
}

TEST_F(PromptTexts, AFullCircleDefaultIsNamedInTheAngularUnit)
{
    const double fullCircle = 6.283185307179586;
    struct Row
    {
        int aunits;
        QString shown;
    };
    const Row rows[] = {{0, "360"}, {1, "360d"}, {2, "400g"}, {3, "6.2832r"}, {4, "N 90d E"},
                        {5, ""}};
    SetHeader(L"AUPREC", 4);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.aunits);
        SetHeader(L"AUNITS", row.aunits);
        EXPECT_EQ(m_pUserIO->GetPromptAngle(L"Angle", &fullCircle, 0).toQString(),
                  "\n" + Default(row.shown) + "<b>Angle&raquo;</b> ");
    }
}

TEST_F(PromptTexts, ConfirmationAddsAPeriodOnlyToAQuestionWithADefault)
{
    m_pUserIO->Initget(0, {L"_Yes", L"_No"}, {L"Yes", L"No"});
    const CTqString yes = L"Yes";
    const CTqString empty;
    struct Row
    {
        const OdChar* question;
        const CTqString* pDefault;
        QString expected;
    };
    const QString specify = "</b><br><b>Specify [Yes/No] or&raquo;</b> ";
    const Row rows[] = {
        {L"Erase all", &yes, "\n" + Default("Yes") + "Confirm: <b>Erase all." + specify},
        {L"Erase all?", &yes, "\n" + Default("Yes") + "Confirm: <b>Erase all?" + specify},
        {L"Erase all.", &yes, "\n" + Default("Yes") + "Confirm: <b>Erase all." + specify},
        {L"Erase all", nullptr, "\nConfirm: <b>Erase all" + specify},
        {L"Erase all", &empty, "\nConfirm: <b>Erase all" + specify},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.question).toStdString());
        EXPECT_EQ(m_pUserIO->GetPromptKeyword(CTqString(row.question), row.pDefault).toQString(),
                  row.expected);
    }
}

TEST_F(PromptTexts, EveryLineIsEmptyWhileTheGuiIsOff)
{
    CTqTestUtils::SetGUIEnabled(false);
    const double real = 1.0;
    const CTqString text = L"x";
    m_pUserIO->Initget(0, {L"_Yes"}, {L"Yes"});
    for (const CTqString& line :
         {m_pUserIO->GetPrompt(L"Pick"), m_pUserIO->GetPrompt(L"Pick", L"x"),
          m_pUserIO->GetPromptString(L"Name", &text), m_pUserIO->GetPromptReal(L"Scale", &real),
          m_pUserIO->GetPromptKeyword(nullptr, nullptr), m_pUserIO->GetPromptKeyword(text, &text),
          m_pUserIO->GetLispPrompt(L"Pick")})
        EXPECT_EQ(line.toQString(), QString());
}

TEST_F(PromptTexts, WhileLispEvaluatesThePromptContinuesItsOutput)
{
    CTqLineOnlyCommandWindow window;
    SetTqCommandWindow(&window);
    const std::unique_ptr<CTqExecutionContext> pContext = TqProgramContext::NewApplicationContext();
    CTqExecutionContext& context = *pContext;
    context.SetExecutionMode(CTqExecutionContext::kLISP);
    CTqIdleParser parser(m_pDocument, OdResBufPtr());
    parser.SetExecutionContext(&context);
    m_pUserIO->SetParameterParser(&parser);
    CTqString& prefix = window.m_line.GetLineData()[CTqCommandWindowContext::kPrefix];

    struct Row
    {
        const char* why;
        const OdChar* prefix;
        QString expected;
        const OdChar* prefixAfter;
    };
    const Row rows[] = {
        {"output without a blank at its end is continued", L"Radius=5",
         "<b>Radius=5Next&raquo;</b> ", L""},
        {"output ending in a blank starts a new line", L"Radius ",
         "\n<b>Next&raquo;</b> ", L"Radius "},
        {"an earlier prompt is not continued", L"<b>Old&raquo;</b> x",
         "\n<b>Next&raquo;</b> ", L"<b>Old&raquo;</b> x"},
        {"nothing written: a new line", L"", "\n<b>Next&raquo;</b> ", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        prefix = row.prefix;
        EXPECT_EQ(m_pUserIO->GetPrompt(L"Next").toQString(), row.expected);
        EXPECT_EQ(prefix.toQString(), QString::fromWCharArray(row.prefixAfter));
    }

    context.SetExecutionMode(CTqExecutionContext::kCommand);
    prefix = L"Radius=5";
    EXPECT_EQ(m_pUserIO->GetPrompt(L"Next").toQString(), "\n<b>Next&raquo;</b> ");

    m_pUserIO->SetParameterParser(nullptr);
    SetTqCommandWindow(nullptr);
}

TEST_F(PromptTexts, ZoomScales)
{
    struct Row
    {
        const OdChar* text;
        int result;
        double scale;
    };
    const Row rows[] = {
        {L"2x", 5100, 2.0},   {L"1/2X", 5100, 0.5}, {L"2xp", 5100, 2.0},
        {L"3q", -5001, 0.0},  {L"1/0", -5001, 0.0}, {L"1/", -5001, 0.0},
        {L"x", -5001, 0.0},   {L"", -5001, 0.0},  {L"-2x", -5001, 0.0},
        {L"0X", -5001, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.text).toStdString());
        double scale = 0.0;
        EXPECT_EQ(m_pUserIO->GetZoomScale(&scale, row.text, nullptr), row.result);
        EXPECT_DOUBLE_EQ(scale, row.scale);
    }
    EXPECT_EQ(m_pUserIO->GetZoomScale(nullptr, L"2x", nullptr), -5001);
}

// The next request's keywords, with the shortest forms a user may type.
TEST_F(PromptTexts, ActiveKeywordsComeWithTheirAbbreviations)
{
    m_pUserIO->Initget(0, {L"Center", L"Radius"}, {L"Mitte", L"RAdius"});
    std::vector<CTqString> abbreviations;
    const std::vector<CTqString> globals = m_pUserIO->GetActiveGlobalKeywords(abbreviations);
    EXPECT_EQ(globals, (std::vector<CTqString>{L"Center", L"Radius"}));
    EXPECT_EQ(abbreviations, (std::vector<CTqString>{L"C", L"R"}));
    const std::vector<CTqString> locals = m_pUserIO->GetActiveLocalKeywords(abbreviations);
    EXPECT_EQ(locals, (std::vector<CTqString>{L"Mitte", L"RAdius"}));
    EXPECT_EQ(abbreviations, (std::vector<CTqString>{L"M", L"RA"}));

    m_pUserIO->Initget(0);
    EXPECT_TRUE(m_pUserIO->GetActiveGlobalKeywords(abbreviations).empty());
    EXPECT_TRUE(abbreviations.empty());
}

// A request's prompt reaches the command line only when it is to be shown.
TEST_F(PromptTexts, ACurrentPromptIsWrittenOnlyWhenShown)
{
    m_hub.m_exactOutput.clear();
    m_pUserIO->SetCurrentPrompt(L"Kept quiet:", false);
    m_pUserIO->SetCurrentPrompt(L"", true);
    EXPECT_TRUE(m_hub.m_exactOutput.empty());
    m_pUserIO->SetCurrentPrompt(L"\nNext point:", true);
    ASSERT_EQ(m_hub.m_exactOutput.size(), 1u);
    EXPECT_EQ(m_hub.m_exactOutput.front().first, "\nNext point:");
    EXPECT_EQ(m_hub.m_exactOutput.front().second, static_cast<const CTqDocument*>(m_pDocument));
    EXPECT_EQ(QString(m_pUserIO->GetCurrentPrompt()), "\nNext point:");
}
