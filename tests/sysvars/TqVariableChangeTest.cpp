#include "support/TqVariableFixture.h"

#include "support/TestFolder.h"
#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqPrinters.h"

#include <sysvars/TqVariableImpl.h>
#include <sysvars/TqVariableRules.h>

#include <kernel/TqDatabaseReactor.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDwgFiler.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdTimeStamp.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes down every notice it hears as "<who> <will|did> <name>", and what a
// reader of the kit's field of PICKBOX sees when the change is announced.
class RecordingEditorReactor : public OdEditorReactor
{
public:
    void sysVarWillChange(OdDbDatabase* pDb, const OdString& name) override
    {
        m_log.push_back("editor will " + name.toQString().toStdString());
        m_databases.push_back(pDb);
    }
    void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override
    {
        m_log.push_back("editor did " + name.toQString().toStdString());
        m_databases.push_back(pDb);
        if (m_onChanged)
            m_onChanged();
    }

    std::vector<std::string> m_log;
    std::vector<OdDbDatabase*> m_databases;
    std::function<void()> m_onChanged;
};

class RecordingDatabaseReactor : public CTqDatabaseReactor
{
public:
    RecordingDatabaseReactor(std::string tag, std::vector<std::string>& log)
        : m_tag(std::move(tag)), m_log(log)
    {
    }
    void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
    {
        m_log.push_back(m_tag + " will " + name.toQString().toStdString());
    }
    void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
    {
        m_log.push_back(m_tag + " did " + name.toQString().toStdString());
    }
    void headerSysVar_CIRCLERAD_WillChange(const OdDbDatabase*) override
    {
        m_log.push_back(m_tag + " will CIRCLERAD itself");
    }
    void headerSysVar_CIRCLERAD_Changed(const OdDbDatabase*) override
    {
        m_log.push_back(m_tag + " did CIRCLERAD itself");
    }

private:
    std::string m_tag;
    std::vector<std::string>& m_log;
};

// A database reactor that acts (on the drawing, its reactors, other
// variables) when it hears the generic notice, after writing it down.
class ActingDatabaseReactor : public RecordingDatabaseReactor
{
public:
    using RecordingDatabaseReactor::RecordingDatabaseReactor;
    void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name) override
    {
        RecordingDatabaseReactor::headerSysVarWillChange(pDb, name);
        if (m_onWillChange)
            m_onWillChange();
    }
    void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name) override
    {
        RecordingDatabaseReactor::headerSysVarChanged(pDb, name);
        if (m_onChanged)
            m_onChanged();
    }

    std::function<void()> m_onWillChange;
    std::function<void()> m_onChanged;
};

// A drawing open and active, recording undo, with a recording editor
// reactor.
class VariableChange : public TqVariableFixture
{
protected:
    void SetUp() override
    {
        TqVariableFixture::SetUp();
        m_pDb = NewDatabase(OdDb::kMetric);
        m_document.m_pDatabase = m_pDb.get();
        m_documents.m_pActiveDocument = &m_document;
        m_hub.m_pDocumentManager = &m_documents;
        odedEditor()->addReactor(&m_editor);
        m_pDb->startUndoRecord();
    }

    void TearDown() override
    {
        odedEditor()->removeReactor(&m_editor);
        m_hub.m_pDocumentManager = nullptr;
        m_pDb.release();
        TqVariableFixture::TearDown();
    }

    // Writes value by name, as a script does.
    template <typename Value>
    void SetByName(const OdChar* name, int restype, Value value)
    {
        const OdResBufPtr pValue = OdResBuf::newRb(restype);
        if constexpr (std::is_same_v<Value, double>)
            pValue->setDouble(value);
        else if constexpr (std::is_same_v<Value, const OdChar*>)
            pValue->setString(value);
        else
            pValue->setInt64(value);
        m_pDb->setSysVar(name, pValue.get());
    }

    // The name a by-name refusal carries, empty when there was none.
    template <typename Write>
    OdString RefusedName(Write write)
    {
        try {
            write();
        } catch (const OdError_InvalidSysvarValue& error) {
            return error.name();
        }
        return OdString();
    }

    OdSmartPtr<CTqDatabaseImpl> m_pDb;
    OdStaticRxObject<CTqFakeDocument> m_document;
    CTqFakeDocumentManager m_documents;
    OdStaticRxObject<RecordingEditorReactor> m_editor;
};

// ---------------------------------------------------------------------------
// Validity rules: a hand-written table of edges, then one pass over the rule
// column.

