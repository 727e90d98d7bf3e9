#include "TqEditCommandsFixture.h"

#include <commands/TqLayerCommand.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbSymbolTable.h>

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A drawing with layers 0 (current), WALLS, DOORS and LOCKED (locked);
// each row types one -LAYER run.
struct LayerRow
{
    const char* why;
    const wchar_t* typed;
    QStringList layers;   // afterwards, "*" before the current one
    QStringList lines;    // written by the command
};

const LayerRow kLayerRows[] = {
    {"Make makes a layer and makes it current", L"-LAYER\nM\nSTAIRS\n\n",
     {"0", "WALLS", "DOORS", "LOCKED locked", "*STAIRS"}, {}},
    {"Make of a layer there is only makes it current", L"-LAYER\nM\nwalls\n\n",
     {"0", "*WALLS", "DOORS", "LOCKED locked"}, {}},
    {"Set makes a layer current", L"-LAYER\nS\nDOORS\n\n",
     {"0", "WALLS", "*DOORS", "LOCKED locked"}, {}},
    {"Set of an unknown name changes nothing", L"-LAYER\nS\nNOPE\n\n",
     {"*0", "WALLS", "DOORS", "LOCKED locked"}, {"Cannot find layer \"NOPE\"."}},
    {"New makes each layer of a list, the current one stays", L"-LAYER\nN\nA,B,,WALLS\n\n",
     {"*0", "WALLS", "DOORS", "LOCKED locked", "A", "B"}, {}},
    {"New refuses a name no layer may have", L"-LAYER\nN\nX<Y,C\n\n",
     {"*0", "WALLS", "DOORS", "LOCKED locked", "C"}, {"Invalid layer name: \"X<Y\"."}},
    {"OFF with wild cards", L"-LAYER\nOFF\nW*,?OORS\n\n",
     {"*0", "WALLS off", "DOORS off", "LOCKED locked"}, {}},
    {"options repeat until Enter: OFF, then ON again", L"-LAYER\nOFF\nWALLS,DOORS\nON\nwalls\n\n",
     {"*0", "WALLS", "DOORS off", "LOCKED locked"}, {}},
    {"OFF of the current layer is done, and said", L"-LAYER\nOFF\n0\n\n",
     {"*0 off", "WALLS", "DOORS", "LOCKED locked"}, {"The current layer is turned off."}},
    {"Freeze leaves the current layer and says so", L"-LAYER\nF\n*\n\n",
     {"*0", "WALLS frozen", "DOORS frozen", "LOCKED frozen locked"},
     {"Cannot freeze the current layer."}},
    {"Thaw", L"-LAYER\nF\nWALLS,DOORS\nT\nWALLS\n\n",
     {"*0", "WALLS", "DOORS frozen", "LOCKED locked"}, {}},
    {"a frozen layer is not made current", L"-LAYER\nF\nWALLS\nS\nWALLS\nM\nWALLS\n\n",
     {"*0", "WALLS frozen", "DOORS", "LOCKED locked"},
     {"Cannot make the frozen layer \"WALLS\" current.",
      "Cannot make the frozen layer \"WALLS\" current."}},
    {"names that match no layer are reported", L"-LAYER\nOFF\nNOPE*\nF\nX,Y\n\n",
     {"*0", "WALLS", "DOORS", "LOCKED locked"},
     {"No matching layer names found.", "No matching layer names found."}},
    {"? lists the layers a pattern matches, sorted", L"-LAYER\nOFF\nDOORS\n?\n*O*\n\n",
     {"*0", "WALLS", "DOORS off", "LOCKED locked"},
     {"Layer name  State                Color  Linetype",
      "DOORS       Off Thawed Unlocked  7      Continuous",
      "LOCKED      On Thawed Locked     7      Continuous",
      "Current layer: \"0\""}},
    {"? with Enter lists every layer", L"-LAYER\n?\n\n\n",
     {"*0", "WALLS", "DOORS", "LOCKED locked"},
     {"Layer name  State               Color  Linetype",
      "0           On Thawed Unlocked  7      Continuous",
      "DOORS       On Thawed Unlocked  7      Continuous",
      "LOCKED      On Thawed Locked    7      Continuous",
      "WALLS       On Thawed Unlocked  7      Continuous",
      "Current layer: \"0\""}},
    {"? of a pattern that matches nothing", L"-LAYER\n?\nNOPE\n\n",
     {"*0", "WALLS", "DOORS", "LOCKED locked"}, {"No matching layer names found."}},
};

