#include "support/TqTypedInputFixture.h"

#include "support/TqTestInputAnswers.h"
#include "support/TqProgramContext.h"

#include <commands/TqSendCommand.h>

#include <kernel/TqHostAppServices.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>

#include <QEvent>
#include <QTest>

namespace {

constexpr const OdChar* kGroup = L"TQ_TYPED_INPUT_TESTS";

class CTqBodyCommand : public OdEdCommand
{
public:
    std::function<void()> m_body;

    const OdString groupName() const override { return kGroup; }
    const OdString globalName() const override { return L"_TEST"; }
    const OdString localName() const override { return L"TEST"; }
    void execute(OdEdCommandContext*) override { m_body(); }
};

} // namespace

void TqTypedInputFixture::SetUp()
{
    TqDocumentManagerFixture::SetUp();
    m_pContext = std::make_unique<TqProgramContext>();
    m_pDocument = Open();
    m_pUserIO = m_pDocument->GetTqUserIOImpl();
    m_pDb = dynamic_cast<CTqDatabase*>(m_pDocument->baseDatabase());
    ASSERT_NE(m_pDb, nullptr);
}

void TqTypedInputFixture::TearDown()
{
    odedRegCmds()->removeGroup(kGroup);
    m_pContext.reset();
    TqDocumentManagerFixture::TearDown();
}

void TqTypedInputFixture::RunCommand(std::function<void()> body)
{
    odedRegCmds()->removeGroup(kGroup);
    OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
    pCommand->m_body = std::move(body);
    odedRegCmds()->addCommand(pCommand);
    m_hub.m_exactOutput.clear();
    TqSendCommand(true, m_pDocument, nullptr, 1000, L"TEST\n", 5000);
    CTqTestInputAnswers::ExpectAllAnswersUsed();
}

void TqTypedInputFixture::AnswerTyping(const wchar_t* text)
{
    AnswerTypingAfter(text, nullptr);
}

void TqTypedInputFixture::AnswerTypingAfter(const wchar_t* text, std::function<void()> before)
{
    if (!text) {
        CTqTestInputAnswers::Answer("Esc", [before](CTqDocument* pDocument) {
            if (before)
                before();
            TqSendCommand(true, pDocument, nullptr, -5002, 5000);
        });
        return;
    }
    const QString typed = QString::fromWCharArray(text) + '\n';
    CTqTestInputAnswers::Answer("typing " + typed, [typed, before](CTqDocument* pDocument) {
        if (before)
            before();
        TqSendCommand(true, pDocument, nullptr, 1000, typed.toStdWString().c_str(), 5000);
    });
}

void TqTypedInputFixture::AnswerReal(double value)
{
    CTqTestInputAnswers::Answer("sending " + QString::number(value),
                                [value](CTqDocument* pDocument) {
                                    TqSendCommand(true, pDocument, nullptr, 5001, value, 5000);
                                });
}

TqRequestOutcome TqTypedInputFixture::Run(TqValueRequest request, const TqRequestArgs& args,
                                           const std::vector<TqInputStep>& steps)
{
    for (const TqInputStep& step : steps) {
        std::function<void()> placeCursor;
        if (step.cursor) {
            const OdGePoint3d cursor = *step.cursor;
            placeCursor = [this, cursor] { SetRubberLinePoint(cursor); };
        }
        if (step.real)
            AnswerReal(*step.real);
        else
            AnswerTypingAfter(step.text, placeCursor);
    }
    const int promptsBefore = CTqTestInputAnswers::Prompts().size();
    TqRequestOutcome outcome;
    RunCommand([&] {
        if (args.bKeywords)
            m_pUserIO->Initget(args.initget, {L"_Left", L"_Right"}, {L"Left", L"Right"});
        else
            m_pUserIO->Initget(args.initget);
        CTqUserIO::CTqRange<double> range = args.range.value_or(CTqUserIO::CTqRange<double>{});
        outcome.code = std::invoke(request, m_pUserIO,
            L"Value:", args.defaultValue ? &*args.defaultValue : nullptr,
            args.base ? &*args.base : nullptr, &outcome.value, args.range ? &range : nullptr,
            nullptr, args.pRefusal, false, nullptr, args.pPlane);
        outcome.userInput = m_pUserIO->GetUserInput().toQString();
    });
    outcome.prompts = CTqTestInputAnswers::Prompts().mid(promptsBefore);
    outcome.refusals = Refusals();
    return outcome;
}

void TqTypedInputFixture::CheckRows(TqValueRequest request, const std::vector<TqRequestRow>& rows,
                                    double unit)
{
    for (const TqRequestRow& row : rows) {
        SCOPED_TRACE(row.why);
        const TqRequestOutcome outcome = Run(request, row.args, row.steps);
        EXPECT_EQ(outcome.code, row.code);
        if (row.code == 5100) {
            EXPECT_NEAR(outcome.value / unit, row.value, 1e-9);
        }
        if (row.code == -5005) {
            EXPECT_EQ(outcome.userInput, row.userInput);
        }
        EXPECT_EQ(outcome.prompts, row.prompts);
        EXPECT_EQ(outcome.refusals, row.refusals);
    }
}

void TqTypedInputFixture::SetHeader(const wchar_t* name, double value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtDouble);
    pValue->setDouble(value);
    m_pDb->setHeaderValue(name, pValue.get());
}

void TqTypedInputFixture::SetHeader(const wchar_t* name, int value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(static_cast<OdInt16>(value));
    m_pDb->setHeaderValue(name, pValue.get());
}

OdGePoint3d TqTypedInputFixture::LastPoint() const
{
    return m_pDb->getLASTPOINT();
}

void TqTypedInputFixture::SetLastPoint(const OdGePoint3d& point)
{
    m_pDb->setLASTPOINTImpl(point);
}

void TqTypedInputFixture::SetRubberLinePoint(const OdGePoint3d& point)
{
    m_pUserIO->SetRubberLinePoints(&point, nullptr);
}

QStringList TqTypedInputFixture::Refusals() const
{
    QStringList refusals;
    for (const auto& output : m_hub.m_exactOutput) {
        // A lone line feed ends the command's line.
        if (output.first.startsWith('\n') && output.first != "\n")
            refusals << output.first;
    }
    return refusals;
}

CTqClickFailingTracker::CTqClickFailingTracker() : CTqTracker(QStringLiteral("failing")) {}

bool CTqClickFailingTracker::TrackEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonRelease)
        throw OdError(eInvalidInput);
    return false;
}

void ExpectNothingLeftOfTheRequest(CTqUserIOImpl* pUserIO)
{
    EXPECT_EQ(pUserIO->GetInputContextCount(), 1);
    EXPECT_FALSE(pUserIO->IsPending());
    EXPECT_FALSE(pUserIO->OwnsParserPause());
    EXPECT_EQ(pUserIO->InitgetFlags(), 0);
}

void AnswerFailingClick(CTqDocumentImpl* pDocument)
{
    CTqTestInputAnswers::Answer("a failing click", [pDocument](CTqDocument*) {
        // On a touch screen the release gives the point: the window need
        // not be shown.
        GetTqSystemServices()->GetHostAppServices()->setTOUCHSCREENMODE(true);
        QTest::mouseRelease(pDocument->GetOverallWindow(), Qt::LeftButton, Qt::NoModifier,
                            QPoint(1, 1));
        GetTqSystemServices()->GetHostAppServices()->setTOUCHSCREENMODE(false);
    });
}