TEST_F(VariableChange, RuleEdgesAcceptAndRefuseByName)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("plain.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const OdString existing(folder.path());
    const OdString withSeparator(folder.path() + "/");
    const OdString aFile(file.fileName());
    const OdString missing(folder.filePath("missing"));

    struct Case
    {
        const char* what;
        std::function<void()> write;
        bool bAccepted;
    };
    const int kShort = OdResBuf::kRtInt16;
    const int kReal = OdResBuf::kRtDouble;
    const int kText = OdResBuf::kRtString;
    const Case cases[] = {
        {"RCLICKCONTEXTMENUTIME 99", [&] { SetByName(L"RCLICKCONTEXTMENUTIME", kShort, 99); }, false},
        {"RCLICKCONTEXTMENUTIME 100", [&] { SetByName(L"RCLICKCONTEXTMENUTIME", kShort, 100); }, true},
        {"RCLICKCONTEXTMENUTIME 10000",
         [&] { SetByName(L"RCLICKCONTEXTMENUTIME", kShort, 10000); }, true},
        {"RCLICKCONTEXTMENUTIME 10001",
         [&] { SetByName(L"RCLICKCONTEXTMENUTIME", kShort, 10001); }, false},
        {"RCLICKCONTEXTMENUTIME -1", [&] { SetByName(L"RCLICKCONTEXTMENUTIME", kShort, -1); }, false},
        {"LWDEFAULT -3", [&] { m_pHost->setLWDEFAULT(OdDb::kLnWtByLwDefault); }, true},
        {"LWDEFAULT 0", [&] { m_pHost->setLWDEFAULT(OdDb::kLnWt000); }, true},
        {"LWDEFAULT 211", [&] { m_pHost->setLWDEFAULT(OdDb::kLnWt211); }, true},
        {"LWDEFAULT 1", [&] { m_pHost->setLWDEFAULT(static_cast<OdDb::LineWeight>(1)); }, false},
        {"LWDEFAULT -4", [&] { m_pHost->setLWDEFAULT(static_cast<OdDb::LineWeight>(-4)); }, false},
        {"LWDEFAULT 212", [&] { m_pHost->setLWDEFAULT(static_cast<OdDb::LineWeight>(212)); }, false},
        {"SAVEFILEPATH a folder", [&] { m_pHost->setSAVEFILEPATH(existing); }, true},
        {"SAVEFILEPATH a folder and a separator", [&] { m_pHost->setSAVEFILEPATH(withSeparator); },
         true},
        {"SAVEFILEPATH the working folder", [&] { m_pHost->setSAVEFILEPATH(OdString()); }, true},
        {"SAVEFILEPATH a file", [&] { m_pHost->setSAVEFILEPATH(aFile); }, false},
        {"SAVEFILEPATH a missing folder", [&] { m_pHost->setSAVEFILEPATH(missing); }, false},
        {"PICKBOX 50", [&] { SetByName(L"PICKBOX", kShort, 50); }, true},
        {"PICKBOX 51", [&] { SetByName(L"PICKBOX", kShort, 51); }, false},
        {"LWDISPSCALE 0.1", [&] { SetByName(L"LWDISPSCALE", kReal, 0.1); }, true},
        {"LWDISPSCALE 0.09", [&] { SetByName(L"LWDISPSCALE", kReal, 0.09); }, false},
        {"LWDISPSCALE NaN",
         [&] { SetByName(L"LWDISPSCALE", kReal, std::numeric_limits<double>::quiet_NaN()); },
         false},
        {"CIRCLERAD 0", [&] { SetByName(L"CIRCLERAD", kReal, 0.0); }, true},
        {"CIRCLERAD -0.5", [&] { SetByName(L"CIRCLERAD", kReal, -0.5); }, false},
        {"CIRCLERAD NaN",
         [&] { SetByName(L"CIRCLERAD", kReal, std::numeric_limits<double>::quiet_NaN()); }, false},
        {"HPANG 2 pi", [&] { SetByName(L"HPANG", kReal, 6.283185307179586); }, true},
        {"HPANG beyond 2 pi",
         [&] { SetByName(L"HPANG", kReal, std::nextafter(6.283185307179586, 7.0)); }, false},
        {"CMDECHO 2", [&] { SetByName(L"CMDECHO", kShort, 2); }, false},
        {"CMDECHO -1", [&] { SetByName(L"CMDECHO", kShort, -1); }, false},
        {"HPDRAWORDER 4", [&] { SetByName(L"HPDRAWORDER", kShort, 4); }, true},
        {"HPDRAWORDER 5", [&] { SetByName(L"HPDRAWORDER", kShort, 5); }, false},
        {"OFFSETDIST -3", [&] { SetByName(L"OFFSETDIST", kReal, -3.0); }, true},
        {"OFFSETDIST NaN",
         [&] { SetByName(L"OFFSETDIST", kReal, std::numeric_limits<double>::quiet_NaN()); },
         false},
        {"HPNAME empty", [&] { SetByName(L"HPNAME", kText, L""); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::size_t nHeard = m_editor.m_log.size();
        if (test.bAccepted) {
            EXPECT_NO_THROW(test.write());
        } else {
            EXPECT_THROW(test.write(), OdError_InvalidSysvarValue);
            EXPECT_EQ(m_editor.m_log.size(), nHeard) << "a refusal is not announced";
        }
    }
    // Read-only to typed callers' eyes too: a per-drawing refusal by the
    // typed setter is a false result.
    EXPECT_FALSE(m_pDb->setCMDACTIVE(128));
    EXPECT_TRUE(m_pDb->setCMDACTIVE(127));
    EXPECT_FALSE(m_pDb->setNUDGEFACTOR(0));
    EXPECT_FALSE(m_pDb->setNUDGEFACTOR(11));
    // RE-INIT is the only name RE_INIT answers to.
    EXPECT_THROW(SetByName(L"RE_INIT", kShort, 1), OdError);
}

TEST_F(VariableChange, ARefusalNamesTheVariableAndChangesNothing)
{
    EXPECT_EQ(RefusedName([&] { m_pHost->setPICKBOX(51); }), OdString(L"PICKBOX"));
    EXPECT_EQ(m_pHost->getPICKBOX(), 3);
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getPICKBOX(), 3) << "the kit's field is left too";
    EXPECT_EQ(RefusedName([&] { m_pHost->setMtMode(3); }), OdString(L"MtMode"));
    EXPECT_EQ(RefusedName([&] { m_pHost->setRE_INIT(-1); }), OdString(L"RE_INIT"));
    EXPECT_EQ(RefusedName([&] { SetByName(L"CIRCLERAD", OdResBuf::kRtDouble, -1.0); }),
              OdString(L"CIRCLERAD"));
    EXPECT_EQ(m_pDb->getCIRCLERAD(), 0.0);
    EXPECT_TRUE(m_editor.m_log.empty());
    EXPECT_FALSE(m_pDb->hasUndo());
}

// A value equal to the stored one passes at once, even one the rule would
// refuse; nothing is announced or recorded.
TEST_F(VariableChange, TheStoredValuePassesSilently)
{
    // A folder that has gone since it was set: the rule refuses it now, yet
    // setting it again by name is no change and no refusal.
    TestFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("gone"));
    const OdString gone(folder.filePath("gone"));
    m_documents.m_pActiveDocument = nullptr;   // nothing recorded from here
    m_pHost->setSAVEFILEPATH(gone);
    ASSERT_TRUE(QDir(folder.filePath("gone")).removeRecursively());
    ASSERT_THROW(m_pHost->setSAVEFILEPATH(gone + L"/"), OdError_InvalidSysvarValue)
        << "the rule refuses the folder now";
    m_documents.m_pActiveDocument = &m_document;
    m_editor.m_log.clear();
    EXPECT_NO_THROW(SetByName(L"SAVEFILEPATH", OdResBuf::kRtString, gone.c_str()));
    EXPECT_EQ(m_pHost->getSAVEFILEPATH(), gone);

    m_pHost->OdDbHostAppServices::setPICKBOX(3);
    m_pHost->setPICKBOX(3);
    EXPECT_TRUE(m_pDb->setCIRCLERAD(0.0));
    EXPECT_TRUE(m_pDb->setCIRCLERAD(-0.0)) << "0 and -0 are one value";
    EXPECT_FALSE(std::signbit(m_pDb->getCIRCLERAD()));
    EXPECT_TRUE(m_editor.m_log.empty());
    EXPECT_FALSE(m_pDb->hasUndo());

    // Texts differ by letter case.
    m_pHost->setAUTONEWNAME(L"noname_");
    EXPECT_EQ(m_editor.m_log.size(), 2u);
}