class TqLayerCommandTest : public TqEditCommandsFixture
{
protected:
    void SetUp() override
    {
        TqEditCommandsFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddLayer(L"WALLS");
        AddLayer(L"DOORS");
        AddLayer(L"LOCKED", true);
    }

    // The layers in the table's order as the rows write them; the current
    // one is CLAYER, as the variable gives it.
    QStringList Layers() const
    {
        const QString current = Db()->getSysVar(L"CLAYER")->getString().toQString();
        QStringList layers;
        const OdDbSymbolTablePtr pTable =
            OdDbSymbolTable::cast(Db()->getLayerTableId().openObject().get());
        for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbLayerTableRecordPtr pLayer =
                OdDbLayerTableRecord::cast(pIt->getRecord().get());
            const QString name = pLayer->getName().toQString();
            QString text = (name == current ? "*" : "") + name;
            if (pLayer->isOff())
                text += " off";
            if (pLayer->isFrozen())
                text += " frozen";
            if (pLayer->isLocked())
                text += " locked";
            layers << text;
        }
        return layers;
    }
};

class TqLayerRows : public TqLayerCommandTest, public ::testing::WithParamInterface<LayerRow>
{
};

} // namespace

TEST_P(TqLayerRows, LeaveTheLayersAsTyped)
{
    const LayerRow& row = GetParam();
    Type(row.typed);
    EXPECT_TRUE(Idle()) << "Enter at the option prompt ends the command";
    EXPECT_EQ(Layers(), row.layers);
    EXPECT_EQ(TakeLines(), row.lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, TqLayerRows, ::testing::ValuesIn(kLayerRows),
                         [](const ::testing::TestParamInfo<LayerRow>& info) {
                             QString name = QString::fromLatin1(info.param.why);
                             for (QChar& c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

// One -LAYER run is one step of undo: the layers it made, the current
// layer it set and the states it changed go back together.
TEST_F(TqLayerCommandTest, UndoTakesBackARunWhole)
{
    Type(L"-LAYER\nM\nSTAIRS\nOFF\nWALLS\n\n");
    ASSERT_EQ(Layers(), (QStringList{"0", "WALLS off", "DOORS", "LOCKED locked", "*STAIRS"}));
    Type(L"U\n");
    EXPECT_EQ(Layers(), (QStringList{"*0", "WALLS", "DOORS", "LOCKED locked"}));
}

TEST(TqLayerPatternTest, PatternsMatchAsWildCards)
{
    struct Row
    {
        const char* pattern;
        const char* name;
        bool bMatches;
    };
    const Row rows[] = {
        {"*", "ANY", true},         {"walls", "WALLS", true},     {"W*", "WINDOWS", true},
        {"W*", "DOORS", false},     {"?OORS", "DOORS", true},     {"?OORS", "OORS", false},
        {"L#", "L1", true},         {"L#", "LA", false},          {"@1", "A1", true},
        {"@1", "11", false},        {"A.B", "A-B", true},         {"A.B", "AXB", false},
        {"[AB]1", "B1", true},      {"[AB]1", "C1", false},       {"[~AB]1", "C1", true},
        {"[A-C]1", "b1", true},     {"~W*", "DOORS", true},       {"~W*", "WALLS", false},
        {"A`*", "A*", true},        {"A`*", "AB", false},         {"a+b", "A+B", true},
        {"[AB", "[AB", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pattern) + " / " + row.name);
        EXPECT_EQ(CTqLayerCommand::MatchesPattern(row.pattern, row.name), row.bMatches);
    }
}
