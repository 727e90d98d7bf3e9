#include "support/TqTypedInputFixture.h"
#include "support/TqTestInputAnswers.h"

#include <commands/TqSendCommand.h>

#include <kit/OdDbUserIO.h>
#include <kit/OdEdPointTracker.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>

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