// One pass over the rule column of every program-wide and per-drawing
// variable with bounds: the bounds pass, one step beyond them is refused by
// name, with nothing announced and the value kept.
template <typename T>
struct Limits
{
    std::vector<T> accepted;
    std::vector<T> refused;
};

template <typename T, typename Bound>
Limits<T> LimitsOf(const CTqVariableRules::Range<Bound>& rule)
{
    Limits<T> limits{{static_cast<T>(rule.low), static_cast<T>(rule.high)}, {}};
    if constexpr (std::is_floating_point_v<T>) {
        limits.refused = {std::nextafter(static_cast<T>(rule.low), -INFINITY),
                          std::nextafter(static_cast<T>(rule.high), INFINITY)};
    } else {
        if (static_cast<long long>(rule.low) > std::numeric_limits<T>::min())
            limits.refused.push_back(static_cast<T>(rule.low - 1));
        if (static_cast<long long>(rule.high) < std::numeric_limits<T>::max())
            limits.refused.push_back(static_cast<T>(rule.high + 1));
    }
    return limits;
}

template <typename T, typename Bound>
Limits<T> LimitsOf(const CTqVariableRules::Min<Bound>& rule)
{
    if constexpr (std::is_floating_point_v<T>)
        return {{static_cast<T>(rule.low)}, {std::nextafter(static_cast<T>(rule.low), -INFINITY)}};
    else
        return {{static_cast<T>(rule.low)}, {static_cast<T>(rule.low - 1)}};
}

