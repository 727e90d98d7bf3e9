#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <sysvars/TqVariablesConversion.h>
#include <sysvars/TqSysVarTable.h>

#include <kit/OdCodePageId.h>
#include <kit/OdDbDate.h>
#include <kit/OdDbTypes.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdString.h>

#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Each generated default must be an expression of exactly the row's type:
// the code made from the rows assigns them to members of that type.
#define TQ_CHECK_TYPE(value, type) \
    static_assert(std::is_same_v<decltype(value), type>, #value " is not a " #type);
#define TQ_CHECK_TYPE_s TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_i TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_b TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_d TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_c TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_us TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_ui TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_str TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_pt2 TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_pt3 TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_vec3 TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_cp TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_lw TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_proxy TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_date TQ_CHECK_TYPE
#define TQ_CHECK_TYPE_oid(value, type)  // object-id defaults are not checked

// The converter of a profile-kept kit variable must yield the row's type.
#define TQ_CHECK_CONVERTER_text(converter, type)                                              \
    static_assert(                                                                            \
        std::is_same_v<decltype(CTqVariablesConversion::converter(CTqString())), type>,       \
        #converter " does not yield " #type);
#define TQ_CHECK_CONVERTER_kitfield TQ_CHECK_CONVERTER_text
#define TQ_CHECK_CONVERTER_none(converter, type)
#define TQ_CHECK_CONVERTER_saved(converter, type)
#define TQ_CHECK_CONVERTER_loadonly(converter, type)
#define TQ_CHECK_CONVERTER_reset(converter, type)

#define TQ_SYSVAR(id, NAME, name, code, type, readOnly, family, metric, imperial, rule,        \
                  persistence, converter, special, owner)                                     \
    TQ_CHECK_TYPE_##code(metric, type) TQ_CHECK_TYPE_##code(imperial, type)                   \
        TQ_CHECK_CONVERTER_##persistence(converter, type)
#include <TqSysVarTable.inc>

// What the tests read of a generated row. Numeric defaults (points by their
// x) become doubles and texts OdStrings; the other types are not expanded.
struct Rule
{
    enum Kind { Any, Range, Min, Set, Folder, Special } kind;
    std::vector<double> bounds;
};

struct GeneratedRow
{
    int id;
    const char* name;
    const char* code;
    bool readOnly;
    std::string family;
    double metric;
    double imperial;
    OdString text;
    Rule rule;
    std::string persistence;
    std::string converter;
    std::string special;
    std::string owner;
};

#define TQ_NUMBER(value) static_cast<double>(value)
#define TQ_NUMBER_s TQ_NUMBER
#define TQ_NUMBER_i TQ_NUMBER
#define TQ_NUMBER_b TQ_NUMBER
#define TQ_NUMBER_d TQ_NUMBER
#define TQ_NUMBER_c TQ_NUMBER
#define TQ_NUMBER_us TQ_NUMBER
#define TQ_NUMBER_ui TQ_NUMBER
#define TQ_NUMBER_cp TQ_NUMBER
#define TQ_NUMBER_lw TQ_NUMBER
#define TQ_NUMBER_proxy TQ_NUMBER
#define TQ_NUMBER_pt2(value) (value).x
#define TQ_NUMBER_pt3(value) (value).x
#define TQ_NUMBER_vec3(value) (value).x
#define TQ_NUMBER_str(value) 0.0
#define TQ_NUMBER_oid(value) 0.0
#define TQ_NUMBER_date(value) 0.0
#define TQ_TEXT_str(value) value
#define TQ_TEXT_OTHER(value) OdString()
#define TQ_TEXT_s TQ_TEXT_OTHER
#define TQ_TEXT_i TQ_TEXT_OTHER
#define TQ_TEXT_b TQ_TEXT_OTHER
#define TQ_TEXT_d TQ_TEXT_OTHER
#define TQ_TEXT_c TQ_TEXT_OTHER
#define TQ_TEXT_us TQ_TEXT_OTHER
#define TQ_TEXT_ui TQ_TEXT_OTHER
#define TQ_TEXT_cp TQ_TEXT_OTHER
#define TQ_TEXT_lw TQ_TEXT_OTHER
#define TQ_TEXT_proxy TQ_TEXT_OTHER
#define TQ_TEXT_pt2 TQ_TEXT_OTHER
#define TQ_TEXT_pt3 TQ_TEXT_OTHER
#define TQ_TEXT_vec3 TQ_TEXT_OTHER
#define TQ_TEXT_oid TQ_TEXT_OTHER
#define TQ_TEXT_date TQ_TEXT_OTHER
#define TQ_RULE_ANY() Rule{Rule::Any, {}}
#define TQ_RULE_RANGE(low, high) Rule{Rule::Range, {low, high}}
#define TQ_RULE_MIN(low) Rule{Rule::Min, {low}}
#define TQ_RULE_SET(...) Rule{Rule::Set, {__VA_ARGS__}}
#define TQ_RULE_FOLDER() Rule{Rule::Folder, {}}
#define TQ_RULE_SPECIAL(name) Rule{Rule::Special, {}}

#define TQ_SYSVAR(id, NAME, name, code, type, readOnly, family, metric, imperial, rule,        \
                  persistence, converter, special, owner)                                     \
    GeneratedRow{id, name, #code, readOnly, #family, TQ_NUMBER_##code(metric),                \
                 TQ_NUMBER_##code(imperial), TQ_TEXT_##code(metric), rule, #persistence,      \
                 #converter, #special, #owner},
const std::vector<GeneratedRow> kRows = {
#include <TqSysVarTable.inc>
};

// The rule as the typed setters will read it: integer bounds are exact,
// real bounds accept both ends, and no rule takes a NaN.
bool Accepts(const Rule& rule, double value)
{
    if (std::isnan(value))
        return false;
    switch (rule.kind) {
    case Rule::Range: return value >= rule.bounds[0] && value <= rule.bounds[1];
    case Rule::Min: return value >= rule.bounds[0];
    case Rule::Set:
        for (const double member : rule.bounds) {
            if (member == value)
                return true;
        }
        return false;
    default: return true;
    }
}

const GeneratedRow* Find(const std::string& name)
{
    for (const GeneratedRow& row : kRows) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

std::set<int> IdsOf(const std::string& family)
{
    std::set<int> ids;
    for (const GeneratedRow& row : kRows) {
        if (row.family == family)
            ids.insert(row.id);
    }
    return ids;
}

std::set<int> IdRange(int first, int last, std::initializer_list<int> gaps = {})
{
    std::set<int> ids;
    for (int id = first; id <= last; ++id)
        ids.insert(id);
    for (const int gap : gaps)
        ids.erase(gap);
    return ids;
}

} // namespace

// Each family has its own registration code and each type its own accessor
// and conversion code: a family or type without rows would leave that code
// uncompiled and untested, and one the generator does not know would be lost.
TEST(TqSysVarTableRows, EveryFamilyAndEveryTypeHasRows)
{
    std::map<std::string, int> rowsOfFamily;
    std::set<std::string> typeCodes;
    for (const GeneratedRow& row : kRows) {
        ++rowsOfFamily[row.family];
        typeCodes.insert(row.code);
    }
    using Table = CTqSysVarTable;
    const Table::Family kFamilies[] = {Table::Family::Menu, Table::Family::App,
                                       Table::Family::Drawing, Table::Family::Quasi,
                                       Table::Family::Kit};
    for (const Table::Family family : kFamilies) {
        SCOPED_TRACE(Table::FamilyToken(family));
        EXPECT_GT(rowsOfFamily[Table::FamilyToken(family)], 0);
    }
    EXPECT_EQ(rowsOfFamily.size(), std::size(kFamilies)) << "a family the generator does not know";
    std::set<std::string> knownCodes;
    for (int type = 0; type <= static_cast<int>(Table::Type::ProxyImage); ++type)
        knownCodes.insert(Table::TypeCode(static_cast<Table::Type>(type)));
    EXPECT_EQ(typeCodes, knownCodes);
}

TEST(TqSysVarTableRows, RowsComeInRegistrationOrderWithUniqueIdsAndNames)
{
    const std::vector<std::string> familyOrder = {"menu", "app", "drawing", "quasi", "kit"};
    std::set<int> ids;
    std::set<std::string> foldedNames;
    std::size_t family = 0;
    const GeneratedRow* previous = nullptr;
    for (const GeneratedRow& row : kRows) {
        SCOPED_TRACE(row.name);
        while (family < familyOrder.size() && familyOrder[family] != row.family)
            ++family;
        ASSERT_LT(family, familyOrder.size()) << "family " << row.family << " out of order";
        if (previous && previous->family == row.family) {
            EXPECT_LT(previous->id, row.id);
        }
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        EXPECT_TRUE(foldedNames.insert(QString(row.name).toUpper().toStdString()).second)
            << "a second name differing only in case";
        previous = &row;
    }
    EXPECT_STREQ(kRows.front().name, "MENUNAME");
    EXPECT_EQ(kRows.front().id, -1);
}

TEST(TqSysVarTableRows, IdRangesHaveExactlyTheirGaps)
{
    EXPECT_EQ(IdsOf("app"), IdRange(4139, 4474, {4407, 4436}));
    EXPECT_EQ(IdsOf("drawing"), IdRange(4098, 4138));
    EXPECT_EQ(IdsOf("kit"), IdRange(4565, 4646));
    EXPECT_EQ(IdsOf("quasi"),
              IdRange(4475, 4564, {4482, 4483, 4484, 4488, 4489, 4490, 4491, 4492, 4504, 4505,
                                   4506, 4507, 4520, 4522, 4523, 4524, 4525, 4526, 4528, 4529,
                                   4530, 4531}));
}

TEST(TqSysVarTableRows, ReInitIsARowUnderItsOwnName)
{
    const GeneratedRow* row = Find("RE_INIT");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 4313);
    EXPECT_FALSE(row->readOnly);
    EXPECT_EQ(row->persistence, "saved") << "the profile keeps it under RE_INIT";
    EXPECT_EQ(Find("RE-INIT"), nullptr) << "the dictionary name is the registration's business";
}

