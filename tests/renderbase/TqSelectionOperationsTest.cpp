#include "TqSelectionDrawing.h"

#include "support/TqFakeSystemServices.h"

#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kernel/TqAPI.h>
#include <kernel/TqUserIO.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdError.h>

#include <cwchar>
#include <functional>
#include <memory>

namespace {

using NameList = std::vector<std::string>;
using Set = CTqSelectionSetImplPrivate;

// An input engine that only keeps the previous selection set; any question
// fails the test's operation loudly.
class PreviousOnlyUserIO : public CTqUserIO
{
public:
    const std::vector<OdDbObjectId>& GetPreviousSelectionSet() const override { return m_previous; }
    void SetPreviousSelectionSet(const std::vector<OdDbObjectId>& ids) override
    {
        if (!ids.empty())
            m_previous = ids;
    }

    int GetFileName(bool&, const CTqString&, const CTqString&, _FileNameRetVal*, CTqString*, int,
                    _FileNameType, const CTqString&, const CTqString&, const CTqString&,
                    const CTqString&, int*, CTqString*, _FileNameFlags, OdCodePageId**) override
    {
        throw Unexpected();
    }
    OdGePoint3d getPoint(const OdString&, int, const OdGePoint3d*, const OdString&,
                         OdEdPointTracker*) override
    {
        throw Unexpected();
    }
    double getAngle(const OdString&, int, double, const OdString&, OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    double getDist(const OdString&, int, double, const OdString&, OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    OdGePoint3d getLASTPOINT() const override { throw Unexpected(); }
    void setLASTPOINT(const OdGePoint3d&) override { throw Unexpected(); }
    OdSmartPtr<OdEdPointTracker> createRubberBand(const OdGePoint3d&) override
    {
        throw Unexpected();
    }
    OdSmartPtr<OdEdPointTracker> createRectFrame(const OdGePoint3d&) override
    {
        throw Unexpected();
    }
    int getKeyword(const OdString&, const OdString&, int, int, OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    int getInt(const OdString&, int, int, const OdString&, OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    double getReal(const OdString&, int, double, const OdString&, OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    OdString getString(const OdString&, int, const OdString&, const OdString&,
                       OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    OdString getFilePath(const OdString&, int, const OdString&, const OdString&, const OdString&,
                         const OdString&, const OdString&, OdEdInputTracker*) override
    {
        throw Unexpected();
    }
    void putString(const OdString&) override { throw Unexpected(); }
    bool IsPending() const override { throw Unexpected(); }
    CTqExecutionContext* GetLastExecutionContext() const override { throw Unexpected(); }
    void Fire_BeginQuiescentState() override { throw Unexpected(); }
    void Fire_EndQuiescentState() override { throw Unexpected(); }
    const CTqString& GetCurrentPrompt() const override { throw Unexpected(); }
    void SetCurrentPrompt(const CTqString&, bool) override { throw Unexpected(); }
    int GetInitGetFlags() const override { throw Unexpected(); }
    void Initget(int, const std::vector<CTqString>&, const std::vector<CTqString>&) override
    {
        throw Unexpected();
    }
    void Write(const CTqString&) const override { throw Unexpected(); }
    CTqSelectionSetImplPrivate* GetTqCurrentSelectionSet() const override { throw Unexpected(); }
    void SetMainSelectionSet(CTqSelectionSetImplPrivate*) override { throw Unexpected(); }
    void SetDefaultTracker(CTqTracker*) override { throw Unexpected(); }
    CTqInputPointManagerImpl* GetTqInputPointManager() override { throw Unexpected(); }

    std::vector<OdDbObjectId> m_previous;

private:
    static OdError Unexpected() { return OdError(OdString(L"selection asked the user")); }
};

// A set that counts the starts and ends of its steps, as the pickfirst set
// fires its notification once per end.
class CountingSet : public CTqSelectionSetImplPrivate
{
public:
    explicit CountingSet(CTqDocument* pDocument) : CTqSelectionSetImplPrivate(pDocument, kHighlight)
    {
    }
    void OnSelectionStarted(bool bRemoving, int method, const OdGePoint3dArray* pPoints,
                            OdGsView* pView, int nonGraphicalMethod) override
    {
        ++m_nStarts;
        CTqSelectionSetImplPrivate::OnSelectionStarted(bRemoving, method, pPoints, pView,
                                                       nonGraphicalMethod);
    }
    void OnSelectionEnded(bool bCancelled) override
    {
        ++m_nEnds;
        CTqSelectionSetImplPrivate::OnSelectionEnded(bCancelled);
    }

    int m_nStarts = 0;
    int m_nEnds = 0;
};

// A filter list of one node of a text group.
struct TextFilter
{
    TextFilter(int code, const wchar_t* text)
    {
        std::wcsncpy(m_text, text, 31);
        m_node.next = nullptr;
        m_node.type = static_cast<std::int16_t>(code);
        m_node.value.text = m_text;
    }
    const zpk_resbufW* get() const { return &m_node; }

    wchar_t m_text[32] = {};
    zpk_resbufW m_node{};
};

OdGePoint3d Pt(double x, double y)
{
    return OdGePoint3d(x, y, 0);
}

class SelectionOperations : public SelectionDrawing
{
public:
    void SetUp() override
    {
        SelectionDrawing::SetUp();
        m_document.m_pUserIO = &m_userIO;
        SetTqSystemServices(&m_systemServices);
    }
    void TearDown() override
    {
        SetTqSystemServices(nullptr);
        SelectionDrawing::TearDown();
    }

    // The set holding the named entities, before a step.
    void Hold(Set& set, const NameList& names)
    {
        for (const std::string& name : names)
            set.Append(m_ids.at(name), true);
    }

    PreviousOnlyUserIO m_userIO;
    CTqFakeSystemServices m_systemServices;
};

// One selection step on the drawing and what the set holds after it.
struct StepCase
{
    const char* why;
    std::function<void(SelectionOperations&, Set&)> prepare;   // may be empty
    std::function<void(SelectionOperations&, Set&)> run;
    NameList expected;
    int found;
    int removed = 0;
};

} // namespace

TEST_F(SelectionOperations, EachStepTakesExactlyTheEntitiesItReaches)
{
    const TextFilter lines(0, L"line");
    const TextFilter splines(0, L"SPLINE");
    zpk_resbufW startAtOrigin{};
    startAtOrigin.type = 10;
    startAtOrigin.value.point[0] = startAtOrigin.value.point[1] = startAtOrigin.value.point[2] = 0;
    zpk_resbufW andOperator{};
    wchar_t andText[] = L"<AND";
    andOperator.type = -4;
    andOperator.value.text = andText;

    const StepCase cases[] = {
        {"a pick takes everything under it", {},
         [](auto&, Set& set) { set.SelectByPoint(Pt(5, 0), 0.1, nullptr, nullptr, false); },
         {"L", "L2"}, 2},
        {"a topmost pick takes what was drawn last", {},
         [](auto&, Set& set) { set.SelectByPoint(Pt(5, 0), 0.1, nullptr, nullptr, true); },
         {"L2"}, 1},
        {"a pick reaches a bulge's arc where it bends", {},
         [](auto&, Set& set) { set.SelectByPoint(Pt(55, -5), 0.1, nullptr, nullptr, true); },
         {"P"}, 1},
        {"the bulge does not bend the other way", {},
         [](auto&, Set& set) { set.SelectByPoint(Pt(55, 5), 0.1, nullptr, nullptr, true); },
         {}, 0},
        {"a pick inside a text's box takes the text", {},
         [](auto&, Set& set) { set.SelectByPoint(Pt(71.5, 1), 0.1, nullptr, nullptr, true); },
         {"T"}, 1},
        {"a pick on a line two blocks deep takes the outer reference", {},
         [](auto&, Set& set) { set.SelectByPoint(Pt(97, 6), 0.1, nullptr, nullptr, true); },
         {"R"}, 1},
        {"nested, the same pick takes the line itself",
         [](auto&, Set& set) { set.SetNestedEntSelect(true); },
         [](auto&, Set& set) { set.SelectByPoint(Pt(97, 6), 0.1, nullptr, nullptr, true); },
         {"N"}, 1},
        {"remove flag 0x8 keeps a nested pick whole",
         [](auto&, Set& set) {
             set.SetNestedEntSelect(true);
             set.SetRemoveFlags(Set::kRemoveNested);
         },
         [](auto&, Set& set) { set.SelectByPoint(Pt(97, 6), 0.1, nullptr, nullptr, true); },
         {"R"}, 1},
        {"a window takes only what lies wholly inside", {},
         [](auto&, Set& set) { set.SelectByWindow(Pt(8, -0.5), Pt(12, 0.5), nullptr, nullptr); },
         {}, 0},
        {"a window around two lines", {},
         [](auto&, Set& set) { set.SelectByWindow(Pt(-1, -2), Pt(11, 2), nullptr, nullptr); },
         {"L", "L2"}, 2},
        {"a crossing window also takes what crosses it", {},
         [](auto&, Set& set) {
             set.SelectByCrossingWindow(Pt(8, -0.5), Pt(12, 0.5), nullptr, nullptr);
         },
         {"L"}, 1},
        {"a box drawn to the right is a window", {},
         [](auto&, Set& set) { set.SelectByBox(Pt(8, -0.5), Pt(12, 0.5), nullptr, nullptr); },
         {}, 0},
        {"a box drawn to the left is a crossing", {},
         [](auto&, Set& set) { set.SelectByBox(Pt(12, 0.5), Pt(8, -0.5), nullptr, nullptr); },
         {"L"}, 1},
        {"a window polygon around the arc", {},
         [](auto&, Set& set) {
             set.SelectByPolygon({Pt(10, -1), Pt(30, -1), Pt(20, 15)}, nullptr, nullptr);
         },
         {"A"}, 1},
        {"a crossing polygon that cuts into the circle", {},
         [](auto&, Set& set) {
             set.SelectByCrossingPolygon({Pt(30, -1), Pt(38, 0), Pt(30, 1)}, nullptr, nullptr);
         },
         {"C"}, 1},
        {"a fence takes what it crosses", {},
         [](auto&, Set& set) {
             set.SelectByFence({Pt(5, 3), Pt(22, 3), Pt(22, -3), Pt(37, -3)}, nullptr, nullptr);
         },
         {"A", "C"}, 2},
        {"all is every entity of model space that is still there", {},
         [](auto&, Set& set) { set.SelectAll(nullptr); },
         {"A", "C", "L", "L2", "P", "R", "T"}, 7},
        {"last passes over the erased entity", {},
         [](SelectionOperations& test, Set& set) { set.SelectLast(&test.m_document); },
         {"L2"}, 1},
        {"a group brings its members", {},
         [](SelectionOperations& test, Set& set) { set.SelectGroup(test.m_groupId, nullptr); },
         {"C", "L"}, 2},
        {"pick style 1: a picked group member brings the group",
         [](auto&, Set& set) { set.SetPickStyle(1); },
         [](auto&, Set& set) { set.SelectByPoint(Pt(2, 0), 0.1, nullptr, nullptr, true); },
         {"C", "L"}, 2},
        {"previous drops what was erased since",
         [](SelectionOperations& test, Set&) {
             test.m_userIO.m_previous = {test.m_ids["A"], test.m_ids["E"], test.m_ids["T"]};
         },
         [](SelectionOperations& test, Set& set) {
             EXPECT_TRUE(set.SelectPrevious(&test.m_document, nullptr));
         },
         {"A", "T"}, 2},
        {"remove mode takes out what it finds",
         [](SelectionOperations& test, Set& set) {
             test.Hold(set, {"L", "A"});
             set.SetRemoveMode(true);
         },
         [](auto&, Set& set) { set.SelectByWindow(Pt(-1, -2), Pt(11, 2), nullptr, nullptr); },
         {"A"}, 2, 1},
        {"toggle mode takes out members and adds the rest",
         [](SelectionOperations& test, Set& set) {
             test.Hold(set, {"L"});
             set.SetToggleMode(true);
         },
         [](auto&, Set& set) { set.SelectByPoint(Pt(5, 0), 0.1, nullptr, nullptr, false); },
         {"L2"}, 2, 1},
        {"a filter compares texts without case", {},
         [&lines](auto&, Set& set) { set.SelectAll(lines.get()); },
         {"L", "L2"}, 2},
        {"a filter no entity matches", {},
         [&splines](auto&, Set& set) { set.SelectAll(splines.get()); },
         {}, 0},
        {"a point filter", {},
         [&startAtOrigin](auto&, Set& set) { set.SelectAll(&startAtOrigin); },
         {"L"}, 1},
        {"a filter with an operator accepts nothing", {},
         [&andOperator](auto&, Set& set) { set.SelectAll(&andOperator); },
         {}, 0},
        {"an object filter must pass too",
         [](SelectionOperations& test, Set& set) {
             const OdDbObjectId refused = test.m_ids["L2"];
             set.AddObjectFilter([refused](const OdDbObjectId& id) { return id != refused; });
         },
         [](auto&, Set& set) { set.SelectByPoint(Pt(5, 0), 0.1, nullptr, nullptr, false); },
         {"L"}, 1},
        {"an erased entity is never found", {},
         [](auto&, Set& set) { set.SelectByWindow(Pt(-1, 19), Pt(11, 21), nullptr, nullptr); },
         {}, 0},
    };
    for (const StepCase& row : cases) {
        SCOPED_TRACE(row.why);
        CountingSet set(&m_document);
        if (row.prepare)
            row.prepare(*this, set);
        set.m_nStarts = set.m_nEnds = 0;
        row.run(*this, set);
        EXPECT_EQ(Names(set.GetIdArray()), row.expected);
        EXPECT_EQ(set.GetFound(), row.found);
        EXPECT_EQ(set.GetRemoveInfo(), row.removed);
        EXPECT_EQ(set.m_nStarts, 1);
        EXPECT_EQ(set.m_nEnds, 1) << "one end of selection per step";
        EXPECT_EQ(set.GetSelectionStatus(), Set::kIdle);
    }
}

TEST_F(SelectionOperations, ANestedPickKeepsThePathFromTheOuterReference)
{
    Set set(&m_document, Set::kNoOptions);
    set.SetNestedEntSelect(true);
    EXPECT_TRUE(set.SelectByPoint(Pt(97, 6), 0.1, nullptr, nullptr, true));
    OdDbFullSubentPath path;
    ASSERT_TRUE(set.GetEntityData(m_ids["N"], path));
    const OdDbObjectIdArray& ids = path.objectIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], m_ids["R"]);
    EXPECT_EQ(ids[1], m_ids["I"]);
    EXPECT_EQ(ids[2], m_ids["N"]);

    set.SetNestedEntSelect(false);
    set.SelectByPoint(Pt(2, 0), 0.1, nullptr, nullptr, true);
    ASSERT_TRUE(set.GetEntityData(m_ids["L"], path));
    EXPECT_EQ(path.objectIds().size(), 1u) << "an entity of model space is its own path";
    EXPECT_FALSE(set.SelectByPoint(Pt(2, 0), 0.1, nullptr, nullptr, true))
        << "picking a member again changes nothing";
}

TEST_F(SelectionOperations, RemoveFlagsKeepOutEntitiesOfLockedAndHiddenLayers)
{
    const OdDbObjectId lockedId = AddLayer(L"LOCKED");
    const OdDbObjectId offId = AddLayer(L"OFF");
    OdDbLayerTableRecord::cast(lockedId.openObject(OdDb::kForWrite).get())->setIsLocked(true);
    OdDbLayerTableRecord::cast(offId.openObject(OdDb::kForWrite).get())->setIsOff(true);
    OdDbEntity::cast(m_ids["C"].openObject(OdDb::kForWrite).get())->setLayer(lockedId);
    OdDbEntity::cast(m_ids["A"].openObject(OdDb::kForWrite).get())->setLayer(offId);

    struct Row { const char* why; int flags; NameList expected; };
    const Row rows[] = {
        {"no flags", 0, {"A", "C", "L", "L2", "P", "R", "T"}},
        {"locked layers", Set::kRemoveOnLockedLayer, {"A", "L", "L2", "P", "R", "T"}},
        {"frozen or off layers", Set::kRemoveOnHiddenLayer, {"C", "L", "L2", "P", "R", "T"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Set set(&m_document, Set::kNoOptions);
        set.SetRemoveFlags(row.flags);
        set.SelectAll(nullptr);
        EXPECT_EQ(Names(set.GetIdArray()), row.expected);

        // The same flags applied afterwards to a set taken without them.
        Set later(&m_document, Set::kNoOptions);
        later.SelectAll(nullptr);
        later.RemoveInvalid(row.flags, nullptr, false);
        EXPECT_EQ(Names(later.GetIdArray()), row.expected);
    }
}

TEST_F(SelectionOperations, RemoveInvalidDropsErasedAndNestedMembers)
{
    Set set(&m_document, Set::kNoOptions);
    set.SelectByWindow(Pt(-1, -2), Pt(11, 2), nullptr, nullptr);
    set.SetNestedEntSelect(true);
    set.SelectByPoint(Pt(97, 6), 0.1, nullptr, nullptr, true);
    ASSERT_EQ(Names(set.GetIdArray()), (NameList{"L", "L2", "N"}));
    m_ids["L2"].openObject(OdDb::kForWrite)->erase();

    CTqInputPointManagerImpl input(&m_document);
    EXPECT_EQ(set.RemoveInvalid(0, &input, true), 1);
    EXPECT_EQ(Names(set.GetIdArray()), (NameList{"L", "N"}));
    EXPECT_EQ(set.RemoveInvalid(Set::kRemoveNested, nullptr, false), 1);
    EXPECT_EQ(Names(set.GetIdArray()), (NameList{"L"}));
    ASSERT_EQ(m_systemServices.m_exactOutput.size(), 1u);
    EXPECT_EQ(m_systemServices.m_exactOutput[0].first, QStringLiteral("\n1 removed"));
}

TEST_F(SelectionOperations, PreviousWithoutAPreviousSetFailsAndChangesNothing)
{
    CountingSet set(&m_document);
    Hold(set, {"L"});
    EXPECT_FALSE(set.SelectPrevious(&m_document, nullptr));
    m_document.m_pUserIO = nullptr;
    EXPECT_FALSE(set.SelectPrevious(&m_document, nullptr)) << "a document without input engine";
    EXPECT_EQ(Names(set.GetIdArray()), (NameList{"L"}));
    EXPECT_EQ(set.m_nEnds, 0);
}

TEST_F(SelectionOperations, TheReportNamesWhatTheLastStepFoundAndRemoved)
{
    CTqInputPointManagerImpl input(&m_document);
    Set set(&m_document, Set::kNoOptions);
    set.SelectByPoint(Pt(5, 0), 0.1, nullptr, nullptr, false);
    set.PrintResults(&input);
    set.SetToggleMode(true);
    set.SelectByCrossingWindow(Pt(-1, -2), Pt(21, 6), nullptr, nullptr);
    set.PrintResults(&input);

    ASSERT_EQ(m_systemServices.m_exactOutput.size(), 2u);
    EXPECT_EQ(m_systemServices.m_exactOutput[0].first, QStringLiteral("\n2 found"));
    EXPECT_EQ(m_systemServices.m_exactOutput[1].first, QStringLiteral("\n3 found, 2 removed"));
    EXPECT_EQ(m_systemServices.m_exactOutput[1].second, &m_document);
    EXPECT_EQ(Names(set.GetIdArray()), (NameList{"A"}));
}

TEST_F(SelectionOperations, ReplacingTheContentKeepsOnlyWhatTheSetMayHold)
{
    // An entity of another drawing never joins.
    OdDbDatabasePtr pOther = m_host.createDatabase();
    OdDbLinePtr pForeign = OdDbLine::createObject();
    const OdDbObjectId foreignId =
        OdDbBlockTableRecord::cast(pOther->getModelSpaceId().openObject().get())
            ->appendOdDbEntity(pForeign.get());
    const std::vector<OdDbObjectId> given{m_ids["L"], m_ids["E"], foreignId, m_ids["C"],
                                          m_ids["L"]};

    CountingSet set(&m_document);
    Hold(set, {"T"});
    set.SetIdArray_obsolete(given, true, false);
    EXPECT_EQ(Names(set.GetIdArray()), (NameList{"C", "L"}));
    EXPECT_TRUE(set.IsHighlighted(m_ids["C"]));
    EXPECT_EQ(set.m_nEnds, 0) << "not a selection step unless asked";

    // With filters applied, the set's own filter and object filters decide.
    const TextFilter circles(0, L"CIRCLE");
    set.SetFilter(circles.get());
    set.SetIdArrayImpl_obsolete(given, false, true, true);
    EXPECT_EQ(Names(set.GetIdArray()), (NameList{"C"}));
    EXPECT_FALSE(set.IsHighlighted(m_ids["C"]));
    EXPECT_EQ(set.m_nEnds, 1);

    // From another set: its members come with their paths.
    Set nested(&m_document, Set::kNoOptions);
    nested.SetNestedEntSelect(true);
    nested.SelectByPoint(Pt(97, 6), 0.1, nullptr, nullptr, true);
    set.SetFilter(nullptr);
    set.SetIdArray(nested, true, true);
    OdDbFullSubentPath path;
    ASSERT_TRUE(set.GetEntityData(m_ids["N"], path));
    EXPECT_EQ(path.objectIds().size(), 3u);
    EXPECT_EQ(set.m_nEnds, 2);
    pOther.release();
}
