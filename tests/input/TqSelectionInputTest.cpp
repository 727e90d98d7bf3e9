#include "TqSelectionInputFixture.h"

#include "support/TqTestInputAnswers.h"

#include <kernel/TqResult.h>
#include <input/TqMainSelectionSet.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdDbUserIO.h>
#include <kit/OdEdKeyword.h>
#include <kit/OdError.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using TqSelectionInputTest = TqSelectionInputFixture;

// Every option a prompt offers.
constexpr int kAllOptions = 0x1FF | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x20000
                            | 0x40000 | 0x80000 | 0x100000;

CTqHostAppServices* host()
{
    return GetTqSystemServices()->GetHostAppServices();
}

// The pick variables a row runs with; the defaults are the program's.
struct PickSettings
{
    bool pickfirst = true;
    short pickadd = 2;
    int pickauto = 1;
    int pickdrag = 0;
};

// One selection request: what the command asks and the user does, and
// how it must end.
struct SelectRow
{
    const char* why;
    QStringList answers;
    QStringList ids;   // the set afterwards, in order
    int code;
    QStringList lines = {};   // output lines the request must write
    int mode = 1;
    std::vector<OdGePoint3d> points = {};   // given to a direct selection
    QStringList preselected = {};
    PickSettings settings = {};
    int removeFlags = 0;
    bool bSingle = false;
};

const OdGePoint3d kOnL1(5, 0, 0);
const OdGePoint3d kOnL2(5, 10, 0);

const SelectRow kSelectRows[] = {
    {"a pick adds, Enter ends", {"5,0", ""}, {"L1"}, 5100, {"\n1 found"}},
    {"Enter with nothing selected", {""}, {}, 5000},
    {"a click in the view picks", {"<click:5,0>", ""}, {"L1"}, 5100, {"\n1 found"}},
    {"clicks in empty space make a window", {"<click:-5,-5>", "<click:15,15>", ""},
     {"L1", "L2"}, 5100},
    {"PICKDRAG 1: a window from the press to the release", {"<press:-5,-5>", "<release:15,15>", ""},
     {"L1", "L2"}, 5100, {}, 1, {}, {}, {true, 2, 1, 1}},
    {"a Shift click takes a member out", {"<click:5,0>", "<click:30,2>", "<shiftclick:5,0>", ""},
     {"C1"}, 5100},
    {"PICKADD 0: a Shift click adds", {"<click:5,0>", "<shiftclick:30,2>", ""}, {"L1", "C1"}, 5100,
     {}, 1, {}, {}, {true, 0, 1}},
    {"remove mode takes picks out, add mode puts them back",
     {"5,0", "30,2", "5,10", "R", "5,0", "30,2", "A", "30,2", ""}, {"L2", "C1"}, 5100},
    {"undo drops the last pick only", {"5,0", "30,2", "U", ""}, {"L1"}, 5100},
    {"undo with nothing to undo says so and goes on", {"U", "5,0", ""}, {"L1"}, 5100,
     {"\nAll selections have been undone."}},
    {"previous with none says so", {"P", ""}, {}, 5000, {"\nNo previous selection set."}},
    {"single mode ends after a step that found something", {"SI", "30,2"}, {"C1"}, 5100},
    {"single mode ends after Last", {"SI", "L"}, {"OUTERREF"}, 5100},
    {"a single request ends after the first step", {"30,2"}, {"C1"}, 5100, {}, 1, {}, {}, {}, 0,
     true},
    {"a single request whose window finds nothing", {"50,50", "60,60"}, {}, 5000, {}, 1, {}, {},
     {}, 0, true},
    {"PICKADD 0: a pick replaces the set", {"5,0", "30,2", ""}, {"C1"}, 5100, {}, 1, {}, {},
     {true, 0, 1}},
    {"PICKAUTO 0: a pick in empty space starts no window", {"50,50", ""}, {}, 5000, {}, 1, {},
     {}, {true, 2, 0}},
    {"PICKAUTO 1: a pick in empty space is a window's first corner", {"-5,-5", "15,15", ""},
     {"L1", "L2"}, 5100},
    {"W then two corners", {"W", "-1,-1", "11,11", ""}, {"L1", "L2"}, 5100},
    {"C then two corners crosses", {"C", "5,-1", "35,1", ""}, {"L1", "C1"}, 5100},
    {"a fence ends at Enter, U drops its last point",
     {"F", "5,-5", "5,15", "30,10", "U", "", ""}, {"L1", "L2"}, 5100},
    {"Last adds the entity made last", {"L", ""}, {"OUTERREF"}, 5100},
    {"ALL adds every entity", {"ALL", ""}, {"L1", "L2", "C1", "C2", "OUTERREF"}, 5100},
    {"group: ? lists, then a name", {"EG", "?", "PAIR", ""}, {"L1", "C1"}, 5100, {"PAIR"}},
    {"group: * takes every group", {"EG", "*", ""}, {"L1", "C1"}, 5100},
    {"group: an unknown name is refused and asked again", {"EG", "NOPE", "pair", ""},
     {"L1", "C1"}, 5100, {"\nInvalid EGroup name."}},
    {"SUbobject ends the request with an error", {"SU"}, {}, -5001},
    {"a queued set is cut to its first entity with remove flag 0x100", {"<set:L2,C2>", ""},
     {"L2"}, 5100, {}, 1, {}, {}, {}, 0x100},
    {"a queued set is taken whole without 0x100", {"<set:L2,C2>", ""}, {"L2", "C2"}, 5100},
    {"a cancel empties the set", {"5,0", "<Esc>"}, {}, -5002},
    {"PICKFIRST on: the pre-selection without a prompt", {}, {"L1", "L2", "C1"}, 5100, {}, 1, {},
     {"L1", "L2", "C1"}},
    {"PICKFIRST off: the pre-selection is dropped", {"30,2", ""}, {"C1"}, 5100, {}, 1, {},
     {"L1", "L2"}, {false, 2, 1}},
    {"mode Last", {}, {"OUTERREF"}, 5100, {}, 7},
    {"mode All with the entities of model space", {}, {"L1", "L2", "C1", "C2", "OUTERREF"}, 5100,
     {}, 11},
    {"mode Previous with none is an error", {}, {}, -5001, {}, 8},
    {"mode Window through given points", {}, {"L1", "L2"}, 5100, {}, 9,
     {OdGePoint3d(-1, -1, 0), OdGePoint3d(11, 11, 0)}},
    {"mode Window with one point asks the other corner, then windows again", {"11,11", ""},
     {"L1", "L2"}, 5100, {}, 9, {OdGePoint3d(-1, -1, 0)}},
    {"mode Point picks at the given point", {}, {"L2"}, 5100, {}, 14, {kOnL2}},
    {"mode Point with two points is an error", {}, {}, -5001, {}, 14, {kOnL1, kOnL2}},
    {"mode Box with three points is an error", {}, {}, -5001, {}, 12, {kOnL1, kOnL2, kOnL1}},
    {"mode Implied takes the main set", {}, {"C2"}, 5100, {}, 2, {}, {"C2"}, {false, 2, 1}},
    {"mode 13 is no selection mode", {}, {}, -5002, {}, 13},
    {"a pick on a block reference takes the reference", {"102,10", ""}, {"OUTERREF"}, 5100, {},
     1, {}, {}, {}, 0x8},
    {"nested: a pick reaches into block references, remove flag 0x8 put aside",
     {"102,10", ""}, {"INNERLINE"}, 5100, {}, 1 | 0x200, {}, {}, {}, 0x8},
};

} // namespace

