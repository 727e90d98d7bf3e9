// The application-wide variables kept in a profile's settings: a full save,
// write, read and load into fresh services; a load without any stored
// value; stored values the variables would refuse; the first run's choice of
// drawing template; and the kernel's text of a value that the load reads
// back.
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"
#include "support/TqProgramVariables.h"
#include "support/TqSettingsFile.h"
#include "support/TqTestDrawingClasses.h"

#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqFileLocationVariables.h>
#include <settings/TqTypedSettings.h>
#include <sysvars/TqVariablesConversion.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqResBufVariant.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Host = CTqHostAppServicesImpl;
using HostPtr = OdSmartPtr<CTqHostAppServicesImpl>;

const CTqString kGroup(L"variables");

// Values as comparable text: reals to 17 digits, so that any lost bit shows.
QString TextOf(const OdString& value)
{
    return value.toQString();
}
QString TextOf(const OdGePoint2d& value)
{
    return QString::number(value.x, 'g', 17) + QLatin1Char(',')
           + QString::number(value.y, 'g', 17);
}
QString TextOf(double value)
{
    return QString::number(value, 'g', 17);
}
template <typename T>
QString TextOf(T value)
{
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    return QString::number(static_cast<long long>(value));
}

// Values other than the default for a variable to try, in order; the first
// its setter takes is the one saved. A text names a folder below the
// application's folder, so every saved text goes through a path token.
template <typename T>
std::vector<T> Candidates(const T& defaultValue, const QString& folder)
{
    if constexpr (std::is_same_v<T, bool>) {
        return {!defaultValue};
    } else if constexpr (std::is_same_v<T, OdString>) {
        return {OdString(folder)};
    } else if constexpr (std::is_same_v<T, double>) {
        return {defaultValue + 1.0 / 3.0, defaultValue - 1.0 / 3.0, defaultValue + 1e-3};
    } else if constexpr (std::is_same_v<T, OdDb::LineWeight>) {
        return {OdDb::kLnWtByLwDefault, OdDb::kLnWt211};
    } else if constexpr (std::is_same_v<T, OdDb::ProxyImage>) {
        return {static_cast<OdDb::ProxyImage>((static_cast<int>(defaultValue) + 1) % 3)};
    } else {
        return {static_cast<T>(defaultValue + 1), static_cast<T>(defaultValue - 1)};
    }
}

// One variable the profile saves, with the accessors its load and save use.
// Variables whose typed accessors do more than read and store their value
// (the table's special column) are left to the hand-picked cases: their
// getters need not show what the load stored.
template <typename T>
struct SavedVariable
{
    const char* name;
    bool bPlainAccessors;
    T defaultValue;
    T (CTqHostAppServices::*get)() const;
    void (CTqHostAppServices::*set)(T);
};

#define TQ_TEST_PLAIN_none true
#define TQ_TEST_PLAIN_get false
#define TQ_TEST_PLAIN_set false
#define TQ_TEST_PLAIN_getset false

template <typename Visitor>
void ForEachSavedVariable(Visitor&& visit)
{
#define TQ_TEST_VISIT_saved(text, type, defaultValue, plain, getter, setter) \
    visit(SavedVariable<type>{text, plain, defaultValue, getter, setter});
#define TQ_TEST_VISIT_loadonly(...)
#define TQ_TEST_VISIT_reset(...)
#define TQ_TEST_VISIT_text TQ_TEST_VISIT_saved
#define TQ_TEST_VISIT_kitfield TQ_TEST_VISIT_saved
#define TQ_TEST_GET_text(NAME) &CTqHostAppServices::get##NAME
#define TQ_TEST_SET_text(NAME) &CTqHostAppServices::set##NAME
#define TQ_TEST_GET_kitfield(NAME) &OdDbHostAppServices::get##NAME
#define TQ_TEST_SET_kitfield(NAME) &OdDbHostAppServices::set##NAME
#define TQ_TEST_GET_saved TQ_TEST_GET_text
#define TQ_TEST_SET_saved TQ_TEST_SET_text
#define TQ_TEST_GET_loadonly TQ_TEST_GET_text
#define TQ_TEST_SET_loadonly TQ_TEST_SET_text
#define TQ_TEST_GET_reset TQ_TEST_GET_text
#define TQ_TEST_SET_reset TQ_TEST_SET_text
#define TQ_SYSVAR(id, NAME, text, code, type, readOnly, family, metricDefault, imperialDefault, \
                  rule, persistence, converter, special, ...)                                 \
    TQ_TEST_VISIT_##persistence(text, type, metricDefault, TQ_TEST_PLAIN_##special,            \
                                TQ_TEST_GET_##persistence(NAME), TQ_TEST_SET_##persistence(NAME))