template <typename T>
Limits<T> LimitsOf(const CTqVariableRules::Listed& rule)
{
    Limits<T> limits;
    for (const long long value : rule.values)
        limits.accepted.push_back(static_cast<T>(value));
    limits.refused.push_back(static_cast<T>(*std::min_element(rule.values.begin(),
                                                               rule.values.end()) - 1));
    return limits;
}

template <typename T, typename Rule>
Limits<T> LimitsOf(const Rule&)
{
    return {};
}

// What the accessors of a bounds row reach.
struct BoundTargets
{
    CTqHostAppServices& host;
    CTqDatabaseImpl& db;
};

// A variable's accessors and bounds as data, so that the bounds are checked by
// one function per value type rather than by one inlined block per row, which
// keeps this file quick to compile.
template <typename T>
struct BoundsRow
{
    const char* name;
    const OdChar* wideName;
    T (*get)(BoundTargets&);
    // Whether the value was taken. A setter that refuses by throwing
    // (bThrows) returns true when it does not throw.
    bool (*set)(BoundTargets&, T);
    bool bThrows;
    Limits<T> limits;
};

TEST_F(VariableChange, EveryBoundOfTheRuleColumnHolds)
{
    int nChecked = 0;
    BoundTargets targets{*m_pHost, *m_pDb};
    auto check = [&](const auto& row) {
        using T = std::decay_t<decltype(row.get(targets))>;
        SCOPED_TRACE(row.name);
        ++nChecked;
        // LANGUAGE is checked against the installed languages by the
        // language handling, not by its range alone.
        if (std::string(row.name) == "LANGUAGE")
            return;
        // CMDACTIVE reads the document's running commands, and
        // ACTRECORDERSTATE the action recorder, not what was stored; DIMFIT
        // hands every value to the active drawing, whose kit decides.
        if (std::string(row.name) == "CMDACTIVE" || std::string(row.name) == "ACTRECORDERSTATE"
            || std::string(row.name) == "DIMFIT")
            return;
        // The window states read the main window's docks, not what was
        // stored; other names and computed values answer through what they
        // stand for (DYNASNAP, DTEXTED, OSOPTIONS, the snap switches, the
        // profile). Their own tests check them.
        static const std::set<std::string> kComputed = {
            "OPMSTATE", "CLOUDSTORAGESTATE", "ADCSTATE", "CLISTATE", "DRSTATE",
            "LAYERMANAGERSTATE", "AUTOSNAP", "TEXTED", "OSNAPHATCH", "UOSNAP", "ANNOAUTOSCALE"};
        if (kComputed.count(row.name) > 0)
            return;
        // A throw is a refusal too.
        auto set = [&](T value) {
            if (!row.bThrows)
                return row.set(targets, value);
            try {
                return row.set(targets, value);
            } catch (const OdError_InvalidSysvarValue& error) {
                EXPECT_EQ(error.name(), OdString(row.wideName));
                return false;
            }
        };
        for (const auto& value : row.limits.accepted) {
            EXPECT_TRUE(set(value)) << "accepted bound";
            EXPECT_TRUE(row.get(targets) == value);
        }
        for (const auto& value : row.limits.refused) {
            const auto before = row.get(targets);
            const std::size_t nHeard = m_editor.m_log.size();
            EXPECT_FALSE(set(value)) << "one step beyond the bound";
            EXPECT_TRUE(row.get(targets) == before);
            EXPECT_EQ(m_editor.m_log.size(), nHeard);
        }
    };
#define TQ_SYSVAR_app(id, NAME, text, code, type, readOnly, family, metricDefault, \
                      imperialDefault, rule, ...)                                   \
    check(BoundsRow<type>{text, L"" text,                                           \
                          [](BoundTargets& t) -> type { return t.host.get##NAME(); }, \
                          [](BoundTargets& t, type value) {                          \
                              t.host.set##NAME(value);                               \
                              return true;                                           \
                          },                                                         \
                          true, LimitsOf<type>((rule))});
#define TQ_SYSVAR_kit TQ_SYSVAR_app
#define TQ_SYSVAR_drawing(id, NAME, text, code, type, readOnly, family, metricDefault,   \
                          imperialDefault, rule, ...)                                     \
    check(BoundsRow<type>{text, L"" text,                                                 \
                          [](BoundTargets& t) -> type { return t.db.get##NAME(); },       \
                          [](BoundTargets& t, type value) -> bool {                      \
                              return t.db.set##NAME(value);                              \
                          },                                                             \
                          false, LimitsOf<type>(rule)});
#include <TqSysVarTable.inc>
    EXPECT_EQ(nChecked, 334 + 82 + 41);
}

