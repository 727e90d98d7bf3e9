#include "support/TqDocumentManagerFixture.h"
#include "support/TqLineOnlyCommandWindow.h"
#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"
#include "support/TqProgramContext.h"

#include <app/TqApplication.h>
#include <app/TqEventFilter.h>
#include <commands/TqCommandDocument.h>
#include <commands/TqSendCommand.h>
#include <kernel/TqResult.h>
#include <input/TqModalEventLoop.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqApplicationEventFilter.h>
#include <kernel/TqDocument.h>
#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHistoryArg.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqTracker.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest-spi.h>

#include <functional>
#include <memory>

namespace {

constexpr const OdChar* kGroup = L"TQ_INPUT_WAIT_TESTS";
constexpr OdInt32 kTransparent = 0x1;
constexpr OdInt32 kCancelsLikeCommands = 0x8000000;

// A command whose body the test gives.
class CTqWaitingCommand : public OdEdCommand
{
public:
    void Init(const OdString& global, OdInt32 flags, std::function<void()> body)
    {
        m_global = global;
        m_flags = flags;
        m_body = std::move(body);
    }
    const OdString groupName() const override { return kGroup; }
    const OdString globalName() const override { return m_global; }
    const OdString localName() const override { return m_global.mid(1); }
    OdInt32 flags() const override { return m_flags; }
    void execute(OdEdCommandContext*) override { m_body(); }

private:
    OdString m_global;
    OdInt32 m_flags = 0;
    std::function<void()> m_body;
};

// A tracker that only has a name.
class CTqNamedTracker : public CTqTracker
{
public:
    using CTqTracker::CTqTracker;
};

// A tracker that fails on a click.
class CTqFailingTracker : public CTqTracker
{
public:
    CTqFailingTracker() : CTqTracker(QStringLiteral("failing")) {}
    bool TrackEvent(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseButtonRelease)
            throw OdError(eInvalidInput);
        return false;
    }
};

// A tracker that writes down the begin and end events of waits, each with
// the view the hit-test information names for it.
class CTqWaitWatcher : public CTqTracker
{
public:
    explicit CTqWaitWatcher(CTqUserIOImpl* pUserIO)
        : CTqTracker(QStringLiteral("watcher")), m_pUserIO(pUserIO)
    {
    }
    bool TrackEvent(QEvent* pEvent) override
    {
        const int type = pEvent->type();
        if (type == CTqCustomEvent::kWaitBegins || type == CTqCustomEvent::kWaitEnds
            || type == QEvent::MouseButtonPress)
            m_seen.push_back({type, m_pUserIO->GetHitTestInfoImpl()->GetView()});
        return false;
    }

    CTqUserIOImpl* m_pUserIO;
    std::vector<std::pair<int, const OdGsView*>> m_seen;
};

// A parser with no input of its own that answers with the token.
class CTqFakeExpressionParserForWait : public CTqExpressionParser
{
public:
    explicit CTqFakeExpressionParserForWait(CTqDocument* pDocument)
        : CTqExpressionParser(pDocument, OdResBufPtr())
    {
    }
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override { pResult = pToken; }
};

// One answer of a wait as the command saw it.
struct Answer
{
    int type = 0;
    QString text;

    bool operator==(const Answer& other) const { return type == other.type && text == other.text; }
};

std::ostream& operator<<(std::ostream& out, const Answer& answer)
{
    return out << answer.type << " \"" << answer.text.toStdString() << '"';
}

Answer answerOf(const OdResBufPtr& pResult)
{
    Answer answer;
    answer.type = pResult.isNull() ? 0 : pResult->restype();
    if (answer.type == OdResBuf::kRtString)
        answer.text = pResult->getString().toQString();
    return answer;
}

