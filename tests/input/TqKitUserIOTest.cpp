#include "support/TqTypedInputFixture.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqSendCommand.h>

#include <kit/OdDbUserIO.h>
#include <kit/OdEdPointTracker.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdEdOtherInput.h>
#include <kit/OdError.h>
#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>

#include <gtest/gtest.h>

namespace {

// A kit command's tracker that follows the point.
class CTqFollowingPointTracker : public OdEdPointTracker
{
public:
    void addRef() override {}
    void release() override {}
    int addDrawables(OdGsView*) override { return 0; }
    void removeDrawables(OdGsView*) override {}
    void setValue(const OdGePoint3d& value) override { m_values.push_back(value); }

    std::vector<OdGePoint3d> m_values;
};

// How a kit call ended: its value as text, or the exception it threw.
QString outcomeOf(const std::function<QString()>& call)
{
    try {
        return call();
    } catch (const OdEdKeyword& keyword) {
        return QStringLiteral("keyword %1 %2").arg(keyword.keywordIndex()).arg(keyword.keyword().toQString());
    } catch (const OdEdOtherInput& other) {
        return QStringLiteral("other ") + other.string().toQString();
    } catch (const OdEdCancel&) {
        return QStringLiteral("cancel");
    } catch (const OdError& error) {
        return QStringLiteral("error: ") + error.description().toQString();
    }
}

using TqKitUserIOTest = TqTypedInputFixture;

} // namespace