// ---------------------------------------------------------------------------
// Events

TEST_F(VariableChange, ADrawingsReactorsHearBeforeTheEditorsInOrder)
{
    std::vector<std::string>& log = m_editor.m_log;
    OdStaticRxObject<RecordingDatabaseReactor> first("first", log);
    OdStaticRxObject<RecordingDatabaseReactor> second("second", log);
    m_pDb->addReactor(&first);
    m_pDb->addReactor(&second);

    EXPECT_TRUE(m_pDb->setCIRCLERAD(2.0));

    EXPECT_EQ(log, (std::vector<std::string>{
                       "first will CIRCLERAD", "first will CIRCLERAD itself",
                       "second will CIRCLERAD", "second will CIRCLERAD itself",
                       "editor will CIRCLERAD",
                       "first did CIRCLERAD", "first did CIRCLERAD itself",
                       "second did CIRCLERAD", "second did CIRCLERAD itself",
                       "editor did CIRCLERAD"}));
    EXPECT_EQ(m_editor.m_databases.front(), m_pDb.get());
    m_pDb->removeReactor(&first);
    m_pDb->removeReactor(&second);
}

// Reactors may add and remove reactors of the drawing while they are told:
// one removed meanwhile is not called again, not even for the rest of its
// own pair of calls, and one added meanwhile hears from the next notice on.
TEST_F(VariableChange, ReactorsMayAddAndRemoveReactorsWhileTold)
{
    std::vector<std::string> log;
    OdStaticRxObject<ActingDatabaseReactor> remover("remover", log);
    OdStaticRxObject<RecordingDatabaseReactor> victim("victim", log);
    OdStaticRxObject<ActingDatabaseReactor> adder("adder", log);
    OdStaticRxObject<RecordingDatabaseReactor> last("last", log);
    // Enough newcomers that the list must move in memory.
    std::vector<std::unique_ptr<OdStaticRxObject<RecordingDatabaseReactor>>> newcomers;
    for (int i = 0; i < 32; ++i)
        newcomers.push_back(
            std::make_unique<OdStaticRxObject<RecordingDatabaseReactor>>("new", log));
    for (CTqDatabaseReactor* pReactor :
         std::initializer_list<CTqDatabaseReactor*>{&remover, &victim, &adder, &last})
        m_pDb->addReactor(pReactor);
    remover.m_onWillChange = [&] {
        m_pDb->removeReactor(&victim);
        m_pDb->removeReactor(&remover);
    };
    bool bAdded = false;
    adder.m_onChanged = [&] {
        if (std::exchange(bAdded, true))
            return;
        for (const auto& pNewcomer : newcomers)
            m_pDb->addReactor(pNewcomer.get());
    };

    SetByName(L"CIRCLERAD", OdResBuf::kRtDouble, 2.0);

    EXPECT_EQ(log, (std::vector<std::string>{
                       "remover will CIRCLERAD",
                       "adder will CIRCLERAD", "adder will CIRCLERAD itself",
                       "last will CIRCLERAD", "last will CIRCLERAD itself",
                       "adder did CIRCLERAD", "adder did CIRCLERAD itself",
                       "last did CIRCLERAD", "last did CIRCLERAD itself"}));

    log.clear();
    SetByName(L"CIRCLERAD", OdResBuf::kRtDouble, 3.0);
    std::map<std::string, int> heard;
    for (const std::string& line : log)
        ++heard[line.substr(0, line.find(' '))];
    EXPECT_EQ(heard, (std::map<std::string, int>{{"adder", 4}, {"last", 4}, {"new", 32 * 4}}));

    for (const auto& pNewcomer : newcomers)
        m_pDb->removeReactor(pNewcomer.get());
    m_pDb->removeReactor(&adder);
    m_pDb->removeReactor(&last);
}

