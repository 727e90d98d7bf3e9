#include "support/TqPointInputFixture.h"

#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqViewWidget.h>

#include <kernel/TqAPI.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqTracker.h>

#include <kit/OdGeVector3d.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <functional>

namespace {

const QString kOutside = "\nOutside drawing boundaries\n";

// Hands queued values to the requests as they are, as a script's already
// resolved answers come.
class CTqQueuedValues : public CTqExpressionParser
{
public:
    explicit CTqQueuedValues(CTqDocument* pDocument) : CTqExpressionParser(pDocument, OdResBufPtr()) {}
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override { pResult = pToken; }
};

// A move of the cursor over the widget, delivered now.
void moveTo(QWidget* pWidget, const QPoint& position)
{
    QMouseEvent move(QEvent::MouseMove, position, pWidget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &move);
}

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

QString pointText(const OdGePoint3d& point)
{
    return QString("5009 %1,%2,%3").arg(number(point.x), number(point.y), number(point.z));
}

// A result list as "type value" lines.
QStringList describe(const zpk_resbufW* pList)
{
    QStringList lines;
    for (const zpk_resbufW* p = pList; p; p = p->next) {
        switch (p->type) {
        case 5001:
            lines << "5001 " + number(p->value.real);
            break;
        case 5003:
            lines << "5003 " + QString::number(p->value.shortInt);
            break;
        case 5005:
            lines << "5005 " + QString::fromWCharArray(p->value.text);
            break;
        case 5009:
            lines << pointText(OdGePoint3d(p->value.point[0], p->value.point[1], p->value.point[2]));
            break;
        default:
            lines << QString::number(p->type) + " ?";
            break;
        }
    }
    return lines;
}

QStringList pointList(const OdGePoint3d& world, const OdGePoint3d& ucs, const QString& text)
{
    return {"5003 4", pointText(world), pointText(ucs), "5005 " + text, "5003 3"};
}

// One graphic read as the caller sees it.
struct GrRead
{
    int code = 0;
    int type = 0;
    QString value;   // the node as describe writes it
};

// The active drawing with its view, 300 x 200 pixels around (100, 50), 40
// drawing units high: pixels are not drawing units. The raw-input requests
// run in the command PT, answered by what the user types or does at each
// wait.
class TqZPKInputTest : public TqPointInputFixture
{
protected:
    void SetUp() override
    {
        TqPointInputFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ShowView(OdGePoint3d(100, 50, 0), 40));
        m_pApi = m_pDocument->GetTqAPI();
        ASSERT_NE(m_pApi, nullptr);
    }

    // One free-form input in PT; before runs in the command first.
    QStringList Input(std::function<void()> before = nullptr, int kinds = 0)
    {
        zpk_resbufW* pList = nullptr;
        m_pDb->setERRNO(7);
        Run([&] {
            if (before)
                before();
            pList = m_pUserIO->GetInputZPK(L"Input: ", kinds);
        });
        return Take(pList);
    }
    QStringList Take(zpk_resbufW* pList)
    {
        const QStringList lines = describe(pList);
        EXPECT_EQ(m_pDb->getERRNO(), pList ? 0 : 52);
        m_pApi->zpk_relrbW(pList);
        return lines;
    }

    // Actions of the user at the wait, on the view.
    void AnswerInView(const QString& label, std::function<void(QWidget*)> action)
    {
        CTqViewWidget* pView = m_pView;
        CTqTestInputAnswers::Answer(label, [pView, action](CTqDocument*) { action(pView); });
    }

    GrRead Read(int trackFlags, int cursorType, bool bReportMotion)
    {
        GrRead read;
        zpk_resbufW node{};
        read.type = cursorType;
        m_pDb->setERRNO(7);
        Run([&] { read.code = m_pUserIO->GetGrReadZPK(trackFlags, &read.type, &node, bReportMotion); });
        if (read.code == 5100) {
            EXPECT_EQ(m_pDb->getERRNO(), 0);
            read.value = describe(&node).value(0);
        }
        if (node.type == 5005) {
            // The copied text is the caller's, freed as a list's text is.
            zpk_resbufW* pOwner = m_pApi->zpk_newrbW(5005);
            pOwner->value.text = node.value.text;
            m_pApi->zpk_relrbW(pOwner);
        }
        return read;
    }