TEST(TqSysVarTableRows, AwkwardDefaultsSurviveGeneration)
{
    struct Default { const char* name; double metric; double imperial; };
    const Default numbers[] = {
        {"ANNOAUTOSCALE", -4, -4},
        {"ACTDB", -1, -1},
        {"LWDISPSCALE", 0.55, 0.55},
        {"CONSTRAINTBARMODE", 4095, 4095},
        {"SETBYLAYERMODE", 255, 255},
        {"VerticalApplicationsMode", std::numeric_limits<unsigned int>::max(),
         std::numeric_limits<unsigned int>::max()},
        {"POINTCLOUDPOINTMAXLEGACY", 1500000, 1500000},
        {"TREEMAX", 10000000, 10000000},
        {"LWDEFAULT", 25, 25},
        {"OSMODE", 37, 37},
        {"POLARANG", 90.0, 90.0},
        {"NUDGEOFFSET", 2.5, 0.1},
        {"CLEXTENSION", 2.5, 0.25},
        {"DIMRAILFIRSTOFFSET", 10.0, 0.4},
        {"DIMRAILOFFSET", 6.0, 0.25},
        {"UNDOCTL", 53, 53},
    };
    for (const Default& expected : numbers) {
        SCOPED_TRACE(expected.name);
        const GeneratedRow* row = Find(expected.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->metric, expected.metric);
        EXPECT_EQ(row->imperial, expected.imperial);
    }
    EXPECT_DOUBLE_EQ(Find("DIMRAILANGLE")->metric, std::atan(1.0) / 3.0) << "15 degrees";

    struct Text { const char* name; const wchar_t* text; };
    const Text texts[] = {
        {"FONTALT", L"simplex.shx"},
        {"AUTONEWNAME", L"NONAME_"},
        {"CPROFILE", L"<<Unnamed Profile>>"},
        {"ACADVER", L"17.0"},
        {"HPNAME", L"ANSI31"},
        {"MENUNAME", L""},
        {"LOCALROOTPREFIX", L""},
    };
    for (const Text& expected : texts) {
        SCOPED_TRACE(expected.name);
        const GeneratedRow* row = Find(expected.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text, OdString(expected.text));
    }
}