TEST_F(VariableChange, ProgramWideChangesTellTheEditorWithTheActiveDrawing)
{
    short kitFieldWhenChanged = -1;
    m_editor.m_onChanged = [&] { kitFieldWhenChanged = m_pHost->OdDbHostAppServices::getPICKBOX(); };
    m_pHost->setPICKBOX(7);
    EXPECT_EQ(kitFieldWhenChanged, 7) << "the kit's field holds the value before the notice";
    EXPECT_EQ(m_editor.m_log, (std::vector<std::string>{"editor will PICKBOX",
                                                        "editor did PICKBOX"}));
    EXPECT_EQ(m_editor.m_databases, (std::vector<OdDbDatabase*>{m_pDb.get(), m_pDb.get()}));

    // With no document, the notices carry no drawing and nothing is recorded.
    m_documents.m_pActiveDocument = nullptr;
    m_editor.m_databases.clear();
    m_pHost->setPICKBOX(8);
    EXPECT_EQ(m_editor.m_databases, (std::vector<OdDbDatabase*>{nullptr, nullptr}));
}

// A receiver that throws before the change stops it: value, kit field and
// undo stay as they were.
TEST_F(VariableChange, AThrowingWillChangeReceiverStopsTheChange)
{
    class Refusing : public OdEditorReactor
    {
    public:
        void sysVarWillChange(OdDbDatabase*, const OdString&) override
        {
            throw OdError(eNotApplicable);
        }
    };
    OdStaticRxObject<Refusing> refusing;
    odedEditor()->addReactor(&refusing);
    EXPECT_THROW(m_pHost->setPICKBOX(9), OdError);
    EXPECT_THROW(m_pDb->setCIRCLERAD(3.0), OdError);
    odedEditor()->removeReactor(&refusing);
    EXPECT_EQ(m_pHost->getPICKBOX(), 3);
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getPICKBOX(), 3);
    EXPECT_EQ(m_pDb->getCIRCLERAD(), 0.0);
    EXPECT_FALSE(m_pDb->hasUndo());
}

// The input engine's last point is stored quietly: nothing hears of it and
// an undo does not bring the earlier point back.
TEST_F(VariableChange, TheQuietLastPointIsNeitherAnnouncedNorRecorded)
{
    const OdGePoint3d point(4.0, 5.0, 6.0);
    EXPECT_TRUE(m_pDb->setLASTPOINTImpl(point));
    EXPECT_EQ(m_pDb->getLASTPOINT(), point);
    EXPECT_TRUE(m_editor.m_log.empty());
    EXPECT_FALSE(m_pDb->hasUndo());
}

// By name, VerticalApplicationsMode reaches the kit's own field alone: no
// rule, no notice, no record, and the program's copy stays.
TEST_F(VariableChange, VerticalApplicationsModeByNameIsTheKitsAlone)
{
    const OdResBufPtr pMode = OdResBuf::newRb(160);
    pMode->setInt64(7);
    m_pDb->setSysVar(L"VerticalApplicationsMode", pMode.get());
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getVerticalApplicationsMode(), 7u);
    EXPECT_EQ(m_pHost->getVerticalApplicationsMode(), 0xFFFFFFFFu);
    EXPECT_TRUE(m_editor.m_log.empty());
    EXPECT_FALSE(m_pDb->hasUndo());
}

// A taken-over variable goes to the kit's setter where the kit has one (the
// kit alone decides), else it changes like a per-drawing variable.
TEST_F(VariableChange, TakenOverVariablesFollowTheKitWhereItHasASetter)
{
    // NAVVCUBEDISPLAY: the kit serves nothing, so the rule 0..3 decides.
    EXPECT_FALSE(m_pDb->setNAVVCUBEDISPLAY(4));
    EXPECT_TRUE(m_pDb->setNAVVCUBEDISPLAY(3));
    EXPECT_EQ(m_pDb->getNAVVCUBEDISPLAY(), 3);
    EXPECT_EQ(m_editor.m_log, (std::vector<std::string>{"editor will NAVVCUBEDISPLAY",
                                                        "editor did NAVVCUBEDISPLAY"}));

    // SNAPMODE: the kit's header value, through its setter and getter; the
    // kit announces nothing of the program's.
    m_editor.m_log.clear();
    EXPECT_TRUE(m_pDb->setSNAPMODE(true));
    EXPECT_TRUE(m_pDb->getSNAPMODE());
    EXPECT_TRUE(m_pDb->getSysVar(L"SNAPMODE")->getBool());
    EXPECT_TRUE(m_editor.m_log.empty());
}

