#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"

#include <app/TqApplication.h>
#include <app/TqEventFilter.h>
#include <commands/TqCommandDocument.h>
#include <input/TqModalEventLoop.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqTracker.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <limits>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// A cursor position as "(x, y)" in failure messages.
static void PrintTo(const QPoint& point, std::ostream* pOut)
{
    *pOut << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

// The application's filter, asked as Qt asks it.
bool Filter(QObject* pWatched, QEvent* pEvent)
{
    QObject* pFilter = CTqApplication::GetTqEventFilter();
    return pFilter->eventFilter(pWatched, pEvent);
}

// A waiting request's loop that writes its name down when it is asked, and
// answers as it was told.
class CTqListeningLoop : public CTqModalEventLoop
{
public:
    CTqListeningLoop(CTqDocument* pDocument, QString name, QStringList* pLog, bool bAnswer)
        : CTqModalEventLoop(pDocument, true, false)
        , m_name(std::move(name))
        , m_pLog(pLog)
        , m_bAnswer(bAnswer)
    {
    }
    bool eventFilter(QObject*, QEvent*) override
    {
        *m_pLog << m_name;
        return m_bAnswer;
    }

private:
    QString m_name;
    QStringList* m_pLog;
    bool m_bAnswer;
};

// Runs no input: writes down each send (its drawing, its chain, whether it
// was typed input and whether hidden commands were allowed).
class CTqRecordingContext : public CTqExecutionContext
{
public:
    struct Send
    {
        CTqDocument* pDocument;
        QStringList chain;   // "type" or "type:text" per item
        bool bRaw;
        bool bHiddenAllowed;
    };

    CTqRecordingContext() : CTqExecutionContext(kApplication) {}

    CTqExpressionParser* GetTqExpressionParser() const override { return nullptr; }
    OdResBufPtr Run(CTqExpressionParser* pParser) override
    {
        Send send{pParser->GetTqDocument(), {}, pParser->IsMacroSymbolsIgnored(),
                  pParser->IsHiddenCommandAllowed()};
        for (OdResBufPtr pItem = pParser->GetBuffer(); !pItem.isNull(); pItem = pItem->next()) {
            QString item = QString::number(pItem->restype());
            if (pItem->restype() == OdResBuf::kRtString)
                item += ":" + pItem->getString().toQString();
            send.chain << item;
        }
        m_sends.push_back(send);
        delete pParser;   // the context that runs a parser disposes of it
        return OdResBuf::newRb(5100);
    }
    ExecutionMode GetExecutionMode() const override { return kNormal; }
    void SetExecutionMode(ExecutionMode) override {}

    std::vector<Send> m_sends;
};

// A tracker called first that writes down the cursor moves it sees, and
// whether a user break could abort the update meanwhile.
class CTqMoveTracker : public CTqTracker
{
public:
    explicit CTqMoveTracker(const CTqInputPointManagerImpl* pManager)
        : CTqTracker("test move tracker"), m_pManager(pManager)
    {
    }
    bool IsEager() const override { return true; }
    bool TrackEvent(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseMove) {
            const auto* pMove = static_cast<const QMouseEvent*>(pEvent);
            m_positions << pMove->pos();
            m_bPlain = m_bPlain && pMove->button() == Qt::NoButton
                       && pMove->buttons() == Qt::NoButton
                       && pMove->modifiers() == Qt::NoModifier;
            m_bAbortAllowedDuringMove = m_pManager->IsAbortOperationAllowed();
        }
        return false;
    }

    const CTqInputPointManagerImpl* m_pManager;
    QList<QPoint> m_positions;
    bool m_bPlain = true;
    bool m_bAbortAllowedDuringMove = true;
};

OdResBufPtr CommandChain(const wchar_t* name)
{
    OdResBufPtr pChain = OdResBuf::newRb(OdResBuf::kRtString);
    pChain->setString(name);
    return pChain;
}

} // namespace