    void SetRotatedUcs()
    {
        // x along the world's y, y along the world's -x.
        for (const auto& [name, value] :
             {std::pair<const OdChar*, OdGePoint3d>{L"UCSXDIR", OdGePoint3d(0, 1, 0)},
              {L"UCSYDIR", OdGePoint3d(-1, 0, 0)}}) {
            OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint3d);
            pValue->setPoint3d(value);
            m_pDb->setHeaderValue(name, pValue.get());
        }
    }

    OdGePoint3d AtPixel(const QPoint& pixel) const { return m_pView->DeviceToWorld(pixel); }

    CTqAPI* m_pApi = nullptr;
};

} // namespace

// What the user types gives its list; typed text is tried as a point, then
// as a keyword, and a number alone waits for what follows it.
TEST_F(TqZPKInputTest, TypedInputGivesItsList)
{
    const auto undo = [this] { m_pUserIO->Initget(0, {L"_Undo"}, {L"Undo"}); };
    struct Row
    {
        const char* why;
        QStringList typed;
        std::function<void()> before;
        QStringList list;
    };
    const Row rows[] = {
        {"Esc cancels", {"<Esc>"}, nullptr, {"5003 1"}},
        {"a point", {"10,20"}, nullptr, pointList({10, 20, 0}, {10, 20, 0}, "10,20")},
        {"text that is no point", {"hello"}, nullptr, {"5003 8", "5005 hello", "5003 2"}},
        {"an empty answer is empty text", {""}, nullptr, {"5003 8", "5005 ", "5003 2"}},
        {"a keyword: the text and the keyword", {"u"}, undo,
         {"5003 512", "5005 u", "5005 _Undo", "5003 1", "5003 2"}},
        {"a word that is no keyword", {"x"}, undo, {"5003 8", "5005 x", "5003 2"}},
        {"a number, then a point", {"5", "1,2"}, nullptr, {"5003 2", "5001 5", "5005 5"}},
        {"a number, then text", {"2.5", "abc"}, nullptr, {"5003 8", "5005 abc", "5003 2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const int waits = CTqTestInputAnswers::Prompts().size();
        AnswerAll(row.typed);
        EXPECT_EQ(Input(row.before), row.list);
        EXPECT_EQ(CTqTestInputAnswers::Prompts().size() - waits, row.typed.size())
            << "one wait per answer";
        EXPECT_TRUE(Refusals().isEmpty());
    }
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
    EXPECT_FALSE(m_pUserIO->IsRawInput());
}

// The list gives the point and the same point in the UCS.
TEST_F(TqZPKInputTest, APointComesWithItsUcsPoint)
{
    SetRotatedUcs();
    AnswerTyping("10,20");
    EXPECT_EQ(Input(), pointList({10, 20, 0}, {20, -10, 0}, "10,20"));

    const QPoint pixel(40, 150);
    AnswerInView("a click", [&](QWidget* pView) {
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, pixel);
    });
    const OdGePoint3d world = AtPixel(pixel);
    EXPECT_EQ(Input(), pointList(world, OdGePoint3d(world.y, -world.x, 0), ""));
}

// With LIMCHECK on, a point outside the limits is refused with the point
// error and asked for again.
TEST_F(TqZPKInputTest, APointOutsideTheLimitsIsAskedForAgain)
{
    SetLimits(true);
    AnswerAll({"100,100", "1,1"});
    EXPECT_EQ(Input(), pointList({1, 1, 0}, {1, 1, 0}, "1,1"));
    EXPECT_EQ(Refusals(), QStringList({kOutside}));
}

// Values queued already resolved, as a script's answers come: a keyword
// keeps its choice (it is no empty text), errors and nil have their lists.
TEST_F(TqZPKInputTest, QueuedValuesGiveTheirLists)
{
    CTqQueuedValues queue(m_pDocument);
    m_pUserIO->SetParameterParser(&queue);
    const auto value = [](int type, const wchar_t* text = nullptr) {
        OdResBufPtr pValue = OdResBuf::newRb(type);
        if (text)
            pValue->setString(text);
        return pValue;
    };
    OdResBufPtr pPoint = value(5009);
    pPoint->setPoint3d(OdGePoint3d(3, 4, 0));
    struct Row
    {
        const char* why;
        OdResBufPtr pValue;
        QStringList list;
    };
    const Row rows[] = {
        {"a resolved keyword", value(-5005, L"_Undo"),
         {"5003 512", "5005 _Undo", "5005 _Undo", "5003 1", "5003 2"}},
        {"an error", value(-5001), {"5003 0"}},
        {"a cancel", value(-5002), {"5003 1"}},
        {"nil", value(5019), {"5003 1"}},
        {"a point", pPoint, pointList({3, 4, 0}, {3, 4, 0}, "")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        queue.SetBuffer(row.pValue, false);
        m_pDb->setERRNO(7);
        EXPECT_EQ(Take(m_pUserIO->GetInputZPK(L"Input: ", 0)), row.list);
        EXPECT_TRUE(queue.IsEmpty());
    }
    EXPECT_EQ(m_pUserIO->GetUserInput(), QString()) << "the point ended with no typed text";
    m_pUserIO->SetParameterParser(nullptr);
}

// What the next event gives: clicks, moves (only when asked for), keys in
// the view and typed text, points in the UCS.
TEST_F(TqZPKInputTest, AGraphicReadGivesTheNextEvent)
{
    SetRotatedUcs();
    const QPoint start(150, 100);
    const QPoint moved(60, 40);
    const QPoint clicked(200, 170);
    const auto ucs = [this](const QPoint& pixel) {
        const OdGePoint3d world = AtPixel(pixel);
        return pointText(OdGePoint3d(world.y, -world.x, 0));
    };
    const auto moveThenClick = [&](QWidget* pView) {
        moveTo(pView, moved);
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, clicked);
    };
    struct Row
    {
        const char* why;
        bool bReportMotion;
        std::function<void(QWidget*)> action;   // null: typed
        QString typed;
        GrRead read;
    };
    const Row rows[] = {
        {"a move is ignored unless reported", false, moveThenClick, {}, {5100, 3, ucs(clicked)}},
        {"a reported move", true, moveThenClick, {}, {5100, 5, ucs(moved)}},
        {"a move that stays where the wait began sends nothing", true,
         [&](QWidget* pView) {
             moveTo(pView, start);
             QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, clicked);
         },
         {}, {5100, 3, ucs(clicked)}},
        {"a key in the view", false,
         [](QWidget* pView) { QTest::keyClick(pView, Qt::Key_A, Qt::NoModifier); }, {},
         {5100, 2, "5003 97"}},
        {"a typed point", false, nullptr, "10,20", {5100, 3, "5009 20,-10,0"}},
        {"typed text that is no point", false, nullptr, "hello", {5100, 2, "5005 hello"}},
        {"Esc", false, nullptr, "<Esc>", {-5002, 0, ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        moveTo(m_pView, start);   // before the request: the cursor's place
        if (row.action)
            AnswerInView(row.why, row.action);
        else
            AnswerAll({row.typed});
        const GrRead read = Read(0, 0, row.bReportMotion);
        EXPECT_EQ(read.code, row.read.code);
        EXPECT_EQ(read.type, row.read.type);
        EXPECT_EQ(read.value, row.read.value);
        EXPECT_FALSE(m_pUserIO->IsRawInput());
    }
}

// The event that ended a read is taken: after it, nothing of it is left
// queued for the next request.
TEST_F(TqZPKInputTest, AReadLeavesNoInputBehind)
{
    AnswerInView("a click", [](QWidget* pView) {
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    });
    AnswerTyping("2,3");
    GrRead first;
    GrRead second;
    zpk_resbufW node{};
    Run([&] {
        first.code = m_pUserIO->GetGrReadZPK(0, &first.type, &node, false);
        second.code = m_pUserIO->GetGrReadZPK(0, &second.type, &node, false);
        second.value = describe(&node).value(0);
    });
    EXPECT_EQ(first.code, 5100);
    EXPECT_EQ(first.type, 3);
    EXPECT_EQ(second.type, 3);
    EXPECT_EQ(second.value, "5009 2,3,0") << "the second read waited for its own answer";
}

// The caller chooses the cursor with tracking flag 4: 2 shows the pick box
// for the wait, 1 hides the cursor while it waits.
TEST_F(TqZPKInputTest, TheCallerChoosesTheCursor)
{
    bool bPickbox = false;
    AnswerInView("look", [&](QWidget* pView) {
        for (const CTqTracker* pTracker : m_pUserIO->GetTrackers())
            bPickbox = bPickbox || pTracker->GetName() == QLatin1String("CTqPickboxCursor");
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    EXPECT_EQ(Read(4, 2, false).type, 3);
    EXPECT_TRUE(bPickbox);
    for (const CTqTracker* pTracker : m_pUserIO->GetTrackers())
        EXPECT_NE(pTracker->GetName(), QLatin1String("CTqPickboxCursor")) << "gone after the read";

    bool bHidden = false;
    AnswerInView("move", [&](QWidget* pView) {
        moveTo(pView, QPoint(20, 20));
        bHidden = m_pUserIO->GetHitTestInfoImpl()->IsCursorDisabled();
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    });
    EXPECT_EQ(Read(4, 1, false).type, 3);
    EXPECT_TRUE(bHidden);
    EXPECT_FALSE(m_pUserIO->GetHitTestInfoImpl()->IsCursorDisabled());

    bPickbox = false;
    AnswerInView("look without flag 4", [&](QWidget* pView) {
        for (const CTqTracker* pTracker : m_pUserIO->GetTrackers())
            bPickbox = bPickbox || pTracker->GetName() == QLatin1String("CTqPickboxCursor");
        QTest::mousePress(pView, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    EXPECT_EQ(Read(0, 2, false).type, 3);
    EXPECT_FALSE(bPickbox) << "the type value names no cursor without flag 4";
}

// Without a node to fill there is nothing to wait for.
TEST_F(TqZPKInputTest, ANullResultNodeIsAnError)
{
    int type = 0;
    m_pDb->setERRNO(0);
    EXPECT_EQ(m_pUserIO->GetGrReadZPK(0, &type, nullptr, false), -5001);
    EXPECT_EQ(m_pDb->getERRNO(), 52);
    zpk_resbufW node{};
    m_pDb->setERRNO(0);
    EXPECT_EQ(m_pUserIO->GetGrReadZPK(0, nullptr, &node, false), -5001);
    EXPECT_EQ(m_pDb->getERRNO(), 52);
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1) << "the request was closed";
}

// Keys typed into the command line reach the trackers too (the command line
// hands them on) but are no key of the view: a graphic read takes the text
// they make, not each key.
TEST_F(TqZPKInputTest, KeysOfTheCommandLineAreNoKeysOfTheView)
{
    CTqTestInputAnswers::Answer("a key as the command line hands it on", [this](CTqDocument* pDocument) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        m_pUserIO->UpdateTrackers(&key);
        TqSendCommand(true, pDocument, nullptr, 1000, L"1,1\n", 5000);
    });
    const GrRead read = Read(0, 0, false);
    EXPECT_EQ(read.type, 3);
    EXPECT_EQ(read.value, "5009 1,1,0");
}