TEST(TqSysVarTableRows, OnlyDrawingDefaultsDependOnTheUnitSystem)
{
    std::set<std::string> differing;
    for (const GeneratedRow& row : kRows) {
        if (row.metric != row.imperial)
            differing.insert(row.name);
    }
    const std::set<std::string> expected = {"DIMRAILFIRSTOFFSET", "DIMRAILOFFSET", "CLEXTENSION",
                                            "NUDGEOFFSET"};
    EXPECT_EQ(differing, expected);
}

TEST(TqSysVarTableRows, ProfilePersistenceFollowsTheFamilies)
{
    std::map<std::string, int> byClass;
    std::map<std::string, int> savedByType;
    std::set<std::string> loadOnly;
    std::set<std::string> kitField;
    for (const GeneratedRow& row : kRows) {
        SCOPED_TRACE(row.name);
        ++byClass[row.persistence];
        if (row.persistence == "saved")
            ++savedByType[row.code];
        if (row.persistence == "loadonly")
            loadOnly.insert(row.name);
        if (row.persistence == "kitfield")
            kitField.insert(row.name);
        if (row.persistence == "reset") {
            EXPECT_TRUE(row.readOnly);
        }
        const bool text = row.persistence == "text" || row.persistence == "kitfield";
        EXPECT_EQ(text, row.family == "kit");
        EXPECT_EQ(row.converter != "none", text);
        EXPECT_EQ(row.persistence == "none", row.family != "app" && row.family != "kit");
    }
    const std::map<std::string, int> expectedClasses = {
        {"none", 110}, {"saved", 277}, {"loadonly", 2}, {"reset", 55}, {"text", 80},
        {"kitfield", 2}};
    EXPECT_EQ(byClass, expectedClasses);
    const std::map<std::string, int> expectedSaved = {
        {"s", 184}, {"i", 28}, {"b", 17}, {"d", 8}, {"str", 40}};
    EXPECT_EQ(savedByType, expectedSaved);
    EXPECT_EQ(loadOnly, (std::set<std::string>{"EXPERT", "WSCURRENT"}));
    EXPECT_EQ(kitField, (std::set<std::string>{"VerticalApplicationsMode", "PersistentUndoMode"}));
}