// Two open drawings, the first one active, and a third that was closed but
// is still referenced (events posted before its close may name it). A
// recording execution context stands in for the program's, so that sends
// are written down instead of run.
class TqEventFilterTest : public TqDocumentManagerFixture
{
protected:
    enum Doc
    {
        kNone,
        kFirst,
        kSecond,
        kClosed
    };

    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pFirst = Open(true);
        m_pSecond = Open(false);
        m_pClosed = Open(false);
        m_pManager->CloseDocument(m_pClosed.get());
        ASSERT_FALSE(m_pClosed->IsValid());
        m_pManager->SetActiveDocument(static_cast<CTqDocument*>(m_pFirst));
        m_pSavedContext = CTqExecutionContext::GetActiveTqExecutionContext();
        CTqExecutionContext::SetActiveTqExecutionContext(&m_context);
        ASSERT_TRUE(CTqApplication::GetTqEventFilter()->GetModalLoops().empty());
    }
    void TearDown() override
    {
        CTqExecutionContext::SetActiveTqExecutionContext(m_pSavedContext);
        while (!CTqApplication::GetPostedExpr().isNull()) {
        }
        m_pClosed.release();
        TqDocumentManagerFixture::TearDown();
    }

    CTqDocument* Document(Doc doc) const
    {
        switch (doc) {
        case kFirst:
            return m_pFirst;
        case kSecond:
            return m_pSecond;
        case kClosed:
            return m_pClosed.get();
        case kNone:
            break;
        }
        return nullptr;
    }
    static CTqInputPointManagerImpl* Input(CTqDocument* pDocument)
    {
        return CTqCommandDocument::Of(pDocument)->GetTqInputPointManager();
    }

    CTqDocument* m_pFirst = nullptr;
    CTqDocument* m_pSecond = nullptr;
    OdSmartPtr<CTqDocument> m_pClosed;
    CTqRecordingContext m_context;
    CTqExecutionContext* m_pSavedContext = nullptr;
};

// Which waiting loop an event reaches, whose input-point manager is told,
// and whether the event goes on to its receiver.
TEST_F(TqEventFilterTest, EventsReachOnlyTheNewestLoopOfTheirDocument)
{
    struct Loop
    {
        const char* name;
        Doc doc;
    };
    struct Row
    {
        const char* why;
        std::vector<Loop> loops;   // oldest first
        Doc active;
        int type;                  // a key press for Qt's own
        Doc named;                 // the document the custom event names
        bool bLoopAnswer;
        const char* reached;       // the loop asked; "" for none
        bool bConsumed;
        Doc told;                  // whose input-point manager got the event
    };
    const int key = QEvent::KeyPress;
    const int input = CTqCustomEvent::kInputToken;
    const Row rows[] = {
        {"a key press: the newest loop of the active drawing only",
         {{"first", kFirst}, {"second", kSecond}}, kSecond, key, kNone, true, "second", true,
         kNone},
        {"the loop's answer is the filter's", {{"first", kFirst}, {"second", kSecond}}, kSecond,
         key, kNone, false, "second", false, kNone},
        {"input for the first drawing: its loop, though the other is newer",
         {{"first", kFirst}, {"second", kSecond}}, kSecond, input, kFirst, false, "first", false,
         kFirst},
        {"two loops of one drawing: the newest only",
         {{"older", kFirst}, {"other", kSecond}, {"newer", kFirst}}, kFirst, key, kNone, false,
         "newer", false, kNone},
        {"input without loops: told, then on to its receiver", {}, kFirst, input, kFirst, true,
         "", false, kFirst},
        {"input with loops but none of its drawing: consumed", {{"second", kSecond}}, kSecond,
         input, kFirst, true, "", true, kFirst},
        {"input for a closed drawing: nobody told, the active drawing's loop",
         {{"first", kFirst}, {"second", kSecond}}, kFirst, input, kClosed, false, "first", false,
         kNone},
        {"a report without a drawing: the active drawing's loop",
         {{"first", kFirst}, {"second", kSecond}}, kFirst, CTqCustomEvent::kMissingReferences,
         kNone, true, "first", true, kNone},
        {"a command's end: its input-point manager, no loop", {{"second", kSecond}}, kSecond,
         CTqCustomEvent::kCommandEnded, kSecond, false, "", true, kSecond},
        {"a render-library notification for a closed drawing: consumed, nobody told",
         {{"first", kFirst}}, kFirst, 1291, kClosed, false, "", true, kNone},
    };
    QObject watched;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QStringList asked;
        std::vector<std::unique_ptr<CTqListeningLoop>> loops;
        for (const Loop& loop : row.loops)
            loops.push_back(std::make_unique<CTqListeningLoop>(Document(loop.doc), loop.name,
                                                               &asked, row.bLoopAnswer));
        m_pManager->SetActiveDocument(Document(row.active));
        const int before[] = {Input(m_pFirst)->GetUpdateTrackersCount(),
                              Input(m_pSecond)->GetUpdateTrackersCount(),
                              Input(m_pClosed.get())->GetUpdateTrackersCount()};

        std::unique_ptr<QEvent> pEvent;
        if (row.type == key)
            pEvent = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        else
            pEvent = std::make_unique<CTqCustomEvent>(row.type, Document(row.named));
        EXPECT_EQ(Filter(&watched, pEvent.get()), row.bConsumed);

        EXPECT_EQ(asked, row.reached[0] ? QStringList{row.reached} : QStringList());
        const Doc docs[] = {kFirst, kSecond, kClosed};
        for (int i = 0; i < 3; ++i) {
            CTqInputPointManagerImpl* pInput = Input(Document(docs[i]));
            const bool bTold = docs[i] == row.told;
            EXPECT_EQ(pInput->GetUpdateTrackersCount(), before[i] + (bTold ? 1 : 0))
                << "document " << i;
            if (bTold) {
                EXPECT_EQ(pInput->GetLastUpdateTrackersType(), row.type);
            }
        }
    }
    EXPECT_TRUE(CTqApplication::GetTqEventFilter()->GetModalLoops().empty());
}

