#include "support/TestFolder.h"
#include "TqHostAppServicesFixture.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <services/CODASystemServices.h>
#include <services/TqHostAppServicesImpl.h>
#include <settings/TqFileLocationVariables.h>

#include <kernel/TqResources.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdDbHostAppProgressMeter.h>
#include <kit/OdError.h>
#include <kit/OdHatchPatternManager.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/TxErrorContext.h>

#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Counts its destructions, so a reference the host services kept on
// themselves, or one too few, shows.
int s_nDestroyed = 0;

class CountedHostAppServices : public CTqHostAppServicesImpl
{
public:
    ~CountedHostAppServices() override { ++s_nDestroyed; }
};

} // namespace

TEST(HostAppServicesLifetime, TheOneReferenceOfTheHubIsTheOnlyOne)
{
    OdRxObjectImpl<CODASystemServices> kitServices;
    TqTestKitSession kit;
    kit.Start(&kitServices);
    s_nDestroyed = 0;
    OdSmartPtr<CountedHostAppServices> pHost =
        OdRxObjectImpl<CountedHostAppServices>::createObject();
    EXPECT_EQ(pHost->numRefs(), 1u);
    pHost.release();
    EXPECT_EQ(s_nDestroyed, 1);
}

TEST_F(HostAppServices, ProductAndCompanyComeFromTheResources)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(CTqResourcesImpl::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Product]\nName=Test Product\n[Organization]\nName=Test Makers\n");
    file.close();
    CTqResourcesImpl resources(folder.path());
    SetTqResources(&resources);

    EXPECT_EQ(m_pHost->program(), OdString(L"Test Product"));
    EXPECT_EQ(m_pHost->product(), OdString(L"Test Product"));
    EXPECT_EQ(m_pHost->companyName(), OdString(L"Test Makers"));

    SetTqResources(nullptr);
    OdStaticRxObject<OdDbHostAppServices> kitHost;
    EXPECT_EQ(m_pHost->program(), kitHost.program()) << "no resources: the kit's own name";
}

TEST_F(HostAppServices, TheOneProgressMeterIsStoppedButKeptOnRelease)
{
    OdDbHostAppProgressMeter* pMeter = m_pHost->newProgressMeter();
    ASSERT_NE(pMeter, nullptr);
    EXPECT_EQ(m_pHost->newProgressMeter(), pMeter);

    pMeter->start(L"Loading");
    pMeter->setLimit(4);
    pMeter->meterProgress();
    m_pHost->releaseProgressMeter(pMeter);
    EXPECT_FALSE(pMeter->isRunning());

    // Still ours: the next operation gets it again and it works.
    ASSERT_EQ(m_pHost->newProgressMeter(), pMeter);
    pMeter->start(L"Saving");
    EXPECT_TRUE(pMeter->isRunning());
    EXPECT_EQ(pMeter->displayString(), OdString(L"Saving"));
}

TEST_F(HostAppServices, WarningsOfEveryFormReachTheCommandLine)
{
    m_pHost->warning(L"plain");
    m_pHost->warning("GROUP", L"grouped");
    m_pHost->warning(eCantOpenFile);
    m_pHost->warning("GROUP", eNoFileName);
    m_pHost->warning("FNTSUBST", L"font substituted");      // shown where fonts are chosen
    EXPECT_EQ(Lines(), (std::vector<QString>{"plain\n", "grouped\n", "Can't open file\n",
                                             "No filename\n"}));
}

