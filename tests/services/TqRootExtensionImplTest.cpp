#include "TqHostAppServicesFixture.h"

#include "support/TestFolder.h"
#include "support/TqFakeFileLocationsProfiles.h"

#include <services/TqDDExtensionImpl.h>
#include <services/TqDbExtensionImpl.h>
#include <services/TqDbRootExtensionImpl.h>
#include <services/TqGeExtensionImpl.h>
#include <services/TqRootExtensionImpl.h>

#include <kernel/TqEditor.h>
#include <kernel/TqModule.h>

#include <kit/OdEdCommand.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>
#include <kit/TqDbExtension.h>
#include <kit/TqDbRootExtension.h>
#include <kit/TqGeExtension.h>
#include <kit/TqRootExtension.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// --- installing the hooks ---------------------------------------------------

void ExpectNoHooks()
{
    EXPECT_EQ(GetTqDbExtension(), nullptr);
    EXPECT_EQ(GetTqGeExtension(), nullptr);
    EXPECT_EQ(GetTqDbRootExtension(), nullptr);
    EXPECT_EQ(GetTqRootExtension(), nullptr);
    EXPECT_EQ(CTqDDExtensionImpl::DbExtension(), nullptr);
    EXPECT_EQ(CTqDDExtensionImpl::GeExtension(), nullptr);
    EXPECT_EQ(CTqDDExtensionImpl::DbRootExtension(), nullptr);
    EXPECT_EQ(CTqDDExtensionImpl::RootExtension(), nullptr);
}

TEST(KitHooks, TheFourHooksAreHandedToTheKitAndTakenBack)
{
    CTqDDExtensionImpl::OnDWGDirectUninitialized();   // without a start: nothing to take
    ExpectNoHooks();

    CTqDDExtensionImpl::OnDWGDirectInitialized();
    EXPECT_NE(CTqDDExtensionImpl::DbExtension(), nullptr);
    EXPECT_EQ(GetTqDbExtension(), CTqDDExtensionImpl::DbExtension());
    EXPECT_EQ(GetTqGeExtension(), CTqDDExtensionImpl::GeExtension());
    EXPECT_EQ(GetTqDbRootExtension(), CTqDDExtensionImpl::DbRootExtension());
    EXPECT_EQ(GetTqRootExtension(), CTqDDExtensionImpl::RootExtension());
    // The database hook draws image frames and starts without an inverted
    // boundary.
    EXPECT_TRUE(GetTqDbExtension()->IsDrawImageFrameEnabled());
    OdGePoint2dArray boundary;
    EXPECT_FALSE(GetTqDbExtension()->GetBoundaryInverted(boundary));

    CTqDDExtensionImpl::OnDWGDirectUninitialized();
    ExpectNoHooks();
}

// The setters' calls in order, as "db+" (a hook handed over) or "db-"
// (null); each passes the call on to the kit's own setter.
std::vector<std::string> g_setterCalls;

void Record(const char* name, const void* pHook)
{
    g_setterCalls.push_back(std::string(name) + (pHook ? "+" : "-"));
}
void RecordDb(CTqDbExtension* pHook)
{
    Record("db", pHook);
    SetTqDbExtension(pHook);
}
void RecordGe(CTqGeExtension* pHook)
{
    Record("ge", pHook);
    SetTqGeExtension(pHook);
}
void RecordDbRoot(CTqDbRootExtension* pHook)
{
    Record("dbroot", pHook);
    SetTqDbRootExtension(pHook);
}
void RecordRoot(CTqRootExtension* pHook)
{
    Record("root", pHook);
    SetTqRootExtension(pHook);
}

TEST(KitHooks, InstallAndRemovalRunDatabaseGeometryDatabaseRootRoot)
{
    CTqDDExtensionImpl::KitSetters& setters = CTqDDExtensionImpl::Setters();
    const CTqDDExtensionImpl::KitSetters kitOwn = setters;
    setters = {&RecordDb, &RecordGe, &RecordDbRoot, &RecordRoot};
    g_setterCalls.clear();
    CTqDDExtensionImpl::OnDWGDirectInitialized();
    CTqDDExtensionImpl::OnDWGDirectUninitialized();
    CTqDDExtensionImpl::OnDWGDirectUninitialized();   // a stop without a start: null to each again
    setters = kitOwn;
    EXPECT_EQ(g_setterCalls, (std::vector<std::string>{"db+", "ge+", "dbroot+", "root+", "db-", "ge-", "dbroot-",
                                                        "root-", "db-", "ge-", "dbroot-", "root-"}));
    ExpectNoHooks();
}

// --- the exception log ------------------------------------------------------