// A kit command asks through the document's user-input interface; each
// call is one request of the engine and ends by the kit's conventions.
TEST_F(TqKitUserIOTest, KitCallsAnswerByTheKitsConventions)
{
    OdDbUserIO* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
    ASSERT_NE(pIO, nullptr);
    CTqFollowingPointTracker follower;
    const QString point = QStringLiteral("%1,%2");
    const auto pointOrOther = [&] {
        const OdGePoint3d p = pIO->getPoint(L"Point", OdEd::kInpThrowOther, nullptr, L"Left Right");
        return point.arg(p.x).arg(p.y);
    };
    struct Row
    {
        const char* why;
        std::function<QString()> call;
        const wchar_t* answer;   // typed with Enter; null: Esc
        QString outcome;
    };
    const Row rows[] = {
        {"a point",
         [&] {
             const OdGePoint3d p = pIO->getPoint(L"Point", 0, nullptr, L"", &follower);
             return point.arg(p.x).arg(p.y);
         },
         L"1,2", "1,2"},
        {"an integer", [&] { return QString::number(pIO->getInt(L"Count", 0, 0, L"", nullptr)); },
         L"7", "7"},
        {"a listed keyword leaves by OdEdKeyword",
         [&] { return QString::number(pIO->getInt(L"Count", 0, 0, L"Ja Nein _Yes No", nullptr)); },
         L"nein", "keyword 1 _No"},
        {"a cancel leaves by OdEdCancel",
         [&] { return QString::number(pIO->getReal(L"Scale", 0, 1.0, L"", nullptr)); }, nullptr,
         "cancel"},
        {"getKeyword: a keyword always leaves by OdEdKeyword",
         [&] { return QString::number(pIO->getKeyword(L"Which", L"Left Right", -1, 0, nullptr)); },
         L"r", "keyword 1 _Right"},
        {"getKeyword: an empty answer chooses the default keyword",
         [&] { return QString::number(pIO->getKeyword(L"Which", L"Left Right", 0, 0, nullptr)); },
         L"", "keyword 0 _LEFT"},
        {"a distance", [&] { return QString::number(pIO->getDist(L"Length", 0, 0.0, L"", nullptr)); },
         L"12.5", "12.5"},
        {"other input: text that is no point leaves with the text", pointOrOther, L"2x",
         "other 2x"},
        {"other input: a number is no distance along a rubber band then", pointOrOther, L"5",
         "other 5"},
        {"other input: a keyword still leaves by OdEdKeyword", pointOrOther, L"r",
         "keyword 1 _Right"},
        {"other input: a point is still a point", pointOrOther, L"3,4", "3,4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        AnswerTyping(row.answer);
        QString outcome;
        RunCommand([&] { outcome = outcomeOf(row.call); });
        EXPECT_EQ(outcome, row.outcome);
    }

    // Options bit 1 keeps the blanks of a text (sent whole, as the command
    // line sends it for such a request).
    CTqTestInputAnswers::Answer("a text with blanks", [](CTqDocument* pDocument) {
        TqSendCommand(true, pDocument, nullptr, 5005, L"a b ", 5000);
    });
    QString text;
    RunCommand([&] { text = outcomeOf([&] { return pIO->getString(L"Name", 1, L"", L"", nullptr).toQString(); }); });
    EXPECT_EQ(text, "a b ");
}

// Any other failure is an OdError naming the call.
TEST_F(TqKitUserIOTest, AnErrorNamesTheCall)
{
    OdDbUserIO* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
    ASSERT_NE(pIO, nullptr);
    CTqTestInputAnswers::Answer("an error", [](CTqDocument* pDocument) {
        TqSendCommand(true, pDocument, nullptr, -5001, 5000);
    });
    QString outcome;
    RunCommand([&] {
        outcome = outcomeOf([&] {
            pIO->getPoint(L"Point", 0, nullptr, L"", nullptr);
            return QStringLiteral("a point");
        });
    });
    EXPECT_EQ(outcome, "error: error in getPoint()");
}

// A kit command's rubber band, relative points, and distances and angles
// shown by a point start at the drawing's last point: the one given last,
// or the one the command set.
TEST_F(TqKitUserIOTest, FromTheLastPointMeansTheDrawingsLastPoint)
{
    OdDbUserIO* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
    ASSERT_NE(pIO, nullptr);
    for (const wchar_t* answer : {L"3,4", L"3,8", L"@1,0", L"11,5"})
        AnswerTyping(answer);
    OdGePoint3d first;
    OdGePoint3d relative;
    double distance = 0.0;
    double angle = 0.0;
    OdGePoint3d lastAfterSet;
    RunCommand([&] {
        first = pIO->getPoint(L"Point");
        distance = pIO->getDist(L"Length", OdEd::kGdsFromLastPoint);
        pIO->setLASTPOINT(OdGePoint3d(10, 0, 0));
        lastAfterSet = pIO->getLASTPOINT();
        relative = pIO->getPoint(L"Next", OdEd::kGptRubberBand);
        angle = pIO->getAngle(L"Angle", OdEd::kGanFromLastPoint);
    });
    EXPECT_EQ(first, OdGePoint3d(3, 4, 0));
    EXPECT_NEAR(distance, 4.0, 1e-9) << "from the point given before";
    EXPECT_EQ(lastAfterSet, OdGePoint3d(10, 0, 0));
    EXPECT_EQ(relative, OdGePoint3d(11, 0, 0)) << "relative to the point the command set";
    EXPECT_NEAR(angle, 90 * kDegree, 1e-9) << "from the point given last";
    EXPECT_EQ(LastPoint(), OdGePoint3d(11, 0, 0));
}

// A zoom scale typed for a kit command is read by the engine: "nX" and
// "nXP" relative to the view shown, a bare number relative to the drawing
// limits as the active view's shape fits them.
TEST_F(TqKitUserIOTest, ZoomScalesAreReadRelativeToTheViewOrTheLimits)
{
    OdDbUserIO* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
    ASSERT_NE(pIO, nullptr);
    const auto setPoint = [&](const OdChar* name, const OdGePoint2d& point) {
        const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtPoint2d);
        pValue->setPoint2d(point);
        m_pDb->setHeaderValue(name, pValue.get());
    };
    setPoint(L"LIMMIN", OdGePoint2d(0, 0));
    setPoint(L"LIMMAX", OdGePoint2d(300, 100));   // wider than the view: its width fits
    OdGsView* pView = m_pDocument->GetActiveTqView();
    ASSERT_NE(pView, nullptr);
    pView->onSize(200, 100);
    pView->setView(OdGePoint3d(), 75);   // the limits whole need a height of 150

    struct Row
    {
        const wchar_t* text;
        QString outcome;
    };
    const Row rows[] = {
        {L"2x", "2"},    {L"1/4XP", "0.25"}, {L"2", "1"},   {L"1/2", "0.25"},
        {L"0x", "error"}, {L"-2", "error"},   {L"abc", "error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.text).toStdString());
        QString outcome;
        try {
            outcome = QString::number(pIO->zoomScale(row.text));
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
            outcome = "error";
        }
        EXPECT_EQ(outcome, row.outcome);
    }
}