// One drawing open and active, the program's execution context, and
// commands of the test that ask for input through the input step.
class TqInputWaitTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<TqProgramContext>();
        m_pDocument = Open();
        m_pUserIO = dynamic_cast<CTqUserIOImpl*>(m_pDocument->GetTqUserIO());
        ASSERT_NE(m_pUserIO, nullptr);
        // ASK waits for one answer in a request of its own.
        Add(L"_ASK", 0, [this] { m_answers.push_back(Ask(L"Value:", nullptr)); });
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kGroup);
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void Add(const OdString& global, OdInt32 flags, std::function<void()> body)
    {
        OdSmartPtr<CTqWaitingCommand> pCommand = OdRxObjectImpl<CTqWaitingCommand>::createObject();
        pCommand->Init(global, flags, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    // One request: its context, then the input step with the prompt.
    Answer Ask(const OdChar* prompt, CTqTracker* pTracker)
    {
        m_pUserIO->BeginInput();
        m_pUserIO->SetCurrentPrompt(prompt, false);
        OdResBufPtr pResult;
        m_pUserIO->GetInput(pTracker, prompt, true, false, false, nullptr, pResult);
        m_pUserIO->EndInput();
        return answerOf(pResult);
    }

    OdResBufPtr Type(const wchar_t* text)
    {
        return TqSendCommand(true, m_pDocument, nullptr, 1000, text, 5000);
    }

    // What the user does at the next wait.
    static void AnswerTyping(const wchar_t* text)
    {
        const QString typed = QString::fromWCharArray(text);
        CTqTestInputAnswers::Answer("typing " + typed, [typed](CTqDocument* pDocument) {
            TqSendCommand(true, pDocument, nullptr, 1000, typed.toStdWString().c_str(), 5000);
        });
    }
    static void AnswerEsc()
    {
        CTqTestInputAnswers::Answer("Esc", [](CTqDocument* pDocument) {
            TqSendCommand(true, pDocument, nullptr, -5002, 5000);
        });
    }

    QStringList Lines() const
    {
        return m_hub.Texts();
    }
    QStringList ExactLines() const
    {
        QStringList lines;
        for (const auto& output : m_hub.m_exactOutput)
            lines << output.first;
        return lines;
    }

    std::unique_ptr<TqProgramContext> m_pContext;
    CTqDocument* m_pDocument = nullptr;
    CTqUserIOImpl* m_pUserIO = nullptr;
    std::vector<Answer> m_answers;
};

} // namespace

// The answer comes from the input the command came with, from text typed
// ahead on the same line, or from text typed while the command waits; a
// token that gives no value leaves the command waiting.
TEST_F(TqInputWaitTest, AnAnswerComesQueuedTypedAheadOrTypedWhileWaiting)
{
    const double value = 2.5;
    TqSendCommand(false, m_pDocument, nullptr, 1000, L"ASK\n", 5001, value, 5000);
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(m_answers.back().type, OdResBuf::kRtDouble) << "a value of the sent chain";

    Type(L"ASK ahead\n");
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers.back(), (Answer{OdResBuf::kRtString, "ahead\n"}));
    EXPECT_TRUE(CTqTestInputAnswers::Prompts().isEmpty()) << "queued input needs no wait";
    // The command's record keeps the answer.
    const CTqHistoryObject* pRecord = TqProgramContext::CommandRecords().back();
    ASSERT_EQ(pRecord->GetChildCount(), 1u);
    const auto* pArg = dynamic_cast<const CTqHistoryArg*>(pRecord->GetChild(0));
    ASSERT_NE(pArg, nullptr);
    EXPECT_EQ(pArg->GetValue()->getString().toQString(), "ahead\n");

    AnswerTyping(L"later\n");
    Type(L"ASK\n");
    ASSERT_EQ(m_answers.size(), 3u);
    EXPECT_EQ(m_answers.back(), (Answer{OdResBuf::kRtString, "later\n"}));
    EXPECT_EQ(CTqTestInputAnswers::Prompts(), QStringList({"Value:"}));

    // A pause ("\") gives no value: the request waits on for the next
    // input.
    AnswerTyping(L"\\\n");
    AnswerTyping(L"resumed\n");
    Type(L"ASK\n");
    ASSERT_EQ(m_answers.size(), 4u);
    EXPECT_EQ(m_answers.back(), (Answer{OdResBuf::kRtString, "resumed\n"}));

    EXPECT_FALSE(m_pUserIO->IsPending());
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
    EXPECT_EQ(m_pContext->StackDepth(), 0u);
    EXPECT_TRUE(CTqApplication::GetTqEventFilter()->GetModalLoops().empty());
}