// The user timer switched by name, as a script or the command line does, on
// the kit's clock moved by hand.
class UserTimerByName : public VariableChange
{
protected:
    void SetUp() override
    {
        odSetClock([this] { return m_clockMsecs; });
        VariableChange::SetUp();
    }
    void TearDown() override
    {
        VariableChange::TearDown();
        odResetClock();
    }

    OdInt64 m_clockMsecs = OdInt64(1765000000000);
};

TEST_F(UserTimerByName, SwitchingOffFreezesAndSwitchingOnResumesTheElapsedTime)
{
    ASSERT_TRUE(m_pDb->getSysVar(L"USRTIMER")->getBool());
    m_clockMsecs += 5000;
    SetByName(L"USRTIMER", OdResBuf::kRtInt16, 0);
    EXPECT_EQ(m_pDb->getSysVar(L"USRTIMER")->getInt16(), 0);
    m_clockMsecs += 10000;
    EXPECT_EQ(m_pDb->getElapsedTime().packedValue(), 5000) << "frozen where it was switched off";

    SetByName(L"USRTIMER", OdResBuf::kRtInt16, 1);
    EXPECT_EQ(m_pDb->getSysVar(L"USRTIMER")->getInt16(), 1);
    m_clockMsecs += 2000;
    EXPECT_EQ(m_pDb->getElapsedTime().packedValue(), 7000) << "the time it was off not counted";

    // A switch is on or off; anything else leaves the timer running.
    EXPECT_EQ(RefusedName([&] { SetByName(L"USRTIMER", OdResBuf::kRtInt16, 2); }),
              OdString(L"USRTIMER"));
    m_clockMsecs += 1000;
    EXPECT_EQ(m_pDb->getElapsedTime().packedValue(), 8000);
}

// ---------------------------------------------------------------------------
// Undo and redo

TEST_F(VariableChange, UndoAndRedoRestoreEveryFamilyExactly)
{
    const OdGePoint3d lastPoint(1.0, 2.0, 3.0);
    m_pDb->setCIRCLERAD(1.0);
    m_pDb->setLASTPOINT(lastPoint);
    m_pDb->setHPNAME(L"SOLID");
    m_pHost->set3DMSENSITIVITY(99);
    m_pHost->setPICKBOX(12);
    m_pHost->setLWDISPSCALE(0.75);
    m_pDb->setVSEDGES(2);          // taken over, the kit serves nothing: stored here
    m_pDb->setGRIDMODE(true);      // taken over, through the kit's setter

    m_pDb->undo();

    EXPECT_EQ(m_pDb->getCIRCLERAD(), 0.0);
    EXPECT_EQ(m_pDb->getLASTPOINT(), OdGePoint3d());
    EXPECT_EQ(m_pDb->getHPNAME(), OdString(L"ANSI31"));
    EXPECT_EQ(m_pHost->get3DMSENSITIVITY(), 60);
    EXPECT_EQ(m_pHost->getPICKBOX(), 3);
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getPICKBOX(), 3);
    EXPECT_EQ(m_pHost->getLWDISPSCALE(), 0.55);
    EXPECT_EQ(m_pDb->getVSEDGES(), 0);
    EXPECT_FALSE(m_pDb->getGRIDMODE());
    ASSERT_TRUE(m_pDb->hasRedo());

    m_pDb->redo();

    EXPECT_EQ(m_pDb->getCIRCLERAD(), 1.0);
    EXPECT_EQ(m_pDb->getLASTPOINT(), lastPoint);
    EXPECT_EQ(m_pDb->getHPNAME(), OdString(L"SOLID"));
    EXPECT_EQ(m_pHost->get3DMSENSITIVITY(), 99);
    EXPECT_EQ(m_pHost->getPICKBOX(), 12);
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getPICKBOX(), 12);
    EXPECT_EQ(m_pHost->getLWDISPSCALE(), 0.75);
    EXPECT_EQ(m_pDb->getVSEDGES(), 2);
    EXPECT_TRUE(m_pDb->getGRIDMODE());

    m_pDb->undo();
    EXPECT_EQ(m_pDb->getCIRCLERAD(), 0.0);
    EXPECT_EQ(m_pHost->getPICKBOX(), 3);
}