// Each row is one DoSSGet inside a command, on a new set of a new
// drawing (the previous selection set is the document's).
class TqSelectionRequestRows : public TqSelectionInputFixture,
                               public ::testing::WithParamInterface<SelectRow>
{
};

TEST_P(TqSelectionRequestRows, EndsWithItsSetAndCode)
{
    const SelectRow& row = GetParam();
    host()->setPICKFIRST(row.settings.pickfirst);
    host()->setPICKADD(row.settings.pickadd);
    host()->setPICKAUTO(row.settings.pickauto);
    host()->setPICKDRAG(row.settings.pickdrag);
    PreSelect(row.preselected);
    QueueAnswers(row.answers);
    const int promptsBefore = CTqTestInputAnswers::Prompts().size();
    auto pSet = NewSet();
    int code = 0;
    bool bPickfirstUsed = false;
    RunCommand([&] {
        OdGePoint3dArray points;
        for (const OdGePoint3d& point : row.points)
            points.append(point);
        code = m_pUserIO->DoSSGet(row.mode, pSet.get(), kAllOptions, CTqString(), CTqString(),
                                  nullptr, &points, row.bSingle, row.removeFlags, nullptr);
        bPickfirstUsed = m_pDocument->GetActiveCommandToken()->IsPickfirstUsed();
    });
    EXPECT_EQ(code, row.code);
    // The command's token says it took the user's selection exactly when
    // the request took the pre-selection.
    EXPECT_EQ(bPickfirstUsed, row.settings.pickfirst && !row.preselected.isEmpty());
    EXPECT_EQ(Names(pSet->GetIdArray()), row.ids);
    QStringList output = ExactOutput();
    for (const CTqFakeSystemServices::Output& written : m_hub.m_output)
        output << written.text;
    for (const QString& line : row.lines)
        EXPECT_TRUE(output.contains(line)) << line.toStdString();
    if (row.answers.isEmpty()) {
        EXPECT_EQ(CTqTestInputAnswers::Prompts().size(), promptsBefore) << "no prompt";
    }
    if (!row.preselected.isEmpty() && row.mode == 1) {
        EXPECT_TRUE(MainSetNames().isEmpty()) << "the main set is emptied";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TqSelectionRequestRows, ::testing::ValuesIn(kSelectRows),
                         [](const ::testing::TestParamInfo<SelectRow>& info) {
                             QString name = QString::fromLatin1(info.param.why);
                             for (QChar& c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

// The options come in the order of the option table (BOX before ALL);
// a refused answer names them; the remove prompt replaces the prompt in
// remove mode.
TEST_F(TqSelectionInputTest, PromptsAndOptionsFollowTheRequest)
{
    const bool bGuiWasEnabled = CTqTestUtils::IsGUIEnabled();
    CTqTestUtils::SetGUIEnabled(true);
    QueueAnswers({"nonsense", "R", ""});
    const int promptsBefore = CTqTestInputAnswers::Prompts().size();
    auto pSet = NewSet();
    RunCommand([&] {
        m_pUserIO->DoSSGet(1, pSet.get(), 0x10 | 0x8 | 0x1 | 0x2000, CTqString(), CTqString(),
                           nullptr, nullptr, false, 0, nullptr);
    });
    CTqTestUtils::SetGUIEnabled(bGuiWasEnabled);
    const QStringList prompts = CTqTestInputAnswers::Prompts().mid(promptsBefore);
    ASSERT_EQ(prompts.size(), 3);
    EXPECT_TRUE(prompts[0].contains("Specify entities")) << prompts[0].toStdString();
    EXPECT_TRUE(prompts[2].contains("Remove entities")) << prompts[2].toStdString();
    EXPECT_TRUE(ExactOutput().contains(QString::fromUtf8(
        "\n\u201cInvalid selection\u201d Specify a point or [Window/BOX/ALL/Remove]")));
}

// The previous selection set is what the last request that was not
// cancelled selected; "P" selects it again.
TEST_F(TqSelectionInputTest, ACancelKeepsThePreviousSelectionSet)
{
    const auto request = [this](const QStringList& answers, int* pCode) {
        QueueAnswers(answers);
        auto pSet = NewSet();
        RunCommand([&] {
            *pCode = m_pUserIO->DoSSGet(1, pSet.get(), kAllOptions, CTqString(), CTqString(),
                                        nullptr, nullptr, false, 0, nullptr);
        });
        return Names(pSet->GetIdArray());
    };
    int code = 0;
    EXPECT_EQ(request({"5,0", "30,2", ""}, &code), QStringList({"L1", "C1"}));
    EXPECT_EQ(request({"5,10", "<Esc>"}, &code), QStringList());
    EXPECT_EQ(code, -5002);
    EXPECT_EQ(Names(m_pUserIO->GetPreviousSelectionSet()), QStringList({"L1", "C1"}));
    EXPECT_EQ(request({"P", ""}, &code), QStringList({"L1", "C1"}));
    EXPECT_EQ(code, 5100);
}

namespace {

// Writes down the selection requests it hears of.
class CTqSelectionObserver : public CTqInputContextReactor
{
public:
    void BeginSSGet(CTqUserIO*) override { m_log << "begin"; }
    void EndSSGet(int result, CTqUserIO*, const std::vector<OdDbObjectId>& ids) override
    {
        m_log << QStringLiteral("end %1 %2").arg(result).arg(ids.size());
    }
    QStringList m_log;
};

} // namespace

// Observers hear of the request with the ids it ends with; while it runs
// the request's set is the current one.
TEST_F(TqSelectionInputTest, ObserversHearTheRequestAndTheCurrentSetIsItsSet)
{
    OdStaticRxObject<CTqSelectionObserver> observer;
    m_pUserIO->AddInputContextReactor(&observer);
    auto pSet = NewSet();
    CTqSelectionSetImplPrivate* pCurrentDuring = nullptr;
    AnswerTypingAfter(L"5,0", [&] { pCurrentDuring = m_pUserIO->GetTqCurrentSelectionSet(); });
    AnswerTyping(L"");
    RunCommand([&] {
        m_pUserIO->DoSSGet(1, pSet.get(), kAllOptions, CTqString(), CTqString(), nullptr, nullptr,
                           false, 0, nullptr);
    });
    m_pUserIO->RemoveInputContextReactor(&observer);
    EXPECT_EQ(observer.m_log, QStringList({"begin", "end 5100 1"}));
    EXPECT_EQ(pCurrentDuring, pSet.get());
    EXPECT_EQ(m_pUserIO->GetTqCurrentSelectionSet(), MainSet());
}

// The set's remove flags, filter and nested switch are the request's only
// while it runs: a cancel or an error raised in a wait gives them back.
TEST_F(TqSelectionInputTest, TheSetIsGivenBackOnEveryWayOut)
{
    struct Exit
    {
        const char* why;
        std::function<void()> queue;
        int code;   // 0: the request leaves by an error
    };
    const Exit exits[] = {
        {"a cancel", [] { AnswerTyping(nullptr); }, -5002},
        {"an error raised in the wait", [this] { AnswerFailingClick(m_pDocument); }, 0},
        {"Enter", [] { AnswerTyping(L""); }, 5000},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.why);
        auto pSet = NewSet();
        pSet->SetRemoveFlags(0x2);
        pSet->SetNestedEntSelect(false);
        CTqClickFailingTracker failing;
        std::vector<CTqTracker*> trackers{&failing};
        exit.queue();
        int code = 0;
        RunCommand([&] {
            try {
                code = m_pUserIO->DoSSGet(1 | 0x200, pSet.get(), kAllOptions, CTqString(),
                                          CTqString(), nullptr, nullptr, false, 0x18, &trackers);
            } catch (const OdError&) {
                code = 0;
            }
        });
        EXPECT_EQ(code, exit.code);
        EXPECT_EQ(pSet->GetRemoveFlags(), 0x2);
        EXPECT_FALSE(pSet->IsNestedEntSelect());
        EXPECT_EQ(pSet->GetFilter(), nullptr);
        EXPECT_EQ(m_pUserIO->GetTqCurrentSelectionSet(), MainSet());
        ExpectNothingLeftOfTheRequest(m_pUserIO);
    }
}

// The kit's select: the ids in a kit set; Enter with nothing selected is
// an empty set, a cancel OdEdCancel.
TEST_F(TqSelectionInputTest, KitSelectGivesAKitSet)
{
    OdDbUserIO* pIO = dynamic_cast<OdDbUserIO*>(m_pDocument->userIO());
    ASSERT_NE(pIO, nullptr);
    struct Row
    {
        const char* why;
        QStringList answers;
        QString outcome;
    };
    const Row rows[] = {
        {"Enter with nothing selected", {""}, "set: "},
        {"picks", {"5,0", "30,2", ""}, "set: L1 C1"},
        {"a cancel", {"<Esc>"}, "cancel"},
        {"a keyword of the call", {"Go"}, "keyword 0 _Go"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QueueAnswers(row.answers);
        QString outcome;
        RunCommand([&] {
            try {
                OdDbSelectionSetPtr pSet = pIO->select(L"Pick", 0, nullptr, L"Go");
                std::vector<OdDbObjectId> ids(pSet->objectIdArray().begin(),
                                              pSet->objectIdArray().end());
                outcome = "set: " + Names(ids).join(' ');
                EXPECT_EQ(pSet->database(), m_pDb);
            } catch (const OdEdKeyword& keyword) {
                outcome = QStringLiteral("keyword %1 %2")
                              .arg(keyword.keywordIndex())
                              .arg(keyword.keyword().toQString());
            } catch (const OdEdCancel&) {
                outcome = "cancel";
            }
        });
        EXPECT_EQ(outcome, row.outcome);
    }
}

// A command that takes any text (initget 128) gets it at every pass of
// the selection prompt, after picks too; the set keeps what was picked.
TEST_F(TqSelectionInputTest, AnyTextEndsTheRequestAfterPicksUnderInitget128)
{
    QueueAnswers({"5,0", "hello"});
    auto pSet = NewSet();
    int code = 0;
    QString text;
    RunCommand([&] {
        m_pUserIO->Initget(128);
        code = m_pUserIO->DoSSGet(1, pSet.get(), kAllOptions, CTqString(), CTqString(), nullptr,
                                  nullptr, false, 0, nullptr);
        text = m_pUserIO->GetUserInput().toQString();
    });
    EXPECT_EQ(code, -5005);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(Names(pSet->GetIdArray()), QStringList({"L1"}));
}