// Kit errors pass their description on, except the report of earlier
// architectural objects: one explanation for its first kind, nothing for
// the others.
TEST_F(HostAppServices, KitErrorsAreFilteredBySourceAndKind)
{
    struct Case
    {
        const char* what;
        OdError error;
        bool bShown;
        bool bAecText;
    };
    const Case cases[] = {
        {"earlier architectural objects", OdError(eTxError, TxErrorContext(1, L"AECBASE")),
         true, true},
        {"another report of that module", OdError(eTxError, TxErrorContext(0, L"AecBase")),
         false, false},
        {"a third kind of it", OdError(eTxError, TxErrorContext(2, L"aecbase")), false, false},
        {"the same code from another module", OdError(eTxError, TxErrorContext(1, L"Other")),
         true, false},
        {"the same code without a context", OdError(eTxError), true, false},
        {"any other error", OdError(eCantOpenFile), true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        m_hub.m_output.clear();
        m_pHost->warning(test.error);
        const std::vector<QString> lines = Lines();
        ASSERT_EQ(lines.size(), test.bShown ? 1u : 0u);
        if (!test.bShown)
            continue;
        if (test.bAecText)
            EXPECT_TRUE(lines.front().startsWith("This drawing contains objects of an earlier "
                                                 "version"))
                << lines.front().toStdString();
        else
            EXPECT_EQ(lines.front(), test.error.description().toQString() + "\n");
    }
}

TEST_F(HostAppServices, PatternManagerIsBoundToTheseServices)
{
    ASSERT_NE(m_pHost->patternManager(), nullptr);
    EXPECT_EQ(m_pHost->patternManager()->appServices(), m_pHost.get());
    EXPECT_EQ(m_pHost->patternManager(), m_pHost->patternManager());
}

TEST_F(HostAppServices, MessageTextsAreTheProgramsTexts)
{
    EXPECT_EQ(m_pHost->getErrorDescription(eNotApplicable),
              m_kitServices.formatMessage(eNotApplicable));
    EXPECT_EQ(m_pHost->getErrorDescription(eNotApplicable), OdString(L"Not Applicable"));
}

TEST_F(HostAppServices, PasswordsAndCheckReportsGoThroughTheHub)
{
    OdString password(L"kept");
    EXPECT_FALSE(m_pHost->getPassword(L"/drawings/locked.dwg", false, password));
    EXPECT_EQ(password, OdString(L"kept"));

    m_pHost->auditPrintReport(nullptr, L"3 errors found, 3 fixed", 2);
    EXPECT_EQ(Lines(), std::vector<QString>{"3 errors found, 3 fixed"});

    SetTqSystemServices(nullptr);
    m_pHost->auditPrintReport(nullptr, L"after the stop", 0);
    EXPECT_EQ(m_hub.m_output.size(), 1u);
    EXPECT_FALSE(m_pHost->getPassword(L"/drawings/locked.dwg", true, password));
}

TEST_F(HostAppServices, RenderEngineTakesOnlyTheKnownEngines)
{
    for (short engine = 0; engine <= 5; ++engine) {
        m_pHost->setRENDERENGINE(engine);
        EXPECT_EQ(m_pHost->getRENDERENGINE(), engine);
    }
    for (short engine : {static_cast<short>(-1), static_cast<short>(6)}) {
        SCOPED_TRACE(engine);
        try {
            m_pHost->setRENDERENGINE(engine);
            ADD_FAILURE() << "accepted";
        } catch (const OdError_InvalidSysvarValue& error) {
            EXPECT_EQ(error.name(), OdString(L"RENDERENGINE"));
        }
        EXPECT_EQ(m_pHost->getRENDERENGINE(), 5) << "a refused value changes nothing";
    }
}

TEST_F(HostAppServices, LanguageIsTheOneTheFileLocationsUse)
{
    m_pHost->setLANGUAGE(7);
    EXPECT_EQ(CTqFileLocationVariables::GetLANGUAGE(), 7);
    CTqFileLocationVariables::SetLANGUAGE(3);
    EXPECT_EQ(m_pHost->getLANGUAGE(), 3);
}

// The default drawing folders are built in this folder: it must follow the
// user's home, never the working folder.
TEST_F(HostAppServices, DocumentsPrefixIsTheUsersDocumentsFolder)
{
    TestFolder home;
    ASSERT_TRUE(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    const bool bConfigSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));

    const QString documents = m_pHost->getMYDOCUMENTSPREFIX().toQString();

    qputenv("HOME", savedHome);
    if (bConfigSet)
        qputenv("XDG_CONFIG_HOME", savedConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(documents, home.path() + QStringLiteral("/Documents")) << "no separator added";
}

namespace {

// The stored defaults that are easy to get wrong: negative or wide values in
// a 16-bit short, and the ones whose reads will later be redirected, so that
// only the member shows them.
TEST_F(HostAppServices, AwkwardDefaultsAreStoredAsTheTableSays)
{
    static_assert(std::is_same<decltype(m_pHost->getANNOAUTOSCALE()), short>::value,
                  "ANNOAUTOSCALE is a signed 16-bit value");
    static_assert(std::is_same<decltype(m_pHost->getACTDB()), short>::value,
                  "ACTDB is a signed 16-bit value");
    EXPECT_EQ(m_pHost->getANNOAUTOSCALE(), -4);
    EXPECT_EQ(m_pHost->getACTDB(), -1);
    EXPECT_EQ(m_pHost->getCONSTRAINTBARMODE(), 4095) << "twelve low bits set";
    EXPECT_EQ(m_pHost->getSETBYLAYERMODE(), 255);
    EXPECT_EQ(m_pHost->getPOLARANG(), 90.0);
    EXPECT_EQ(m_pHost->getAUTONEWNAME(), OdString(L"NONAME_"));
    EXPECT_EQ(m_pHost->getACADVER(), OdString(L"17.0"));
    EXPECT_EQ(m_pHost->getSCREENSIZE(), OdGePoint2d(0.0, 0.0));
    EXPECT_EQ(m_pHost->getRENDERENGINE(), 2);
    EXPECT_EQ(m_pHost->getOPENGLTEXTURESIZEMAX(), 1024);
}

// A value of the variable's type that differs from the given one.
short Changed(short value) { return static_cast<short>(value + 1); }
int Changed(int value) { return value + 1; }
bool Changed(bool value) { return !value; }
double Changed(double value) { return value + 0.5; }
OdString Changed(const OdString& value) { return value + L"x"; }
OdGePoint2d Changed(const OdGePoint2d& value) { return OdGePoint2d(value.x + 1, value.y + 1); }

// The other neighbour, for a default at the top of its range; a text names
// the working folder, which a folder variable takes.
short Unchanged(short value) { return static_cast<short>(value - 1); }
int Unchanged(int value) { return value - 1; }
bool Unchanged(bool value) { return !value; }
double Unchanged(double value) { return value - 0.5; }
OdString Unchanged(const OdString&) { return OdString(L"."); }
OdGePoint2d Unchanged(const OdGePoint2d& value) { return OdGePoint2d(value.x - 1, value.y - 1); }

// One application-wide variable, reached through the kernel interface as the
// kit and the kernel reach it.
template <typename T>
struct HostVariable
{
    const char* name;
    bool readOnly;
    T defaultValue;
    T (CTqHostAppServices::*get)() const;
    void (CTqHostAppServices::*set)(T);
};

// Calls visit once per application-wide row of the variable table, in id
// order, with that row's typed accessors of the kernel interface.
template <typename Visitor>
void ForEachHostVariable(Visitor&& visit)
{
#define TQ_SYSVAR_app(id, NAME, text, code, type, readOnly, family, metricDefault, ...)     \
    visit(HostVariable<type>{text, readOnly, metricDefault, &CTqHostAppServices::get##NAME, \
                             &CTqHostAppServices::set##NAME});
#include <TqSysVarTable.inc>
}

// The environment variables compute every read from where their value
// lives (the system, the profile, the main window); the four writable ones
// write into the current profile, which these services have none of.
bool IsComputed(const char* name)
{
    static const std::set<std::string> kComputed = [] {
        std::set<std::string> names;
#define TQ_SYSVAR_app(id, NAME, text, code, type, readOnly, family, metricDefault,            \
                      imperialDefault, rule, persistence, converter, special, specialOwner) \
    if (std::string(#specialOwner) == "environment")                                      \
        names.insert(text);
#include <TqSysVarTable.inc>
        return names;
    }();
    return kComputed.count(name) > 0;
}

// LANGUAGE and the three file-location folders keep their values in the
// file-location variables, not in the store, and the reset leaves them.
bool IsStoredElsewhere(const char* name)
{
    static const std::set<std::string> kElsewhere = {"LANGUAGE", "LOGFILEPATH", "SAVEFILEPATH",
                                                     "XLOADPATH"};
    return kElsewhere.count(name) > 0 || IsComputed(name);
}

// Other names, computed values and the variables that guard or follow one
// another answer through the variables they stand for; their own tests
// check them.
bool IsCoupled(const char* name)
{
    static const std::set<std::string> coupled = {
        "SELECTBOX", "AUTOSNAP", "TEXTED", "OSNAPHATCH", "UOSNAP", "ANNOAUTOSCALE", "WSCURRENT",
        "SDI", "FILETABSTATE", "SELECTIONEFFECT", "PRESELECTIONEFFECT"};
    return coupled.count(name) != 0;
}

// One pass over the table's application-wide rows catches a generator slip
// anywhere: a default that is not the table's, a setter that writes another
// variable's member, a reset that misses one.
TEST_F(HostAppServices, EveryApplicationWideVariableHoldsAndTakesItsValue)
{
    CTqHostAppServices& host = *m_pHost;
    int nVariables = 0;
    ForEachHostVariable([&](const auto& variable) {
        SCOPED_TRACE(variable.name);
        ++nVariables;
        if (IsCoupled(variable.name))
            return;
        if (!IsStoredElsewhere(variable.name)) {
            EXPECT_EQ((host.*variable.get)(), variable.defaultValue) << "after construction";
        }
        if (variable.readOnly)
            return;
        // The first neighbour of the default that the variable's rule takes;
        // a variable that takes only a short list of values may take
        // neither, and refuses both with its name.
        for (const auto& changed :
             {Changed(variable.defaultValue), Unchanged(variable.defaultValue)}) {
            try {
                (host.*variable.set)(changed);
            } catch (const OdError_InvalidSysvarValue& error) {
                EXPECT_EQ(error.name(), OdString(variable.name));
                continue;
            }
            EXPECT_EQ((host.*variable.get)(), changed);
            return;
        }
    });
    EXPECT_EQ(nVariables, 334) << "the program's own application-wide variables";

    // Every writable one now differs from its default; the reset puts all back.
    host.SetVariablesDefault();
    ForEachHostVariable([&](const auto& variable) {
        SCOPED_TRACE(variable.name);
        if (IsCoupled(variable.name))
            return;
        if (!IsStoredElsewhere(variable.name)) {
            EXPECT_EQ((host.*variable.get)(), variable.defaultValue) << "after the reset";
        }
        if (variable.readOnly || IsComputed(variable.name))
            return;
        (host.*variable.set)(variable.defaultValue);
        EXPECT_EQ((host.*variable.get)(), variable.defaultValue) << "its own default back";
    });
}

} // namespace