// While a request waits the engine says so, and remembers the execution
// context the command ran in: input sent now answers it.
TEST_F(TqInputWaitTest, AWaitingRequestIsPendingInTheContextItBeganIn)
{
    bool bPending = false;
    CTqExecutionContext* pLast = nullptr;
    CTqTestInputAnswers::Answer("look, then type", [&](CTqDocument* pDocument) {
        bPending = m_pUserIO->IsPending();
        pLast = m_pUserIO->GetLastExecutionContext();
        TqSendCommand(true, pDocument, nullptr, 1000, L"x\n", 5000);
    });
    EXPECT_FALSE(m_pUserIO->IsPending());
    Type(L"ASK\n");
    EXPECT_TRUE(bPending);
    EXPECT_EQ(pLast, m_pContext->get());
    EXPECT_FALSE(m_pUserIO->IsPending());
}

// Esc cancels the wait; the request's context goes and the initget flags of
// the base context are 0 again. No wait starts while the program exits or
// for a drawing that is not the active one.
TEST_F(TqInputWaitTest, EscCancelsAndTheStackReturnsToItsBase)
{
    int contextsInside = 0;
    int flagsInside = 0;
    Add(L"_RESTRICTED", 0, [&] {
        m_pUserIO->Initget(1);
        m_pUserIO->BeginInput();
        contextsInside = m_pUserIO->GetInputContextCount();
        flagsInside = m_pUserIO->GetInitGetFlags();
        OdResBufPtr pResult;
        m_pUserIO->GetInput(nullptr, L"Value:", false, false, false, nullptr, pResult);
        m_answers.push_back(answerOf(pResult));
        m_pUserIO->EndInput();
    });
    AnswerEsc();
    Type(L"RESTRICTED\n");
    EXPECT_EQ(contextsInside, 2);
    EXPECT_EQ(flagsInside, 1) << "a request takes the flags set before it";
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(m_answers.back().type, -5002);
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
    EXPECT_EQ(m_pUserIO->InitgetFlags(), 0);

    m_hub.m_bExiting = true;
    Type(L"ASK\n");
    m_hub.m_bExiting = false;
    CTqDocument* pOther = Open(false);
    OdResBufPtr pResult;
    dynamic_cast<CTqUserIOImpl*>(pOther->GetTqUserIO())->MessageLoop(true, false, false, nullptr, pResult, nullptr, false);
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers.back().type, -5002) << "the program exits";
    EXPECT_EQ(answerOf(pResult).type, -5002) << "not the active drawing";
    EXPECT_EQ(CTqTestInputAnswers::Prompts().size(), 1) << "only Esc's wait ran a loop";
}