class ExceptionLog : public HostAppServices
{
protected:
    void SetUp() override
    {
        HostAppServices::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir().mkpath(Temp()));
        m_profiles.Files().SetTempPath(CTqString(Temp()));
        m_hub.m_pProfileManager = &m_profiles;
        m_hub.m_pHostAppServices = m_pHost.get();
    }
    void TearDown() override
    {
        m_hub.m_pHostAppServices = nullptr;
        m_hub.m_pProfileManager = nullptr;
        HostAppServices::TearDown();
    }

    QString Temp() const { return m_folder.filePath("temp"); }
    QStringList LogLines() const
    {
        QFile log(QDir(Temp()).filePath(CTqRootExtensionImpl::kLogFileName));
        if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromLocal8Bit(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    TestFolder m_folder;
    CTqFakeFileLocationsProfiles m_profiles;
    CTqRootExtensionImpl m_hook;
};

TEST_F(ExceptionLog, OnlyTheLogBitWritesAndEachReportIsOneLine)
{
    m_pHost->setDEBUGMODE(0);
    m_hook.ExceptionCallback(L"not asked for");
    EXPECT_TRUE(LogLines().isEmpty());

    m_pHost->setDEBUGMODE(CTqRootExtensionImpl::kDebugModeExceptionLog);
    m_hook.ExceptionCallback(L"message only");
    m_hook.ExceptionCallback(L"in the kit", L"OdDbThing.cpp", L"12");
    const OdError noError(eOk);
    m_hook.ExceptionCallback(&noError);
    m_hook.ExceptionCallback(static_cast<const OdChar*>(nullptr));
    const OdError error(eInvalidInput);
    m_hook.ExceptionCallback(&error);

    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    const QStringList first = lines[0].split('\t');
    ASSERT_EQ(first.size(), 2);
    EXPECT_FALSE(first[0].isEmpty()) << "the time";
    EXPECT_EQ(first[1], "message only");
    EXPECT_TRUE(lines[1].endsWith("\tFile OdDbThing.cpp\tLine 12\tin the kit"));
    EXPECT_TRUE(lines[2].contains(OdError(eInvalidInput).description().toQString()));
}

TEST_F(ExceptionLog, WithoutAProfileNothingIsLoggedAndTheSharedFolderIsLeftAlone)
{
    const QString shared = QDir(QDir::tempPath()).filePath(CTqRootExtensionImpl::kLogFileName);
    const QFileInfo before(shared);
    m_hub.m_pProfileManager = nullptr;
    m_pHost->setDEBUGMODE(CTqRootExtensionImpl::kDebugModeExceptionLog);
    m_hook.ExceptionCallback(L"no profile yet");
    const QFileInfo after(shared);
    EXPECT_EQ(after.exists(), before.exists());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(LogLines().isEmpty());
}

// --- the veto handshake -----------------------------------------------------

class VetoingReactor : public CTqEditorReactor
{
public:
    void commandWillStart(OdEdCommand*, OdEdCommandContext*) override
    {
        if (m_bVeto)
            veto();
    }
    bool m_bVeto = true;
};

class KitOnlyReactor : public OdEditorReactor
{
};

class RecordedCommand : public OdEdCommand
{
public:
    const OdString groupName() const override { return L"TEST"; }
    const OdString globalName() const override { return L"_VETOED"; }
    void execute(OdEdCommandContext*) override { ++m_nRuns; }
    int m_nRuns = 0;
};

TEST_F(HostAppServices, AVetoIsReportedOnceAndOnlyProgramReactorsTakePart)
{
    CTqRootExtensionImpl hook;
    OdStaticRxObject<VetoingReactor> vetoing;
    OdStaticRxObject<KitOnlyReactor> other;
    const std::vector<OdEditorReactorPtr> reactors{&vetoing, OdEditorReactorPtr(), &other};

    EXPECT_TRUE(hook.AllowVeto(reactors));
    EXPECT_EQ(vetoing.vetoByte(), OdEditorReactor::kVetoAllowed);
    EXPECT_EQ(other.vetoByte(), 0) << "not a reactor of the program";
    vetoing.commandWillStart(nullptr, nullptr);
    other.setVetoByte(OdEditorReactor::kVetoed);
    EXPECT_TRUE(hook.IsVeto(reactors));
    EXPECT_FALSE(hook.IsVeto(reactors));
    EXPECT_EQ(vetoing.vetoByte(), 0);
    EXPECT_EQ(other.vetoByte(), OdEditorReactor::kVetoed) << "left alone";

    const std::vector<OdEditorReactorPtr> none{&other};
    other.setVetoByte(0);
    EXPECT_TRUE(hook.AllowVeto(none));
    EXPECT_EQ(other.vetoByte(), 0);
}

TEST_F(HostAppServices, AReactorThatVetoesAKitCommandStopsIt)
{
    CTqRootExtensionImpl hook;
    SetTqRootExtension(&hook);
    OdStaticRxObject<VetoingReactor> vetoing;
    odedEditor()->addReactor(&vetoing);
    OdSmartPtr<RecordedCommand> pCommand = OdRxObjectImpl<RecordedCommand>::createObject();

    EXPECT_THROW(odedRegCmds()->executeCommand(pCommand, nullptr), OdEdCancel);
    EXPECT_EQ(pCommand->m_nRuns, 0);
    vetoing.m_bVeto = false;
    odedRegCmds()->executeCommand(pCommand, nullptr);
    EXPECT_EQ(pCommand->m_nRuns, 1);

    odedEditor()->removeReactor(&vetoing);
    SetTqRootExtension(nullptr);
}

} // namespace