#define TQ_SYSVAR_menu(...)
#define TQ_SYSVAR_drawing(...)
#define TQ_SYSVAR_quasi(...)
#include <TqSysVarTable.inc>
}

// Writes down the name of every change the editor hears of.
class ChangeLog : public OdEditorReactor
{
public:
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
        m_names.push_back(name.toQString().toStdString());
    }
    std::vector<std::string> m_names;
};

// The kit started as during a run, with the host services behind a
// recording hub, every variable registered, and an editor reactor counting
// the changes. The application folder is Root()/app/bin, so texts below
// Root()/app are stored with a path token.
class VariablePersistence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(AppFolder() + QStringLiteral("/bin")));
        SetApplicationDirPath(AppFolder() + QStringLiteral("/bin"));
        TqUpdatePathTokens();
        CTqFileLocationVariables::Reset();

        m_kit.Start(&m_kitServices, TqTestDrawingClasses());
        m_pHost = OdRxObjectImpl<Host>::createObject();
        m_hub.m_pHostAppServices = m_pHost.get();
        SetTqSystemServices(&m_hub);
        TqRegisterProgramVariables();
        odedEditor()->addReactor(&m_changes);
        Host::SetMeasurementSystemSource([this] { return m_measurement; });
    }

    void TearDown() override
    {
        Host::SetMeasurementSystemSource(nullptr);
        odedEditor()->removeReactor(&m_changes);
        SetTqSystemServices(nullptr);
        m_hub.m_pHostAppServices = nullptr;
        m_pHost.release();
        m_kit.Stop();
        CTqFileLocationVariables::Reset();
        TqClearPathTokens();
        SetApplicationDirPath(QString());
        if (HasFailure()) {
            m_folder.setAutoRemove(false);
            std::cerr << "Kept the folder of the failed test: " << m_folder.path().toStdString()
                      << '\n';
        }
    }

    QString AppFolder() const { return m_folder.filePath(QStringLiteral("app")); }

    std::unique_ptr<CTqTypedSettings> NewSettings(const QString& fileName)
    {
        return TqNewSettingsFile(m_folder.filePath(fileName));
    }

    // The settings as the next start of the program reads them.
    std::unique_ptr<CTqTypedSettings> Reloaded(CTqTypedSettings& settings)
    {
        return TqReloadedSettings(settings);
    }

    // New host services in place of the old, as after a restart.
    void Restart()
    {
        m_pHost = OdRxObjectImpl<Host>::createObject();
        m_hub.m_pHostAppServices = m_pHost.get();
        CTqFileLocationVariables::Reset();
    }

    std::vector<QString> Lines() const
    {
        std::vector<QString> lines;
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output)
            lines.push_back(output.text);
        return lines;
    }

    QTemporaryDir m_folder;
    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqFakeSystemServices m_hub;
    HostPtr m_pHost;
    OdStaticRxObject<ChangeLog> m_changes;
    QLocale::MeasurementSystem m_measurement = QLocale::MetricSystem;
};

} // namespace