// A click in the drawing's view gives the drawing point under it: on
// press, or with TOUCHSCREENMODE on the release. A
// press outside the window's drawing area or with another button gives
// nothing, and a point the manager is told to skip is no answer.
TEST_F(TqInputWaitTest, ClicksInTheDrawingWindowGivePoints)
{
    QWidget* pWindow = CTqCommandDocument::Of(m_pDocument)->GetOverallWindow();
    ASSERT_NE(pWindow, nullptr);
    pWindow->window()->resize(200, 100);
    pWindow->resize(200, 100);
    pWindow->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow->window()));
    CTqHostAppServices* pHost = m_hub.GetHostAppServices();
    const auto worldAt = [this](int x, int y) {
        OdGePoint3d point(x, y, 0);
        return point.transformBy(m_pDocument->GetActiveTqView()->deviceToWorldMatrix());
    };

    const auto waitOnce = [&](bool bPress, bool bRelease, std::function<void()> clicks) {
        CTqTestInputAnswers::Answer("click", [clicks](CTqDocument*) { clicks(); });
        OdResBufPtr pResult;
        m_pUserIO->MessageLoop(bPress, bRelease, false, nullptr, pResult, nullptr, false);
        return pResult;
    };
    const auto press = [pWindow](Qt::MouseButton button, QPoint at) {
        QTest::mousePress(pWindow, button, Qt::NoModifier, at);
    };
    const auto release = [pWindow](QPoint at) {
        QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, at);
    };

    OdResBufPtr pResult = waitOnce(true, false, [&] {
        press(Qt::RightButton, QPoint(5, 5));
        press(Qt::LeftButton, QPoint(12, 34));
    });
    ASSERT_EQ(answerOf(pResult).type, OdResBuf::kRtPoint3d);
    EXPECT_EQ(pResult->getPoint3d(), worldAt(12, 34));

    // The trackers see the click hit-tested in the view it was made in.
    CTqWaitWatcher watcher(m_pUserIO);
    CTqTestInputAnswers::Answer("click", [&](CTqDocument*) { press(Qt::LeftButton, QPoint(3, 4)); });
    m_pUserIO->MessageLoop(true, false, false, &watcher, pResult, nullptr, false);
    const OdGsView* pView = m_pDocument->GetActiveTqView();
    EXPECT_EQ(watcher.m_seen, (std::vector<std::pair<int, const OdGsView*>>{
                                  {CTqCustomEvent::kWaitBegins, pView},
                                  {QEvent::MouseButtonPress, pView},
                                  {CTqCustomEvent::kWaitEnds, pView}}));

    pHost->setTOUCHSCREENMODE(true);
    pResult = waitOnce(true, false, [&] {
        press(Qt::LeftButton, QPoint(1, 2));
        release(QPoint(40, 8));
    });
    pHost->setTOUCHSCREENMODE(false);
    ASSERT_EQ(answerOf(pResult).type, OdResBuf::kRtPoint3d);
    EXPECT_EQ(pResult->getPoint3d(), worldAt(40, 8)) << "touch: the release, not the press";

    pResult = waitOnce(false, true, [&] { release(QPoint(7, 9)); });
    EXPECT_EQ(pResult->getPoint3d(), worldAt(7, 9));

    // With DEBUGMODE2's touch bit, mouse events the system made from touches
    // count as touch input.
    const auto touch = [pWindow](QEvent::Type type, QPoint at) {
        QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(pWindow->mapToGlobal(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                          Qt::MouseEventSynthesizedBySystem);
        QCoreApplication::sendEvent(pWindow, &event);
    };
    pHost->setDEBUGMODE2(0x100000);
    pResult = waitOnce(true, false, [&] {
        touch(QEvent::MouseButtonPress, QPoint(2, 2));
        touch(QEvent::MouseButtonRelease, QPoint(21, 22));
    });
    pHost->setDEBUGMODE2(0);
    EXPECT_EQ(pResult->getPoint3d(), worldAt(21, 22));

    pResult = waitOnce(true, false, [&] {
        m_pUserIO->SkipCurrentInputPoint(true);
        press(Qt::LeftButton, QPoint(3, 3));
    });
    EXPECT_EQ(answerOf(pResult).type, OdResBuf::kRtNone);
    EXPECT_FALSE(m_pUserIO->IsSkipCurrentInputPoint()) << "a skip counts once";

    pWindow->window()->hide();
}

// A transparent command typed at a prompt runs inside the wait: its
// request takes the waiting request's flags and shows only its own
// tracker; then the waiting prompt comes back and waits on.
TEST_F(TqInputWaitTest, ATransparentCommandRunsInsideTheWait)
{
    CTqNamedTracker outer(QStringLiteral("outer"));
    CTqNamedTracker inner(QStringLiteral("inner"));
    int innerFlags = -1;
    Add(L"_INNER", kTransparent, [&] {
        innerFlags = m_pUserIO->GetInitGetFlags();
        m_answers.push_back(Ask(L"Inner value:", &inner));
    });
    Add(L"_OUTER", 0, [&] {
        m_pUserIO->Initget(8);
        m_answers.push_back(Ask(L"Outer value:", &outer));
    });

    QList<bool> shown;   // outer, inner: at the inner wait, then at the outer's again
    AnswerTyping(L"'INNER\n");
    CTqTestInputAnswers::Answer("look, then 5", [&](CTqDocument* pDocument) {
        shown << m_pUserIO->HasTracker(&outer) << m_pUserIO->HasTracker(&inner);
        TqSendCommand(true, pDocument, nullptr, 1000, L"5\n", 5000);
    });
    CTqTestInputAnswers::Answer("look, then 7", [&](CTqDocument* pDocument) {
        shown << m_pUserIO->HasTracker(&outer) << m_pUserIO->HasTracker(&inner);
        TqSendCommand(true, pDocument, nullptr, 1000, L"7\n", 5000);
    });
    Type(L"OUTER\n");

    EXPECT_EQ(innerFlags, 8);
    EXPECT_EQ(shown, QList<bool>({false, true, true, false}));
    EXPECT_FALSE(m_pUserIO->HasTracker(&outer));
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[0], (Answer{OdResBuf::kRtString, "5\n"}));
    EXPECT_EQ(m_answers[1], (Answer{OdResBuf::kRtString, "7\n"}));
    EXPECT_EQ(CTqTestInputAnswers::Prompts(),
              QStringList({"Outer value:", "Inner value:", "Outer value:"}));
    EXPECT_TRUE(Lines().contains(QStringLiteral("Resuming OUTER command.")))
        << Lines().join('|').toStdString();
    const QStringList exact = ExactLines();
    const int resumed = exact.lastIndexOf(QStringLiteral("Outer value:"));
    EXPECT_GT(resumed, exact.indexOf(QStringLiteral("Inner value:")))
        << "the outer prompt is shown again: " << exact.join('|').toStdString();
}

