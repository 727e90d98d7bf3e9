#include "TqSelectionInputFixture.h"

#include "support/TqTestInputAnswers.h"

#include <input/TqMainSelectionSet.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbFullSubentPath.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TqEntityPickTest = TqSelectionInputFixture;

CTqHostAppServices* host()
{
    return GetTqSystemServices()->GetHostAppServices();
}

bool isNear(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return a.distanceTo(b) < 1e-9;
}

} // namespace

// A line inside a block reference inside another: the set holds the line,
// the containers are the two references outermost first, and the matrix
// maps the line's block coordinates to the world.
TEST_F(TqEntityPickTest, NestedPickGivesContainersAndTransform)
{
    struct Row
    {
        const char* why;
        QStringList answers;
        int usePoint;
    };
    const Row rows[] = {
        {"picked by the user", {"102,10"}, 0},
        {"at the point given, without a prompt", {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QueueAnswers(row.answers);
        const int promptsBefore = CTqTestInputAnswers::Prompts().size();
        auto pSet = NewSet();
        OdGePoint3d point(102, 10, 0);
        OdGeMatrix3d xform;
        OdArray<OdDbObjectId> containers;
        int code = 0;
        RunCommand([&] {
            code = m_pUserIO->DoNentsel(L"Pick", pSet.get(), nullptr, point, row.usePoint, xform,
                                        containers, 0, 0, nullptr);
        });
        EXPECT_EQ(code, 5100);
        EXPECT_EQ(Names(pSet->GetIdArray()), QStringList({"INNERLINE"}));
        EXPECT_EQ(Names(std::vector<OdDbObjectId>(containers.begin(), containers.end())),
                  QStringList({"OUTERREF", "INNERREF"}));
        EXPECT_TRUE(isNear(OdGePoint3d(1, 0, 0).transformBy(xform), OdGePoint3d(102, 10, 0)));
        EXPECT_TRUE(isNear(point, OdGePoint3d(102, 10, 0)));
        EXPECT_EQ(CTqTestInputAnswers::Prompts().size() - promptsBefore,
                  row.answers.size());
    }
}

// The keyword flags choose how the nested pick is made: a window, a
// crossing, a fence, polygons, an automatic window, or one pick.
TEST_F(TqEntityPickTest, KeywordFlagsChooseTheWayOfPicking)
{
    struct Row
    {
        const char* why;
        int flags;
        QStringList answers;
        QString firstPrompt;   // a part of the first wait's prompt
        int waits;
    };
    const Row rows[] = {
        {"Window (0x1) asks a window", 0x1, {"99,9", "105,11"}, "Specify first corner", 2},
        {"Crossing (0x4) asks a crossing", 0x4, {"99,9", "105,11"}, "Specify first corner", 2},
        {"Window and Crossing (0x5) pick with automatic windows", 0x5, {"50,50", "51,51"},
         "Pick", 2},
        {"BOX (0x10) picks with automatic windows", 0x10, {"50,50", "51,51"}, "Pick", 2},
        {"Fence (0x20)", 0x20, {"99,9", ""}, "Specify crossline start point", 2},
        {"WPolygon (0x40)", 0x40, {"99,9", ""}, "First polygon point", 2},
        {"CPolygon (0x80)", 0x80, {"99,9", ""}, "First polygon point", 2},
        {"none of them: one pick, nothing under it", 0x0, {"50,50"}, "Pick", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QueueAnswers(row.answers);
        const int promptsBefore = CTqTestInputAnswers::Prompts().size();
        auto pSet = NewSet();
        OdGePoint3d point;
        OdGeMatrix3d xform;
        OdArray<OdDbObjectId> containers;
        RunCommand([&] {
            m_pUserIO->DoNentsel(L"Pick", pSet.get(), nullptr, point, 0, xform, containers,
                                 row.flags, 0, nullptr);
        });
        const QStringList prompts = CTqTestInputAnswers::Prompts().mid(promptsBefore);
        ASSERT_EQ(prompts.size(), row.waits);
        EXPECT_TRUE(prompts[0].contains(row.firstPrompt)) << prompts[0].toStdString();
    }
}

// DoEntsel: one entity and the pick point; Enter and initget 1; the
// pre-selection.
TEST_F(TqEntityPickTest, EntselAnswers)
{
    struct Row
    {
        const char* why;
        QStringList answers;
        int initget;
        QStringList preselected;
        int code;
        QStringList ids;
        bool bPointGiven;
        OdGePoint3d point;
    };
    const Row rows[] = {
        {"a pick", {"30,2"}, 0, {}, 5100, {"C1"}, true, OdGePoint3d(30, 2, 0)},
        {"a pick on nothing", {"50,50"}, 0, {}, -5001, {}, false, OdGePoint3d(50, 50, 0)},
        {"Enter", {""}, 0, {}, -5005, {}, false, OdGePoint3d()},
        {"Enter under initget 1", {""}, 1, {}, -5001, {}, false, OdGePoint3d()},
        {"the pre-selection without a prompt", {}, 0, {"L2", "C2"}, 5100, {"L2", "C2"}, false,
         OdGePoint3d()},
        {"a cancel", {"<Esc>"}, 0, {}, -5002, {}, false, OdGePoint3d()},
        {"a selection set sent as input", {"<set:L2>"}, 0, {}, 5100, {"L2"}, false,
         OdGePoint3d()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDocument->GetTqMainSelectionSet()->Clear();
        PreSelect(row.preselected);
        QueueAnswers(row.answers);
        auto pSet = NewSet();
        OdGePoint3d point;
        bool bPointGiven = false;
        int code = 0;
        RunCommand([&] {
            m_pUserIO->Initget(row.initget);
            code = m_pUserIO->DoEntsel(L"Pick", pSet.get(), nullptr, point, bPointGiven, 0, 0,
                                       nullptr);
        });
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(Names(pSet->GetIdArray()), row.ids);
        EXPECT_EQ(bPointGiven, row.bPointGiven);
        EXPECT_TRUE(isNear(point, row.point));
    }
}

// PICKDRAG is 0 while an entity pick waits, and as it was afterwards,
// however the pick ends: a profile must never keep the 0.
TEST_F(TqEntityPickTest, PickDragComesBackOnEveryWayOut)
{
    struct Exit
    {
        const char* why;
        std::function<void(std::function<void()>)> queue;   // runs its argument in the wait
        int code;   // 0: the pick leaves by an error
    };
    const Exit exits[] = {
        {"a pick", [](std::function<void()> during) { AnswerTypingAfter(L"30,2", during); },
         5100},
        {"a cancel", [](std::function<void()> during) { AnswerTypingAfter(nullptr, during); },
         -5002},
        {"an error raised in the wait",
         [this](std::function<void()> during) { AnswerFailingClickAfter(during); },
         0},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.why);
        host()->setPICKDRAG(1);
        int pickdragDuring = -1;
        exit.queue([&] { pickdragDuring = host()->getPICKDRAG(); });
        auto pSet = NewSet();
        pSet->SetRemoveFlags(0x2);
        CTqClickFailingTracker failing;
        std::vector<CTqTracker*> trackers{&failing};
        OdGePoint3d point;
        bool bPointGiven = false;
        int code = 0;
        RunCommand([&] {
            try {
                code = m_pUserIO->DoEntsel(L"Pick", pSet.get(), nullptr, point, bPointGiven, 0,
                                           0x18, &trackers);
            } catch (const OdError&) {
                code = 0;
            }
        });
        EXPECT_EQ(code, exit.code);
        EXPECT_EQ(pickdragDuring, 0);
        EXPECT_EQ(host()->getPICKDRAG(), 1);
        EXPECT_EQ(pSet->GetRemoveFlags(), 0x2);
        ExpectNothingLeftOfTheRequest(m_pUserIO);
    }
}

namespace {

// Writes down the entity picks it hears of, naming ids with the test's
// names.
class CTqPickObserver : public CTqInputContextReactor
{
public:
    explicit CTqPickObserver(std::function<QString(const OdDbObjectId&)> name)
        : m_name(std::move(name))
    {
    }
    void BeginEntsel(CTqUserIO*) override { m_log << "begin entsel"; }
    void EndEntsel(int result, CTqUserIO*, const OdDbObjectId& id) override
    {
        m_log << QStringLiteral("end entsel %1 %2").arg(result).arg(m_name(id));
    }
    void BeginNentsel(CTqUserIO*) override { m_log << "begin nentsel"; }
    void EndNentsel(int result, CTqUserIO*, const OdDbFullSubentPath& path,
                    const OdGePoint3d&) override
    {
        QStringList names;
        for (const OdDbObjectId& id : path.objectIds())
            names << m_name(id);
        m_log << QStringLiteral("end nentsel %1 %2").arg(result).arg(names.join('/'));
    }

    std::function<QString(const OdDbObjectId&)> m_name;
    QStringList m_log;
};

} // namespace

// Observers hear of entity picks with the entity, and of nested picks with
// the path to it.
TEST_F(TqEntityPickTest, ObserversHearThePickedEntityAndItsPath)
{
    OdStaticRxObject<CTqPickObserver> observer([this](const OdDbObjectId& id) {
        return id.isNull() ? QStringLiteral("none") : Names({id}).first();
    });
    m_pUserIO->AddInputContextReactor(&observer);
    QueueAnswers({"30,2", "<Esc>", "102,10"});
    RunCommand([&] {
        auto pSet = NewSet();
        OdGePoint3d point;
        bool bPointGiven = false;
        m_pUserIO->DoEntsel(L"Pick", pSet.get(), nullptr, point, bPointGiven, 0, 0, nullptr);
        auto pCancelled = NewSet();
        m_pUserIO->DoEntsel(L"Pick", pCancelled.get(), nullptr, point, bPointGiven, 0, 0,
                            nullptr);
        auto pNested = NewSet();
        OdGeMatrix3d xform;
        OdArray<OdDbObjectId> containers;
        m_pUserIO->DoNentsel(L"Pick", pNested.get(), nullptr, point, 0, xform, containers, 0, 0,
                             nullptr);
    });
    m_pUserIO->RemoveInputContextReactor(&observer);
    EXPECT_EQ(observer.m_log,
              QStringList({"begin entsel", "end entsel 5100 C1", "begin entsel",
                           "end entsel -5002 none", "begin nentsel",
                           "end nentsel 5100 OUTERREF/INNERREF/INNERLINE"}));
}