TEST(TqSysVarTableRows, SpecialAccessorsPerFamily)
{
    std::map<std::string, int> getters;
    std::map<std::string, int> setters;
    for (const GeneratedRow& row : kRows) {
        SCOPED_TRACE(row.name);
        getters[row.family] += row.special == "get" || row.special == "getset";
        setters[row.family] += row.special == "set" || row.special == "getset";
        EXPECT_EQ(row.special == "none", row.owner == "none");
    }
    // Reads that never show the stored member, and setters that do more than
    // the generic change.
    EXPECT_EQ(getters, (std::map<std::string, int>{
                           {"menu", 0}, {"app", 37}, {"drawing", 16}, {"quasi", 5}, {"kit", 0}}));
    EXPECT_EQ(setters, (std::map<std::string, int>{
                           {"menu", 0}, {"app", 20}, {"drawing", 12}, {"quasi", 0}, {"kit", 0}}));
}

TEST(TqSysVarTableRows, RulesTakeTheirBoundsExactly)
{
    struct Case { const char* name; std::vector<double> accepted; std::vector<double> refused; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"APERTURE", {1, 50}, {0, 51, -1}},
        {"LAYLOCKFADECTL", {-90, 90}, {-91, 91}},
        {"OSMODE", {0, 32767}, {-1, -32768}},
        {"ACISOUTVER", {15, 18, 70}, {14, 16, 71, -1}},
        {"DTTOOLAREA", {0}, {1}},
        {"LWDEFAULT", {-3, 211}, {1, 212, -4}},
        {"POINTCLOUDPOINTMAXLEGACY", {1500000, 10000000}, {1499999, 10000001, -1}},
        {"LWDISPSCALE", {0.1, 1}, {0.09, 1.01, nan}},
        {"HPANG", {0, 6.283185307179586}, {-0.001, 6.3}},
        {"RASTERDPI", {100, 32767}, {99, -1}},
        {"NUDGEFACTOR", {1, 10}, {0, 11, -1}},
        {"NAVVCUBEDISPLAY", {0, 3}, {4, -1}},
        {"DYNMODE", {-3, 3}, {-4, 4}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const GeneratedRow* row = Find(test.name);
        ASSERT_NE(row, nullptr);
        for (const double value : test.accepted)
            EXPECT_TRUE(Accepts(row->rule, value)) << value;
        for (const double value : test.refused)
            EXPECT_FALSE(Accepts(row->rule, value)) << value;
    }
    EXPECT_EQ(Find("LOGFILEPATH")->rule.kind, Rule::Folder);
    EXPECT_EQ(Find("SAVEFILEPATH")->rule.kind, Rule::Folder);
    EXPECT_EQ(Find("CTAB")->rule.kind, Rule::Special);
}