// Each turn runs one posted expression, as typed input of the active
// drawing with hidden commands allowed; a turn with nothing queued does
// nothing. Both are taken by the filter.
TEST_F(TqEventFilterTest, EachTurnRunsOnePostedExpression)
{
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(m_pSecond));
    CTqApplication::AppendPostedExpr(CommandChain(L"_ONE"));
    CTqApplication::AppendPostedExpr(CommandChain(L"_TWO"));
    QObject watched;
    QEvent turn(static_cast<QEvent::Type>(CTqCustomEvent::kRunPostedExpression));

    EXPECT_TRUE(Filter(&watched, &turn));
    ASSERT_EQ(m_context.m_sends.size(), 1U);
    EXPECT_EQ(CTqApplication::GetPostedExprCount(), 1U);
    const CTqRecordingContext::Send& first = m_context.m_sends[0];
    EXPECT_EQ(first.pDocument, static_cast<CTqDocument*>(m_pSecond));
    EXPECT_EQ(first.chain, QStringList{"5005:_ONE"});
    EXPECT_TRUE(first.bRaw);
    EXPECT_TRUE(first.bHiddenAllowed);

    EXPECT_TRUE(Filter(&watched, &turn));
    ASSERT_EQ(m_context.m_sends.size(), 2U);
    EXPECT_EQ(m_context.m_sends[1].chain, QStringList{"5005:_TWO"});

    EXPECT_TRUE(Filter(&watched, &turn));
    EXPECT_EQ(m_context.m_sends.size(), 2U);
}

// The exit request cancels twice before the exit command, in the active
// drawing, as typed input with the default settings.
TEST_F(TqEventFilterTest, TheExitRequestCancelsTwiceThenExits)
{
    m_pManager->SetActiveDocument(static_cast<CTqDocument*>(m_pSecond));
    QObject watched;
    CTqCustomEvent exit(CTqCustomEvent::kExitRequest, m_pFirst);
    EXPECT_TRUE(Filter(&watched, &exit));
    ASSERT_EQ(m_context.m_sends.size(), 1U);
    const CTqRecordingContext::Send& send = m_context.m_sends[0];
    EXPECT_EQ(send.pDocument, static_cast<CTqDocument*>(m_pSecond));
    EXPECT_EQ(send.chain, QStringList({"-5002", "-5002", "5005:_EXIT"}));
    EXPECT_TRUE(send.bRaw);
    EXPECT_FALSE(send.bHiddenAllowed);
}