// A command that cancels like a command, typed transparently while another
// such command waits, cancels the waiting one and runs in its place; the
// waiting command itself typed again is ignored.
TEST_F(TqInputWaitTest, ACommandThatCancelsLikeCommandsReplacesTheWaitingOne)
{
    QStringList ran;
    Add(L"_DRAW", kCancelsLikeCommands, [&] {
        ran << "DRAW";
        m_answers.push_back(Ask(L"Draw to:", nullptr));
    });
    Add(L"_SKETCH", kCancelsLikeCommands, [&] {
        ran << "SKETCH";
        m_answers.push_back(Ask(L"Sketch to:", nullptr));
    });
    AnswerTyping(L"'DRAW\n");
    AnswerTyping(L"'SKETCH\n");
    AnswerTyping(L"1,1\n");
    Type(L"DRAW\n");

    EXPECT_EQ(ran, QStringList({"DRAW", "SKETCH"}));
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[0].type, -5002) << "DRAW was cancelled";
    EXPECT_EQ(m_answers[1], (Answer{OdResBuf::kRtString, "1,1\n"}));
    EXPECT_EQ(CTqTestInputAnswers::Prompts(), QStringList({"Draw to:", "Draw to:", "Sketch to:"}));
    EXPECT_EQ(CTqCommandDocument::Of(m_pDocument)->GetCommandStackDepth(), 0u);
}

// An error raised while the loop runs ends the wait and comes out of it
// (not through Qt's event dispatch), and leaves nothing of the wait
// behind: the trackers, the parser's white-space setting and the document
// the command window shows are as before.
TEST_F(TqInputWaitTest, AnErrorInTheWaitRestoresWhatTheWaitChanged)
{
    CTqLineOnlyCommandWindow window;
    SetTqCommandWindow(&window);
    CTqFakeExpressionParserForWait parser(m_pDocument);
    parser.SetIgnoreWhiteSpace(false);
    m_pUserIO->SetParameterParser(&parser);
    CTqNamedTracker outer(QStringLiteral("outer"));
    CTqFailingTracker failing;
    CTqWaitWatcher watcher(m_pUserIO);
    m_pUserIO->PushTrackers(&outer, nullptr);

    QWidget* pWindow = CTqCommandDocument::Of(m_pDocument)->GetOverallWindow();
    bool bShownDuringWait = false;
    CTqTestInputAnswers::Answer("a failing click", [&](CTqDocument*) {
        bShownDuringWait = window.GetTqDocument() == m_pDocument && parser.IsWhiteSpaceIgnored();
        QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    });
    OdResBufPtr pResult;
    const std::vector<CTqTracker*> extra{&watcher, &failing};
    EXPECT_THROW(m_pUserIO->MessageLoop(false, true, true, nullptr, pResult, &extra, false),
                 OdError);

    EXPECT_TRUE(bShownDuringWait);
    EXPECT_EQ(answerOf(pResult).type, -5001);
    const OdGsView* pView = m_pDocument->GetActiveTqView();
    EXPECT_EQ(watcher.m_seen, (std::vector<std::pair<int, const OdGsView*>>{
                                  {CTqCustomEvent::kWaitBegins, pView},
                                  {CTqCustomEvent::kWaitEnds, pView}}))
        << "a tracker that saw the wait begin sees it end";
    EXPECT_FALSE(parser.IsWhiteSpaceIgnored());
    EXPECT_EQ(window.GetTqDocument(), nullptr);
    EXPECT_FALSE(m_pUserIO->HasTracker(&failing));
    EXPECT_TRUE(m_pUserIO->HasTracker(&outer)) << "the interrupted wait's tracker is back";
    EXPECT_TRUE(CTqApplication::GetTqEventFilter()->GetModalLoops().empty());

    m_pUserIO->PopTrackers(&outer, nullptr);
    m_pUserIO->SetParameterParser(nullptr);
    SetTqCommandWindow(nullptr);
}