namespace {

// A small table that reads cleanly; each case below spoils one line of it.
const char* const kGoodRows[] = {
    "-1\tMENUNAME\tstr\tro\tmenu\t\"\"\t\tnone\t\tany\t",
    "4139\t3DMSENSITIVITY\ts\trw\tapp\t60\t\tsaved\t\trange:0..100\t",
    "4152\tAUTONEWNAME\tstr\trw\tapp\t\"NO\\\"NAME\\\\\"\t\tsaved\t\tany\t",
    "4119\tNUDGEOFFSET\td\trw\tdrawing\t2.5\t0.1\tnone\t\tmin:0\tdictionary:getset",
    "4476\tCTAB\toid\trw\tquasi\tnull\t\tnone\t\tspecial:opens\t",
    "4580\tLWDEFAULT\tlw\trw\tkit\t25\t\ttext\tConvertToODTDB_LINEWEIGHT\tset:-3,25,211\t",
};

std::string TableText(int spoiledIndex = -1, const std::string& spoiledRow = std::string())
{
    std::string text = "# header comment\n\n";
    for (int i = 0; i < static_cast<int>(std::size(kGoodRows)); ++i)
        text += (i == spoiledIndex ? spoiledRow : std::string(kGoodRows[i])) + "\n";
    return text;
}

// Table lines: 1 comment, 2 empty, rows from line 3.
constexpr int kFirstRowLine = 3;

} // namespace

TEST(TqSysVarTableParser, ReadsAGoodTable)
{
    CTqSysVarTable table;
    std::istringstream in(TableText());
    std::vector<std::string> errors;
    ASSERT_TRUE(table.Read(in, "good.tsv", &errors)) << (errors.empty() ? "" : errors.front());
    ASSERT_EQ(table.Rows().size(), std::size(kGoodRows));
    const CTqSysVarTable::Row& text = table.Rows()[2];
    EXPECT_EQ(text.line, kFirstRowLine + 2);
    EXPECT_EQ(text.metric.text, "NO\"NAME\\") << "escapes are undone";
    const CTqSysVarTable::Row& nudge = table.Rows()[3];
    EXPECT_DOUBLE_EQ(nudge.metric.real, 2.5);
    EXPECT_DOUBLE_EQ(nudge.imperial.real, 0.1);
    EXPECT_EQ(nudge.special, CTqSysVarTable::Accessors::GetSet);
    EXPECT_EQ(table.Rows()[1].imperial.integer, 60)
        << "an empty imperial cell repeats the default";
}

TEST(TqSysVarTableParser, ABadRowNamesItsLineAndReason)
{
    // row: the line spoiled; at: the line the fault is reported on (-1: row).
    struct Case { const char* why; int row; const char* text; const char* message; int at = -1; };
    const Case cases[] = {
        {"too few columns", 1, "4139\t3DMSENSITIVITY\ts\trw\tapp\t60",
         "expected 11 tab-separated columns, found 6"},
        {"unknown type", 1, "4139\t3DMSENSITIVITY\tshort\trw\tapp\t60\t\tsaved\t\tany\t",
         "unknown type \"short\""},
        {"default not of the type", 1,
         "4139\t3DMSENSITIVITY\ts\trw\tapp\tsixty\t\tsaved\t\tany\t",
         "default: \"sixty\" is not an integer"},
        {"default beyond 16 bits", 1,
         "4139\t3DMSENSITIVITY\ts\trw\tapp\t40000\t\tsaved\t\tany\t",
         "default: 40000 is out of the range of s (-32768..32767)"},
        {"unquoted text", 2, "4152\tAUTONEWNAME\tstr\trw\tapp\tNONAME_\t\tsaved\t\tany\t",
         "default: a text default is written in double quotes"},
        {"id outside its family", 1, "4098\t3DMSENSITIVITY\ts\trw\tapp\t60\t\tsaved\t\tany\t",
         "id 4098 lies outside family app (4139..4474)"},
        {"empty range", 1, "4139\t3DMSENSITIVITY\ts\trw\tapp\t60\t\tsaved\t\trange:100..0\t",
         "rule range:100..0 is empty"},
        {"rule beside the type", 2, "4152\tAUTONEWNAME\tstr\trw\tapp\t\"\"\t\tsaved\t\tmin:0\t",
         "rule min does not apply to type str"},
        {"default outside its rule", 1,
         "4139\t3DMSENSITIVITY\ts\trw\tapp\t101\t\tsaved\t\trange:0..100\t",
         "default 101 breaks rule range:0..100"},
        {"imperial default off the drawing family", 1,
         "4139\t3DMSENSITIVITY\ts\trw\tapp\t60\t61\tsaved\t\tany\t",
         "only drawing variables have an imperial default"},
        {"converter of another type", 5,
         "4580\tLWDEFAULT\tlw\trw\tkit\t25\t\ttext\tConvertToOdInt16\tany\t",
         "converter ConvertToOdInt16 yields s, not lw"},
        {"kit variable without converter", 5, "4580\tLWDEFAULT\tlw\trw\tkit\t25\t\ttext\t\tany\t",
         "persistence text needs a converter"},
        {"reset of a writable variable", 1,
         "4139\t3DMSENSITIVITY\ts\trw\tapp\t60\t\treset\t\tany\t",
         "persistence reset is for read-only variables"},
        {"line weight that is none", 5,
         "4580\tLWDEFAULT\tlw\trw\tkit\t26\t\ttext\tConvertToODTDB_LINEWEIGHT\tany\t",
         "default: 26 is not a line weight"},
        {"unknown special owner", 3,
         "4119\tNUDGEOFFSET\td\trw\tdrawing\t2.5\t0.1\tnone\t\tmin:0\tnudge:getset",
         "special \"nudge:getset\""},
        {"a second id", 2, "4139\tAUTONEWNAME\tstr\trw\tapp\t\"\"\t\tsaved\t\tany\t",
         "id 4139 is already used on line 4"},
        {"names differing in case only", 2,
         "4152\t3dmSensitivity\tstr\trw\tapp\t\"\"\t\tsaved\t\tany\t",
         "name 3dmSensitivity differs only in case from 3DMSENSITIVITY on line 4"},
        {"ids ascend within a family", 1,
         "4160\t3DMSENSITIVITY\ts\trw\tapp\t60\t\tsaved\t\tany\t",
         "id 4152 follows 4160; ids ascend within a family", 2},
        {"families in registration order", 5,
         "4120\tNUDGECONSTMULTIPLIER\td\trw\tdrawing\t1.0\t\tnone\t\tany\t",
         "family drawing comes after family quasi"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.why);
        CTqSysVarTable table;
        std::istringstream in(TableText(test.row, test.text));
        std::vector<std::string> errors;
        ASSERT_FALSE(table.Read(in, "bad.tsv", &errors));
        ASSERT_FALSE(errors.empty());
        const int at = test.at < 0 ? test.row : test.at;
        const std::string where = "bad.tsv:" + std::to_string(kFirstRowLine + at) + ": ";
        bool found = false;
        for (const std::string& error : errors)
            found = found || error.rfind(where + test.message, 0) == 0;
        EXPECT_TRUE(found) << "got: " << errors.front();
        EXPECT_TRUE(table.Rows().empty());
    }
}