// A cursor position from outside moves the active drawing's cursor to the
// nearest pixel, a half going up, with user breaks held off for the update;
// the event goes on to its receiver.
TEST_F(TqEventFilterTest, ACursorPositionMovesTheActiveDrawingsTrackers)
{
    CTqMoveTracker tracker(Input(m_pFirst));
    CTqMoveTracker other(Input(m_pSecond));
    Input(m_pFirst)->AddTracker(&tracker, false);
    Input(m_pSecond)->AddTracker(&other, false);
    struct Row
    {
        const char* why;
        double x;
        double y;
        QPoint expected;
    };
    const Row rows[] = {
        {"whole numbers stay", 7.0, 8.0, QPoint(7, 8)},
        {"a half goes up, also below zero", 2.5, -2.5, QPoint(3, -2)},
        {"below a half goes down", 2.4999, -0.5000001, QPoint(2, -1)},
        {"the double just below a half is below it", 0.49999999999999994, -0.5, QPoint(0, 0)},
    };
    QObject watched;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        tracker.m_positions.clear();
        // The event names the other drawing: the active one moves all the same.
        CTqCustomEvent move(CTqCustomEvent::kCursorMove, m_pSecond, row.x, row.y);
        EXPECT_FALSE(Filter(&watched, &move));
        EXPECT_EQ(tracker.m_positions, QList<QPoint>{row.expected});
        EXPECT_FALSE(tracker.m_bAbortAllowedDuringMove);
        EXPECT_TRUE(Input(m_pFirst)->IsAbortOperationAllowed());
    }
    EXPECT_TRUE(tracker.m_bPlain) << "no button, no modifier";
    EXPECT_TRUE(other.m_positions.isEmpty());

    // Without a point, with a point that is no place, or without an active
    // drawing, nothing moves.
    tracker.m_positions.clear();
    CTqCustomEvent noPoint(CTqCustomEvent::kCursorMove, m_pFirst);
    EXPECT_FALSE(Filter(&watched, &noPoint));
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInfinity = std::numeric_limits<double>::infinity();
    for (const auto& [x, y] : {std::pair{kNaN, 1.0}, std::pair{1.0, kNaN}, std::pair{kInfinity, 1.0},
                               std::pair{1.0, -kInfinity}}) {
        CTqCustomEvent nowhere(CTqCustomEvent::kCursorMove, m_pFirst, x, y);
        EXPECT_FALSE(Filter(&watched, &nowhere));
    }
    EXPECT_TRUE(tracker.m_positions.isEmpty());
    m_pManager->CloseDocument(m_pFirst);
    m_pManager->CloseDocument(m_pSecond);
    ASSERT_EQ(ACTIVE_DOCUMENT(), nullptr);
    CTqCustomEvent noDrawing(CTqCustomEvent::kCursorMove, nullptr, 1.0, 1.0);
    EXPECT_FALSE(Filter(&watched, &noDrawing));
    EXPECT_TRUE(tracker.m_positions.isEmpty());
}

// The check for missing references runs on the active drawing's database
// through the document manager, and only with an active drawing.
TEST_F(TqEventFilterTest, TheReferenceCheckLooksAtTheActiveDrawing)
{
    CTqFakeDocumentManager documents;
    OdStaticRxObject<CTqFakeDocument> active;
    const CTqDatabasePtr pDb = NewDatabase();
    active.m_pDatabase = pDb.get();
    CTqDocumentManager* pReal = m_hub.m_pDocumentManager;
    m_hub.m_pDocumentManager = &documents;
    QObject watched;
    CTqCustomEvent check(CTqCustomEvent::kCheckMissingReferences, nullptr);

    EXPECT_FALSE(Filter(&watched, &check));
    EXPECT_TRUE(documents.m_checkedForReferences.empty()) << "no active drawing";
    documents.m_pActiveDocument = &active;
    EXPECT_FALSE(Filter(&watched, &check));
    EXPECT_EQ(documents.m_checkedForReferences, std::vector<CTqDatabase*>{pDb.get()});
    m_hub.m_pDocumentManager = pReal;
}

// A mouse press while a pop-up is open marks the pop-up so that the press
// which closes it is not given again to the widget under it; other events
// leave it unmarked.
TEST(TqEventFilterPopup, APressMarksTheOpenPopupNotToReplayIt)
{
    QMenu menu;
    menu.addAction("item");
    menu.popup(QPoint(10, 10));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    QObject watched;

    const QPointF at(5, 5);
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    EXPECT_FALSE(Filter(&watched, &move));
    EXPECT_FALSE(Filter(&watched, &release));
    EXPECT_FALSE(menu.testAttribute(Qt::WA_NoMouseReplay));

    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_FALSE(Filter(&watched, &press)) << "the press itself goes on";
    EXPECT_TRUE(menu.testAttribute(Qt::WA_NoMouseReplay));
    menu.close();
}