// Every saved variable of the table at once, so a slip in any row shows:
// each takes a value other than its default, goes through the settings file
// and comes back into fresh services.
TEST_F(VariablePersistence, EverySavedValueComesBackThroughTheFile)
{
    const std::unique_ptr<CTqTypedSettings> pSettings = NewSettings("profile.xml");
    pSettings->Write<int>(kGroup, L"EXPERT", 3);
    pSettings->Write<QString>(kGroup, L"WSCURRENT", QStringLiteral("Drafting"));
    pSettings->Write<QString>(kGroup, L"NOTAVARIABLE", QStringLiteral("kept"));

    std::map<std::string, QString> expected;
    std::vector<std::string> untaken;
    Host& before = *m_pHost;
    ForEachSavedVariable([&](const auto& variable) {
        if (!variable.bPlainAccessors)
            return;
        const QString folder = AppFolder() + QLatin1Char('/') + QLatin1String(variable.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        using T = std::decay_t<decltype(variable.defaultValue)>;
        const std::vector<T> candidates = Candidates(variable.defaultValue, folder);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const T value = candidates[i];   // also from a vector of bool
            try {
                (before.*variable.set)(value);
            } catch (const OdError_InvalidSysvarValue&) {
                continue;
            }
            expected[variable.name] = TextOf(value);
            return;
        }
        untaken.push_back(variable.name);
    });
    // Kit values that travel as text, at the edges of their forms.
    before.setMAXHATCHDENSITY(4294967295u);
    expected["MAXHATCHDENSITY"] = TextOf(4294967295u);
    before.setLWDISPSCALE(0.1234567890123456);
    expected["LWDISPSCALE"] = TextOf(0.1234567890123456);
    before.setFONTALT(OdString(L"Schrift-\u00e4\u00f6\u00fc \"x\";y.shx"));
    expected["FONTALT"] = QString::fromWCharArray(L"Schrift-\u00e4\u00f6\u00fc \"x\";y.shx");
    // LANGUAGE keeps its value outside the store.
    before.setLANGUAGE(3);
    before.setEXPERT(5);
    // Variables whose rule is a short list of values may take neither
    // neighbour of their default; they are few.
    EXPECT_LE(untaken.size(), 5u);
    ASSERT_GT(expected.size(), 300u);

    before.SaveVariables(pSettings.get());
    // 277 of the program, 82 kit-declared, and the three keys already there:
    // nothing reset or load-only is written.
    EXPECT_EQ(pSettings->GetKeys(kGroup).size(), 277u + 82u + 3u);
    EXPECT_FALSE(pSettings->HasKey(kGroup, L"ACADVER"));
    EXPECT_EQ(pSettings->Read<int>(kGroup, L"EXPERT"), 3);

    const std::unique_ptr<CTqTypedSettings> pFile = Reloaded(*pSettings);
    const QString storedFolder = pFile->Read<QVariant>(kGroup, L"SAVEFILEPATH").toString();
    EXPECT_TRUE(storedFolder.contains(QLatin1String("%TQ_APPLICATION_PATH%")))
        << storedFolder.toStdString();
    EXPECT_FALSE(storedFolder.contains(AppFolder())) << storedFolder.toStdString();

    Restart();
    Host& after = *m_pHost;
    m_changes.m_names.clear();
    after.LoadVariables(pFile.get());

    int nCompared = 0;
    ForEachSavedVariable([&](const auto& variable) {
        const auto found = expected.find(variable.name);
        if (found == expected.end())
            return;
        ++nCompared;
        EXPECT_EQ(TextOf((after.*variable.get)()), found->second) << variable.name;
    });
    EXPECT_EQ(nCompared, static_cast<int>(expected.size()));
    EXPECT_EQ(after.getLANGUAGE(), 3);
    EXPECT_EQ(after.getEXPERT(), 3) << "load-only: the group's value, not the one saved";
    // WSCURRENT reads the user-interface manager's workspace, which these
    // services have none of: the value loaded is kept, never read back.
    EXPECT_EQ(after.getWSCURRENT(), OdString());
    EXPECT_EQ(pFile->Read<QString>(kGroup, L"NOTAVARIABLE"), QStringLiteral("kept"));
    EXPECT_TRUE(Lines().empty());
}