TEST(TqSysVarTableParser, EveryFaultIsReportedAndTheRowsKept)
{
    CTqSysVarTable table;
    std::istringstream good(TableText());
    ASSERT_TRUE(table.Read(good, "good.tsv", nullptr));

    std::string text = TableText(1, "4139\t3DMSENSITIVITY\tshort\trw\tapp\t60\t\tsaved\t\tany\t");
    text += "4464\tEXPERT\ti\trw\tapp\tx\t\tloadonly\t\tany\t\n";
    std::istringstream bad(text);
    std::vector<std::string> errors;
    EXPECT_FALSE(table.Read(bad, "bad.tsv", &errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("bad.tsv:4: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("bad.tsv:9: ", 0), 0u) << errors[1];
    EXPECT_EQ(table.Rows().size(), std::size(kGoodRows)) << "a failed read keeps the rows held";
}

TEST(TqSysVarTableGenerator, ABadTableFailsWithoutWritingItsOutput)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString tablePath = folder.filePath("sysvars.tsv");
    const QString outputPath = folder.filePath("out/TqSysVarTable.inc");
    const auto run = [&](const std::string& table, QString* pErrors) {
        QFile file(tablePath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(table.c_str());
        file.close();
        QProcess generator;
        generator.start(TQ_SYSVARGEN_PATH, {tablePath, outputPath});
        EXPECT_TRUE(generator.waitForFinished(30000));
        *pErrors = QString::fromLocal8Bit(generator.readAllStandardError());
        return generator.exitCode();
    };

    QString errors;
    EXPECT_EQ(run(TableText(1, "4139\t3DMSENSITIVITY\tshort\trw\tapp\t60\t\tsaved\t\tany\t"),
                  &errors), 1);
    EXPECT_TRUE(errors.startsWith(tablePath + ":4: unknown type")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(outputPath));

    EXPECT_EQ(run(TableText(), &errors), 0) << errors.toStdString();
    QFile output(outputPath);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_TRUE(output.readLine().startsWith("// Generated by tqsysvargen from sysvars.tsv"));
}