// A wait starts from the drawing point under the cursor in the active
// view, not from the point the request began with, and the trackers are
// told of its begin and end as events of that view.
TEST_F(TqInputWaitTest, AWaitStartsAtTheCursorOfTheActiveView)
{
    OdGsView* pView = m_pDocument->GetActiveTqView();
    ASSERT_NE(pView, nullptr);
    pView->onSize(300, 200);
    pView->setView(OdGePoint3d(100, 50, 0), 40);
    const QPoint cursor(30, 170);
    QMouseEvent move(QEvent::MouseMove, cursor, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    m_pUserIO->InitializeHitTestInfo(pView, &move);
    OdGePoint3d expected(cursor.x(), cursor.y(), 0);
    expected.transformBy(pView->deviceToWorldMatrix());

    CTqWaitWatcher watcher(m_pUserIO);
    Add(L"_WATCHED", 0, [&] { m_answers.push_back(Ask(L"Point:", &watcher)); });
    OdGePoint3d atWait;
    CTqTestInputAnswers::Answer("look, then type", [&](CTqDocument* pDocument) {
        atWait = m_pUserIO->GetPrimaryPoint();
        TqSendCommand(true, pDocument, nullptr, 1000, L"x\n", 5000);
    });
    Type(L"WATCHED\n");

    EXPECT_EQ(atWait, expected);
    EXPECT_EQ(watcher.m_seen, (std::vector<std::pair<int, const OdGsView*>>{
                                  {CTqCustomEvent::kWaitBegins, pView},
                                  {CTqCustomEvent::kWaitEnds, pView}}));
}

// A kit error that another handler raises while a command waits (a cancel
// from a dialog, a failed variable) ends that command's wait and comes out
// of it, as an error of the wait itself would, instead of crossing Qt's
// event dispatch; nothing else reports it.
TEST_F(TqInputWaitTest, AKitErrorOfAnotherHandlerEndsTheWaitingCommand)
{
    struct Row
    {
        const char* why;
        std::function<void()> raise;
        std::function<bool(std::exception_ptr)> isIt;
    };
    const auto is = [](auto tag) {
        return [](std::exception_ptr pError) {
            try {
                std::rethrow_exception(pError);
            } catch (const decltype(tag)&) {
                return true;
            } catch (...) {
                return false;
            }
        };
    };
    const Row rows[] = {
        {"a cancel", [] { throw OdEdCancel(); }, is(OdEdCancel())},
        {"an error", [] { throw OdError(eInvalidInput); }, is(OdError(eInvalidInput))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        bool bDelivered = true;
        CTqTestInputAnswers::Answer("a handler fails", [&](CTqDocument*) {
            QObject receiver;
            QEvent event(QEvent::User);
            bDelivered = CTqApplication::Deliver(&receiver, &event, [&](QObject*, QEvent*) -> bool {
                row.raise();
                return true;
            });
        });
        OdResBufPtr pResult;
        std::exception_ptr pRaised;
        try {
            m_pUserIO->MessageLoop(true, false, false, nullptr, pResult, nullptr, false);
        } catch (...) {
            pRaised = std::current_exception();
        }
        ASSERT_TRUE(pRaised) << "the wait ended without the error";
        EXPECT_TRUE(row.isIt(pRaised));
        EXPECT_FALSE(bDelivered);
        EXPECT_EQ(answerOf(pResult).type, -5001);
        EXPECT_TRUE(Lines().isEmpty()) << Lines().join('|').toStdString();
        EXPECT_TRUE(CTqApplication::GetTqEventFilter()->GetModalLoops().empty());
    }
}

// A text that fits several keywords is asked about until one keyword, no
// keyword or a cancel decides; an empty answer or another ambiguous one
// asks again.
TEST_F(TqInputWaitTest, AnAmbiguousKeywordIsClarifiedByAsking)
{
    int code = 0;
    CTqString chosen;
    Add(L"_CLARIFY", 0, [&] {
        m_pUserIO->Initget(0, {L"_Yes", L"_Yellow", L"_No"}, {L"Yes", L"Yellow", L"No"});
        chosen = CTqString();
        code = CTqUserIOImpl::ProcessAmbiguousKeywords(
            m_pUserIO, m_pUserIO->GetKeywordsResolver(), {0, 1}, &chosen);
    });
    const QString ambiguous = "\nAmbiguous response, please clarify...";
    const QString invalid = "\nInvalid option keyword.";
    const QString question = "\nYes or Yellow? ";

    struct Row
    {
        const char* why;
        std::vector<const wchar_t*> answers;   // null: Esc
        int code;
        QString chosen;
        QStringList messages;   // the clarification's own lines, in order
    };
    const Row rows[] = {
        {"one keyword", {L"yel\n"}, 5100, "_Yellow", {ambiguous}},
        {"ambiguous again asks again", {L"ye\n", L"yes\n"}, 5100, "_Yes", {ambiguous, ambiguous}},
        {"an empty answer asks again", {L"\n", L"no\n"}, 5100, "_No", {ambiguous, invalid}},
        {"no keyword", {L"maybe\n"}, -5001, "", {ambiguous}},
        {"Esc", {nullptr}, -5002, "", {ambiguous}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_hub.m_exactOutput.clear();
        for (const wchar_t* answer : row.answers) {
            if (answer)
                AnswerTyping(answer);
            else
                AnswerEsc();
        }
        Type(L"CLARIFY\n");
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(chosen.toQString(), row.chosen);
        QStringList messages;
        int questions = 0;
        for (const QString& line : ExactLines()) {
            if (line == ambiguous || line == invalid)
                messages << line;
            questions += line == question ? 1 : 0;
        }
        EXPECT_EQ(messages, row.messages);
        EXPECT_EQ(questions, static_cast<int>(row.answers.size()));
        if (!row.answers.back()) {
            EXPECT_TRUE(ExactLines().contains(QStringLiteral("\u201CCancel\u201D")));
        }
        EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
    }
}

// An answer is echoed on the command line by its kind.
TEST_F(TqInputWaitTest, AnswersAreEchoedByKind)
{
    CTqLineOnlyCommandWindow window;
    SetTqCommandWindow(&window);
    CTqFakeExpressionParserForWait quiet(m_pDocument);
    quiet.SuppressSystemOutput(true);
    const auto text = [](const wchar_t* value) {
        OdResBufPtr pAnswer = OdResBuf::newRb(OdResBuf::kRtString);
        pAnswer->setString(value);
        return pAnswer;
    };
    OdResBufPtr pReal = OdResBuf::newRb(OdResBuf::kRtDouble);
    pReal->setDouble(1.5);

    struct Row
    {
        const char* why;
        OdResBufPtr pAnswer;
        bool bLiteralInput;
        bool bQuiet;
        QStringList echoed;
    };
    const Row rows[] = {
        {"a cancel", OdResBuf::newRb(-5002), false, false, {"\u201CCancel\u201D"}},
        {"an error", OdResBuf::newRb(-5001), false, false, {"\u201CError\u201D"}},
        {"text, encoded", text(L"a<b"), false, false, {"a&lt;b\n"}},
        {"a number", pReal, false, false, {"1.5\n"}},
        {"empty text: nothing", text(L""), false, false, {}},
        {"what was typed is on the line: only its end", text(L"a<b"), true, false, {"\n"}},
        {"a cancel even then", OdResBuf::newRb(-5002), true, false, {"\u201CCancel\u201D"}},
        {"the parser keeps system output quiet", OdResBuf::newRb(-5002), false, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_hub.m_exactOutput.clear();
        window.m_line.GetLineData()[CTqCommandWindowContext::kInput] =
            row.bLiteralInput ? CTqString(L"a<b") : CTqString();
        m_pUserIO->SetParameterParser(row.bQuiet ? &quiet : nullptr);
        m_pUserIO->PrintParameter(row.pAnswer);
        EXPECT_EQ(ExactLines(), row.echoed);
    }
    m_pUserIO->SetParameterParser(nullptr);
    SetTqCommandWindow(nullptr);
}

// A wait that no queued answer covers fails the test with its prompt and
// ends cancelled instead of hanging.
TEST_F(TqInputWaitTest, AWaitNothingAnswersFailsWithItsPrompt)
{
    EXPECT_NONFATAL_FAILURE(Type(L"ASK\n"), "Value:");
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_EQ(m_answers.back().type, -5002);
    CTqTestInputAnswers::Answer("never used", [](CTqDocument*) {});
    EXPECT_NONFATAL_FAILURE(CTqTestInputAnswers::ExpectAllAnswersUsed(), "never used");
}

// While loops wait, the application's event filter hands an event to the
// newest loop of one document: the document a custom event names, else the
// active one.
TEST_F(TqInputWaitTest, EventsReachTheNewestLoopOfTheirDocument)
{
    CTqDocument* pOther = Open(false);
    CTqFakeExpressionParserForWait answers(m_pDocument);
    OdResBufPtr pQueued = OdResBuf::newRb(OdResBuf::kRtString);
    pQueued->setString(L"for the active drawing");
    answers.SetBuffer(pQueued, false);
    m_pUserIO->SetParameterParser(&answers);
    CTqEventFilter* pFilter = CTqApplication::GetTqEventFilter();
    {
        CTqModalEventLoop older(m_pDocument, true, false);
        CTqModalEventLoop other(pOther, true, false);
        CTqModalEventLoop newer(m_pDocument, true, false);
        EXPECT_EQ(pFilter->GetNewestLoopOf(m_pDocument), &newer);
        EXPECT_EQ(pFilter->GetNewestLoopOf(pOther), &other);

        CTqCustomEvent forOther(CTqCustomEvent::kInputToken, pOther);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &forOther);
        EXPECT_FALSE(newer.IsDone()) << "the other drawing's parser has nothing";
        CTqCustomEvent forActive(CTqCustomEvent::kInputToken, m_pDocument);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &forActive);
        EXPECT_TRUE(newer.IsDone());
        EXPECT_FALSE(older.IsDone());
        EXPECT_EQ(answerOf(newer.GetResult()), (Answer{5005, "for the active drawing"}));
    }
    EXPECT_TRUE(pFilter->GetModalLoops().empty());
    m_pUserIO->SetParameterParser(nullptr);
}

// The application's filter registers itself with the kernel as it is made,
// and a loop registers with the filter registered there. Without one nothing
// would ever hand a loop an event: its wait ends cancelled at once instead
// of hanging.
TEST_F(TqInputWaitTest, LoopsWaitOnlyWithTheFilterRegisteredInTheKernel)
{
    CTqEventFilter* pFilter = CTqApplication::GetTqEventFilter();
    EXPECT_EQ(GetTqApplicationEventFilter(), pFilter);
    SetTqApplicationEventFilter(nullptr);
    {
        CTqModalEventLoop loop(m_pDocument, true, false);
        EXPECT_TRUE(pFilter->GetModalLoops().empty());
        loop.Wait(QStringLiteral("Value:"));
        EXPECT_TRUE(loop.IsDone());
        EXPECT_EQ(answerOf(loop.GetResult()).type, TqResult::kCancel);
    }
    SetTqApplicationEventFilter(pFilter);
    {
        CTqModalEventLoop loop(m_pDocument, true, false);
        EXPECT_EQ(pFilter->GetNewestLoopOf(m_pDocument), &loop);
    }
    EXPECT_TRUE(pFilter->GetModalLoops().empty());
}