// No stored value: every variable takes its default. Only the kit-declared
// ones are set through their setters, and only a real change is announced.
TEST_F(VariablePersistence, WithoutTheGroupEveryVariableTakesItsDefault)
{
    Host& host = *m_pHost;
    host.setZOOMFACTOR(75);
    host.setEXPERT(2);
    host.setSAVEFILEPATH(OdString(AppFolder()));
    host.setLANGUAGE(4);
    host.setATTREQ(false);
    host.setPICKBOX(10);
    host.OdDbHostAppServices::setVerticalApplicationsMode(5);

    host.LoadVariables(nullptr);   // not a profile's settings: nothing happens
    EXPECT_EQ(host.getZOOMFACTOR(), 75);

    const std::unique_ptr<CTqTypedSettings> pSettings = NewSettings("empty.xml");
    m_changes.m_names.clear();
    host.LoadVariables(pSettings.get());
    EXPECT_EQ(m_changes.m_names, (std::vector<std::string>{"ATTREQ", "PICKBOX"}));

    const HostPtr pFresh = OdRxObjectImpl<Host>::createObject();
    const Host& fresh = *pFresh;
    // Each variable as a row of data, compared in one loop: one comparison
    // per row inlined here would make this file slow to compile.
    struct Variable
    {
        const char* name;
        QString (*text)(const Host&);
    };
    const Variable variables[] = {
#define TQ_HOST_VARIABLE(id, NAME, type, defaultValue, ...) \
    {#NAME, [](const Host& h) { return TextOf(h.get##NAME()); }},
#include <TqHostAppVariables.inc>
#define TQ_SYSVAR_kit(id, NAME, ...) {#NAME, [](const Host& h) { return TextOf(h.get##NAME()); }},
#include <TqSysVarTable.inc>
    };
    for (const Variable& variable : variables) {
        // The process's memory, read afresh each time, may grow between reads.
        if (std::string(variable.name) == "MEMORYSIZE")
            continue;
        EXPECT_EQ(variable.text(host), variable.text(fresh)) << variable.name;
    }
    EXPECT_EQ(host.OdDbHostAppServices::getVerticalApplicationsMode(), 0xFFFFFFFFu);
    EXPECT_TRUE(pSettings->GetKeys(kGroup).empty()) << "a load writes nothing";

    m_changes.m_names.clear();
    host.LoadVariables(pSettings.get());
    EXPECT_TRUE(m_changes.m_names.empty()) << "a second load changes nothing";
    EXPECT_TRUE(Lines().empty());
}

// Reset variables ignore the settings; a program's own value is taken
// unchecked; a kit-declared value its setter refuses costs that variable its
// stored value, and nothing else.
TEST_F(VariablePersistence, ARefusedValueFallsBackToItsDefaultAndTheLoadGoesOn)
{
    Host& host = *m_pHost;
    host.setPLOTTRANSPARENCYOVERRIDE(2);
    host.setAPERTURE(20);
    const OdDbDatabasePtr pDb = host.createDatabase(true, OdDb::kMetric);

    const std::unique_ptr<CTqTypedSettings> pSettings = NewSettings("profile.xml");
    CTqTypedSettings& settings = *pSettings;
    settings.Write<QString>(kGroup, L"ACADVER", QStringLiteral("99.0"));
    settings.Write<QString>(kGroup, L"CPROFILE", QStringLiteral("Someone else"));
    settings.Write<short>(kGroup, L"ZOOMFACTOR", 5000);
    settings.Write<short>(kGroup, L"RE_INIT", 5);
    settings.Write<int>(kGroup, L"PLOTTRANSPARENCYOVERRIDE", 7);
    settings.Write<QString>(kGroup, L"APERTURE", QStringLiteral("abc"));
    settings.Write<QString>(kGroup, L"ATTREQ", QStringLiteral("OFF"));
    settings.Write<bool>(kGroup, L"PersistentUndoMode", true);
    settings.Write<QString>(kGroup, L"ZVTEMPLATE", QStringLiteral("mine.dwt"));
    settings.Write<bool>(kGroup, L"firstrun", true);

    m_changes.m_names.clear();
    host.LoadVariables(pSettings.get());

    EXPECT_EQ(host.getACADVER(), OdString(L"17.0"));
    EXPECT_EQ(host.getCPROFILE(), OdString()) << "the current profile's name: none here";
    EXPECT_EQ(host.getZOOMFACTOR(), 5000) << "stored unchecked, though a set would refuse it";
    for (const std::string& name : m_changes.m_names)
        EXPECT_NE(name, "ZOOMFACTOR") << "a program's own variable loads silently";
    const OdResBufPtr pReInit = pDb->getSysVar(L"RE-INIT");
    ASSERT_FALSE(pReInit.isNull());
    EXPECT_EQ(pReInit->getInt16(), 5) << "the key RE_INIT is the variable RE-INIT";

    EXPECT_EQ(host.getPLOTTRANSPARENCYOVERRIDE(), 1) << "refused: the default, not 2 or 7";
    EXPECT_EQ(host.getAPERTURE(), 10) << "\"abc\" converts to 0, which is refused";
    const std::vector<QString> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].contains(QLatin1String("PLOTTRANSPARENCYOVERRIDE")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("\"7\""))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QLatin1String("APERTURE"))) << lines[1].toStdString();

    // Later variables, and the first-run step, still happen.
    EXPECT_FALSE(host.getATTREQ());
    EXPECT_TRUE(host.OdDbHostAppServices::getPersistentUndoMode());
    EXPECT_EQ(host.getZVTEMPLATE(), OdString(L"standardiso.dwt"));
    EXPECT_FALSE(settings.HasKey(kGroup, L"firstrun"));
}