TEST_F(VariableChange, AnUndoIsAnnouncedLikeAnyChange)
{
    m_pDb->setCIRCLERAD(2.0);
    m_editor.m_log.clear();
    m_pDb->undo();
    EXPECT_EQ(m_editor.m_log, (std::vector<std::string>{"editor will CIRCLERAD",
                                                        "editor did CIRCLERAD"}));
}

// The undo of VerticalApplicationsMode goes through the kit's plain setter:
// it puts the value the program's copy held back into the kit's field, and
// leaves the program's copy.
TEST_F(VariableChange, UndoOfVerticalApplicationsModeRestoresTheKitsField)
{
    m_pHost->setVerticalApplicationsMode(5);
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getVerticalApplicationsMode(), 5u);
    m_editor.m_log.clear();
    m_pDb->undo();
    EXPECT_EQ(m_pHost->OdDbHostAppServices::getVerticalApplicationsMode(), 0xFFFFFFFFu);
    EXPECT_EQ(m_pHost->getVerticalApplicationsMode(), 5u);
    EXPECT_TRUE(m_editor.m_log.empty());
    EXPECT_FALSE(m_pDb->hasRedo()) << "the kit's plain setter records nothing";
}

// An undo puts back a value the variable once held, even where today's
// rule refuses it.
TEST_F(VariableChange, UndoRestoresAValueTodaysRuleRefuses)
{
    TestFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("first"));
    const OdString first(folder.filePath("first"));
    const OdString second(folder.path());
    m_pHost->setSAVEFILEPATH(first);
    m_pDb->startUndoRecord();
    m_pHost->setSAVEFILEPATH(second);
    ASSERT_TRUE(QDir(folder.filePath("first")).removeRecursively());

    EXPECT_NO_THROW(m_pDb->undo());
    EXPECT_EQ(m_pHost->getSAVEFILEPATH(), first);
}

// Only the restore itself is let past the rule: what a reactor sets while it
// hears of the restore meets the rules as always, the restored variable
// included.
TEST_F(VariableChange, SetsMadeDuringARestoreMeetTheirRules)
{
    SetByName(L"CIRCLERAD", OdResBuf::kRtDouble, 2.0);
    SetByName(L"HPANG", OdResBuf::kRtDouble, 1.0);
    m_pDb->startUndoRecord();
    SetByName(L"CIRCLERAD", OdResBuf::kRtDouble, 5.0);

    std::vector<std::string> log;
    OdStaticRxObject<ActingDatabaseReactor> meddler("meddler", log);
    std::vector<std::string> refused;
    bool bMeddled = false;
    meddler.m_onChanged = [&] {
        if (std::exchange(bMeddled, true))
            return;
        const auto tryByName = [&](const char* what, const OdChar* name, double value) {
            try {
                SetByName(name, OdResBuf::kRtDouble, value);
            } catch (const OdError_InvalidSysvarValue&) {
                refused.push_back(what);
            }
        };
        tryByName("HPANG 7", L"HPANG", 7.0);
        tryByName("CIRCLERAD -1", L"CIRCLERAD", -1.0);
        tryByName("LWDISPSCALE 2", L"LWDISPSCALE", 2.0);
    };
    m_pDb->addReactor(&meddler);

    m_pDb->undo();
    m_pDb->removeReactor(&meddler);

    EXPECT_EQ(m_pDb->getCIRCLERAD(), 2.0) << "the restore itself";
    EXPECT_EQ(refused, (std::vector<std::string>{"HPANG 7", "CIRCLERAD -1", "LWDISPSCALE 2"}));
    EXPECT_EQ(m_pDb->getHPANG(), 1.0);
    EXPECT_EQ(m_pHost->getLWDISPSCALE(), 0.55);
}

// Records of the program's codes that carry nothing are consumed without
// effect; the kit's own records of the drawing (below 4096) go to the kit.
TEST_F(VariableChange, RecordsWithoutACaseChangeNothing)
{
    OdDbDwgFiler* pFiler = m_pDb->undoFiler();
    ASSERT_NE(pFiler, nullptr);
    for (const OdInt16 code : {OdInt16(4096), OdInt16(4475), OdInt16(4482), OdInt16(4661),
                               OdInt16(32767)}) {
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(code);
        pFiler->wrInt32(12345);   // a payload nobody reads
    }
    m_pDb->setCIRCLERAD(4.0);
    m_pDb->setSNAPMODE(true);   // through the kit: its own record of the drawing

    m_pDb->undo();

    EXPECT_EQ(m_pDb->getCIRCLERAD(), 0.0);
    EXPECT_FALSE(m_pDb->getSNAPMODE());
}

} // namespace