// The first run picks the drawing template by the system's measurement
// system, from the open/save preferences where they name one; the marker is
// used up.
TEST_F(VariablePersistence, TheFirstRunChoosesTheTemplateByMeasurementSystem)
{
    struct Case
    {
        const char* why;
        QLocale::MeasurementSystem system;
        std::optional<QString> metricPreference;
        std::optional<QString> imperialPreference;
        const char* expected;
    };
    const Case cases[] = {
        {"US units: the imperial template", QLocale::ImperialUSSystem, {}, {}, "standard.dwt"},
        {"metric units: the metric template", QLocale::MetricSystem, {}, {}, "standardiso.dwt"},
        {"UK units count as metric", QLocale::ImperialUKSystem, {}, {}, "standardiso.dwt"},
        {"the metric preference", QLocale::MetricSystem, QStringLiteral("acme-iso.dwt"),
         QStringLiteral("acme.dwt"), "acme-iso.dwt"},
        {"the imperial preference", QLocale::ImperialUSSystem, QStringLiteral("acme-iso.dwt"),
         QStringLiteral("acme.dwt"), "acme.dwt"},
        {"an empty preference is a choice too", QLocale::MetricSystem, QString(), {}, ""},
        {"UK units ignore the imperial preference", QLocale::ImperialUKSystem, {},
         QStringLiteral("acme.dwt"), "standardiso.dwt"},
    };
    Host& host = *m_pHost;
    int n = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        m_measurement = row.system;
        const std::unique_ptr<CTqTypedSettings> pSettings =
            NewSettings(QStringLiteral("profile%1.xml").arg(++n));
        CTqTypedSettings& settings = *pSettings;
        settings.Write<QString>(kGroup, L"ZVTEMPLATE", QStringLiteral("group.dwt"));
        settings.Write<bool>(kGroup, L"firstrun", true);
        // Spelled as the open/save preferences write them.
        if (row.metricPreference)
            settings.Write<QString>(L"preferences_opensave", L"MetricTemplate",
                                    *row.metricPreference);
        if (row.imperialPreference)
            settings.Write<QString>(L"preferences_opensave", L"ImperialTemplate",
                                    *row.imperialPreference);

        m_changes.m_names.clear();
        host.LoadVariables(pSettings.get());
        EXPECT_EQ(host.getZVTEMPLATE(), OdString(QString::fromLatin1(row.expected)));
        EXPECT_EQ(m_changes.m_names, std::vector<std::string>{"ZVTEMPLATE"})
            << "the choice is an ordinary, announced change";
        EXPECT_FALSE(settings.HasKey(kGroup, L"firstrun"));

        host.LoadVariables(pSettings.get());
        EXPECT_EQ(host.getZVTEMPLATE(), OdString(L"group.dwt")) << "no second first run";
    }
}

// Kit values the profile keeps as the kernel's text read back through the
// converters unchanged.
TEST(KernelValueText, ReadsBackThroughTheConverters)
{
    const double reals[] = {0.55, 0.1, 1.0 / 3.0, -2.5e10, 1e-300, DBL_MAX, 4.9e-324, 0.0};
    for (const double value : reals) {
        SCOPED_TRACE(value);
        CTqString text;
        ASSERT_EQ(CTqUtils::ConvertToString(text, CTqResBufVariant(value).GetResBuf().get()),
                  5100);
        EXPECT_EQ(CTqVariablesConversion::ConvertToODTDIST(text), value)
            << text.toQString().toStdString();
    }

    const unsigned int counts[] = {0u, 2147483648u, 4294967295u};
    for (const unsigned int value : counts) {
        CTqString text;
        ASSERT_EQ(CTqUtils::ConvertToString(text, CTqResBufVariant(value).GetResBuf().get()),
                  5100);
        EXPECT_EQ(CTqVariablesConversion::ConvertToOdUInt32(text), value)
            << text.toQString().toStdString();
    }

    const OdString texts[] = {OdString(), OdString(L"  simplex.shx "),
                              OdString(L"C:\\fonts;%TQ_HOME_PATH%/\u00e4\u6f22")};
    for (const OdString& value : texts) {
        CTqString text;
        ASSERT_EQ(CTqUtils::ConvertToString(text, CTqResBufVariant(value).GetResBuf().get()),
                  5100);
        EXPECT_EQ(CTqVariablesConversion::ConvertToOdString(text), value);
    }

    CTqString text(L"left over");
    EXPECT_EQ(CTqUtils::ConvertToString(text, nullptr), -5001);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(CTqUtils::ConvertToString(text, CTqResBufVariant(short(4)).GetResBuf().get(),
                                        nullptr, 1),
              -5001)
        << "there is no format but 0";
    EXPECT_EQ(CTqUtils::ConvertToString(text, OdResBuf::newRb(OdResBuf::kRtNone).get()), -5001);
    EXPECT_EQ(CTqUtils::ConvertToString(
                  text, CTqResBufVariant(OdGePoint2d(1.5, -2.0)).GetResBuf().get()),
              5100);
    EXPECT_EQ(text, CTqString(L"1.5,-2"));
}
