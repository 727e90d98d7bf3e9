#include "support/TqBuildPathsFixture.h"
#include "support/TestFolder.h"
#include "support/TqFakeDocument.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"
#include "support/TqRecordingUI.h"
#include "support/TqScopedMainWindow.h"

#include <app/TqApplication.h>
#include <customization/TqMainWindowLayout.h>
#include <settings/TqPreferencesImpl.h>
#include <settings/TqPreferencesSystemImpl.h>
#include <settings/TqProfileImpl.h>
#include <settings/TqProfileManagerImpl.h>
#include <settings/TqSettingsImpl.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqProfileManagerReactor.h>
#include <kernel/TqResources.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>

#include <kit/OdStaticRxObject.h>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QScopeGuard>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace {

CTqString Text(const char* text)
{
    return CTqString(QString::fromUtf8(text));
}

class RecordingLayout : public CTqMainWindowLayout
{
public:
    explicit RecordingLayout(QStringList& log) : m_log(log) {}
    void getFromWorkspace(int mode, bool bApply) override
    {
        m_log << QStringLiteral("getFromWorkspace %1 %2").arg(mode).arg(bApply);
    }

private:
    QStringList& m_log;
};

// Writes down each rebuild the main window is asked for.
class RebuildLog : public QObject
{
public:
    explicit RebuildLog(QStringList& log) : m_log(log) {}
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == CTqRecordingUI::kRebuildEvent)
            m_log << QStringLiteral("event 1285");
        return false;
    }

private:
    QStringList& m_log;
};

class RecordingReactor : public CTqProfileManagerReactor
{
public:
    void currentProfileWillBeSaved(const CTqString& name, CTqSettings*) override
    {
        m_log << QStringLiteral("currentProfileWillBeSaved ") + name.toQString();
    }
    void currentProfileSaved(const CTqString& name) override
    {
        m_log << QStringLiteral("currentProfileSaved ") + name.toQString();
    }
    void profileWillBeSaved(const CTqString& name, CTqSettings*) override
    {
        m_log << QStringLiteral("profileWillBeSaved ") + name.toQString();
    }
    void profileSaved(const CTqString& name) override
    {
        m_log << QStringLiteral("profileSaved ") + name.toQString();
    }

    QStringList m_log;
};

// Takes the test's own profile out of the manager before it goes: the
// manager saves its current profile when it stops being current, and must
// not find a destroyed one at the end of the test.
class NoCurrentProfileAtExit
{
public:
    explicit NoCurrentProfileAtExit(CTqProfileManagerImpl& manager) : m_manager(manager) {}
    ~NoCurrentProfileAtExit()
    {
        m_manager.ProfileSetCurrent(static_cast<CTqProfileImpl*>(nullptr));
        TqSetUI(nullptr);
    }

private:
    CTqProfileManagerImpl& m_manager;
};

} // namespace

// Profiles in a temporary user data root of version kVersion, with the
// settings store naming profile files through the profile manager, which is
// reached through a fake services hub. The profiles themselves are made by
// each test; StartProfiles runs the manager's own start-up when a test needs
// the fixed profile.
class ProfileImplTest : public BuildPathsFixture
{
protected:
    void SetUp() override
    {
        BuildPathsFixture::SetUp();
        if (HasFatalFailure())
            return;
        CTqSettingsImpl::OnCreate();
        CTqSettingsImpl::SetFileNameResolver(
            [](QSettings::Scope scope, const CTqString& name, bool bCopy) {
                return CTqString(CTqProfileManagerImpl::GetFileName(scope, name, bCopy));
            });
        m_pManager = std::make_unique<CTqProfileManagerImpl>();
        m_services.m_pProfileManager = m_pManager.get();
        m_pSavedServices = GetTqSystemServices();
        SetTqSystemServices(&m_services);
        CTqTestUtils::SetATFMPWorker(false);
        // No override list of the machine's shared folder reaches a test.
        CTqProfileManagerImpl::SetSharedDataRoot(Root() + QStringLiteral("/no shared data"));
    }

    void TearDown() override
    {
        if (m_pManager) {
            if (m_bStarted)
                m_pManager->OnDWGDirectUninitialized();
            else if (m_pManager->GetCurrentProfile())
                m_pManager->ProfileSetCurrent(static_cast<CTqProfileImpl*>(nullptr));
        }
        TqSetUI(nullptr);
        SetTqMainWindowLayout(nullptr);
        CTqApplication::SetMainFrameImpl(nullptr);
        CTqTestUtils::SetATFMPWorker(false);
        CTqProfileImpl::SetFileRemover(nullptr);
        SetTqSystemServices(m_pSavedServices);
        m_pManager.reset();
        CTqProfileManagerImpl::SetSharedDataRoot(QString());
        CTqSettingsImpl::SetFileNameResolver(nullptr);
        CTqSettingsImpl::OnDestroy();
        BuildPathsFixture::TearDown();
    }

    void StartProfiles()
    {
        m_pManager->OnDWGDirectInitialized();
        m_bStarted = true;
        ASSERT_NE(m_pManager->GetFixedProfile(), nullptr);
        ASSERT_NE(m_pManager->GetCurrentProfile(), nullptr);
    }

    QString Profiles() const { return Version() + QStringLiteral("/Profiles"); }
    QString MainFile(const QString& folder) const
    {
        return QDir::toNativeSeparators(Profiles() + QLatin1Char('/') + folder
                                        + QStringLiteral("/profile.xml"));
    }
    QString CopyFile(const QString& folder) const
    {
        return QDir::toNativeSeparators(Profiles() + QLatin1Char('/') + folder
                                        + QStringLiteral("/profile_copy.xml"));
    }

    // A settings file at path holding the given "group/key" -> value pairs.
    static void WriteSettings(const QString& path, const QMap<QString, QVariant>& values)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(CTqSettingsImpl::WriteXmlFile(file, values));
    }
    static QMap<QString, QVariant> ReadSettings(const QString& path)
    {
        QMap<QString, QVariant> values;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            CTqSettingsImpl::ReadXmlFile(file, values);
        return values;
    }

    CTqFakeSystemServices m_services;
    CTqSystemServices* m_pSavedServices = nullptr;
    std::unique_ptr<CTqProfileManagerImpl> m_pManager;
    bool m_bStarted = false;
};

TEST_F(ProfileImplTest, NamingPutsTheFilesInTheProfileFolderAndRecordsTheName)
{
    // Before the fixed profile exists (first start) a rename records nothing
    // and does not fail.
    CTqProfileImpl early(CTqString(), false);
    EXPECT_EQ(early.GetSettings(), nullptr);
    early.SetName(Text("Early"));
    EXPECT_EQ(early.GetName(), Text("Early"));

    StartProfiles();
    CTqProfileImpl* pFixed = m_pManager->GetFixedProfile();

    CTqProfileImpl profile(CTqString(), false);
    EXPECT_EQ(profile.GetSettings(), nullptr);
    EXPECT_EQ(profile.GetRecentFiles(), nullptr);
    EXPECT_NE(pFixed->GetRecentFiles(), nullptr);
    ASSERT_NE(profile.GetStorage(true), nullptr);

    profile.SetName(Text("A/B:C"));
    EXPECT_EQ(profile.GetName(), Text("A/B:C"));
    ASSERT_NE(profile.GetSettingsImpl(), nullptr);
    EXPECT_EQ(profile.GetSettingsImpl()->FileName(), MainFile(QStringLiteral("A_B_C")));
    EXPECT_EQ(profile.GetSettingsCopyImpl()->FileName(), CopyFile(QStringLiteral("A_B_C")));
    EXPECT_EQ(profile.GetStorage(false), nullptr);
    EXPECT_EQ(pFixed->GetName(Text("a_b_c")), Text("A/B:C"));
    EXPECT_EQ(pFixed->GetName(Text("A_B_C")), Text("A/B:C"));
    // Nothing is written by a rename.
    EXPECT_FALSE(QFileInfo::exists(MainFile(QStringLiteral("A_B_C"))));

    pFixed->RemoveProfileName(Text("A_B_C"));
    EXPECT_TRUE(pFixed->GetName(Text("a_b_c")).isEmpty());

    // Names without a folder of their own get no files: an empty one would
    // share the fixed profile's, "." and ".." would lie outside "Profiles".
    for (const char* name : {"", ".", ".."}) {
        SCOPED_TRACE(name);
        CTqProfileImpl odd(Text(name), false);
        EXPECT_EQ(odd.GetSettings(), nullptr);
        CTqProfileImpl renamed(Text("Plain"), false);
        renamed.SetName(Text(name));
        EXPECT_EQ(renamed.GetSettings(), nullptr);
        EXPECT_EQ(renamed.GetName(), Text(name));
        EXPECT_TRUE(pFixed->GetName(Text(name)).isEmpty());
        EXPECT_FALSE(renamed.Delete());
    }
    EXPECT_FALSE(QFileInfo::exists(Version() + QStringLiteral("/profile.xml")));
}

TEST_F(ProfileImplTest, LoadTakesWhatTheKindOfProfileKeeps)
{
    const QString source = Root() + QStringLiteral("/source.xml");
    WriteSettings(source, {
        {QStringLiteral("profile/name"), QStringLiteral("Loaded")},
        {QStringLiteral("profile/description"), QString()},
        {QStringLiteral("current workspace/workspace name"), QStringLiteral("Drafting")},
        {QStringLiteral("preferences_system/maxarray"), 5},
        {QStringLiteral("preferences_system/additionalsupportpaths"), QStringLiteral("/extra")},
        {QStringLiteral("profile_names/work"), QStringLiteral("Work")},
        {QStringLiteral("prev_user_version/version"), QStringLiteral("18.1.99")},
        {QStringLiteral("cip/cipcontrol"), 3},
        {QStringLiteral("cip/cipconfirm"), 1},
        {QStringLiteral("cip/cipbuilds"), QStringLiteral("19.1")},
        {QStringLiteral("cip/cipguid"), QStringLiteral("{guid}")},
    });
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(source), false);
    settings.BeginLoad();

    CTqProfileImpl ordinary(Text("Target"), false);
    ordinary.SetDescription(Text("old description"));
    ordinary.Load(&settings, 0);
    EXPECT_EQ(ordinary.GetName(), Text("Loaded"));
    EXPECT_TRUE(ordinary.GetDescription().isEmpty());
    CTqString workspace;
    ordinary.GetCurrentWorkspace(workspace);
    EXPECT_EQ(workspace, Text("Drafting"));
    EXPECT_EQ(ordinary.GetPreferencesImpl()->System()->GetMaxArray(), 5);
    EXPECT_EQ(ordinary.GetSystemFilesImpl()->SetAdditioinalSupportPaths(), Text("/extra"));
    EXPECT_TRUE(ordinary.GetName(Text("work")).isEmpty());
    // The "cip" values go over into the profile's own settings.
    CTqSettingsImpl* pOwn = ordinary.GetSettingsImpl();
    EXPECT_EQ(pOwn->Read<int>(Text("cip"), Text("CIPCONTROL")), 3);
    EXPECT_EQ(pOwn->Read<int>(Text("cip"), Text("CIPCONFIRM")), 1);
    EXPECT_EQ(pOwn->Read<QString>(Text("cip"), Text("CIPBUILDS")), QStringLiteral("19.1"));
    EXPECT_EQ(pOwn->Read<QString>(Text("cip"), Text("CIPGUID")), QStringLiteral("{guid}"));

    CTqProfileImpl fixed(CTqString(), true);
    fixed.Load(&settings, 0);
    EXPECT_EQ(fixed.GetName(Text("work")), Text("Work"));
    EXPECT_EQ(m_pManager->GetPreviousUserVersion(), Text("18.1.99"));
    // Preferences and workspace are an ordinary profile's business.
    EXPECT_EQ(fixed.GetPreferencesImpl()->System()->GetMaxArray(), 100000);
    fixed.GetCurrentWorkspace(workspace);
    EXPECT_TRUE(workspace.isEmpty());
    EXPECT_TRUE(fixed.GetSettingsImpl()->GetKeys(Text("cip")).empty());

    // An empty stored name leaves the display name alone.
    settings.Write<QString>(Text("profile"), Text("name"), QString());
    ordinary.Load(&settings, 0);
    EXPECT_EQ(ordinary.GetName(), Text("Loaded"));
}

TEST_F(ProfileImplTest, ImportWithoutPathInformationDropsFilesAndWorkspaceOnce)
{
    const QString source = Root() + QStringLiteral("/imported.xml");
    WriteSettings(source, {
        {QStringLiteral("current workspace/workspace name"), QStringLiteral("Drafting")},
        {QStringLiteral("files/support_paths"), QStringLiteral("/elsewhere")},
        {QStringLiteral("profile/name"), QStringLiteral("Imported")},
    });
    CTqSettingsImpl settings(QSettings::UserScope, CTqString(source), false);
    settings.BeginLoad();

    CTqProfileImpl profile(Text("Imported"), false);
    profile.SetIsImportPathInfo(false);
    profile.Load(&settings, 0);
    EXPECT_TRUE(profile.IsImportPathInfo());
    EXPECT_TRUE(settings.GetKeys(Text("files")).empty());
    EXPECT_TRUE(settings.GetKeys(Text("Current Workspace")).empty());
    CTqString workspace;
    profile.GetCurrentWorkspace(workspace);
    EXPECT_TRUE(workspace.isEmpty());
    EXPECT_EQ(profile.GetName(), Text("Imported"));

    settings.BeginLoad();
    profile.Load(&settings, 0);
    EXPECT_FALSE(settings.GetKeys(Text("files")).empty());
    profile.GetCurrentWorkspace(workspace);
    EXPECT_EQ(workspace, Text("Drafting"));
}

TEST_F(ProfileImplTest, SavingFillsTheBaselineOnlyWhileItsFileIsMissing)
{
    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    profile.SetDescription(Text("first"));
    CTqSettingsImpl* pSettings = profile.BeginSave();
    ASSERT_EQ(pSettings, profile.GetSettingsImpl());
    ASSERT_TRUE(profile.EndSave());

    CTqSettingsImpl* pCopy = profile.GetSettingsCopyImpl();
    EXPECT_EQ(pCopy->Read<QString>(Text("profile"), Text("description")), QStringLiteral("first"));
    // The baseline file is the manager's to make, never the save's.
    EXPECT_FALSE(QFileInfo::exists(CopyFile(QStringLiteral("Work"))));
    const QMap<QString, QVariant> saved = ReadSettings(MainFile(QStringLiteral("Work")));
    EXPECT_EQ(saved.value(QStringLiteral("profile/description")).toString(),
              QStringLiteral("first"));

    ASSERT_TRUE(QFile::copy(MainFile(QStringLiteral("Work")), CopyFile(QStringLiteral("Work"))));
    profile.SetDescription(Text("second"));
    profile.BeginSave();
    ASSERT_TRUE(profile.EndSave());
    EXPECT_EQ(pCopy->Read<QString>(Text("profile"), Text("description")), QStringLiteral("first"));
    EXPECT_EQ(pSettings->Read<QString>(Text("profile"), Text("description")),
              QStringLiteral("second"));
}

TEST_F(ProfileImplTest, SavingTheFixedProfileMovesTheNextWindowMode)
{
    struct Case
    {
        const char* name;
        QVariant next;        // invalid: no "top_mode_next"
        int before;
        int expected;
    };
    const Case cases[] = {
        {"five turns on", 5, 0, 1},
        {"zero turns off", 0, 1, 0},
        {"one turns on", 1, 0, 1},
        {"none keeps the mode", QVariant(), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTqProfileImpl fixed(CTqString(), true);
        fixed.SetName(Text("fixed"));
        CTqSettingsImpl* pSettings = fixed.GetSettingsImpl();
        pSettings->Write<int>(Text("mac_ui"), Text("top_mode"), c.before);
        if (c.next.isValid())
            pSettings->Write<int>(Text("mac_ui"), Text("top_mode_next"), c.next.toInt());
        fixed.BeginSave();
        EXPECT_FALSE(pSettings->HasKey(Text("mac_ui"), Text("top_mode_next")));
        EXPECT_EQ(pSettings->Read<int>(Text("mac_ui"), Text("top_mode")), c.expected);
    }
}

TEST_F(ProfileImplTest, DeleteRemovesFilesAndFolderOrKeepsWhatItCouldNotRemove)
{
    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Gone"));
    profile.BeginSave();
    ASSERT_TRUE(profile.EndSave());
    ASSERT_TRUE(QFile::copy(MainFile(QStringLiteral("Gone")), CopyFile(QStringLiteral("Gone"))));
    EXPECT_TRUE(profile.Delete());
    EXPECT_FALSE(QFileInfo::exists(MainFile(QStringLiteral("Gone"))));
    EXPECT_FALSE(QFileInfo::exists(CopyFile(QStringLiteral("Gone"))));
    EXPECT_FALSE(QFileInfo::exists(Profiles() + QStringLiteral("/Gone")));
    EXPECT_TRUE(QFileInfo(Profiles()).isDir());

    // A profile that was never saved has nothing to remove but its folder.
    CTqProfileImpl unsaved(CTqString(), false);
    unsaved.SetName(Text("Unsaved"));
    EXPECT_TRUE(unsaved.Delete());
    EXPECT_FALSE(QFileInfo::exists(Profiles() + QStringLiteral("/Unsaved")));

    // A main file that cannot be removed (here a folder in its place, which
    // stops every user) keeps the baseline and the folder.
    CTqProfileImpl stuck(CTqString(), false);
    stuck.SetName(Text("Stuck"));
    Store(MainFile(QStringLiteral("Stuck")) + QStringLiteral("/inside"), "x");
    Store(CopyFile(QStringLiteral("Stuck")), "<settings/>");
    EXPECT_FALSE(stuck.Delete());
    EXPECT_TRUE(QFileInfo::exists(CopyFile(QStringLiteral("Stuck"))));
    EXPECT_TRUE(QFileInfo(MainFile(QStringLiteral("Stuck"))).isDir());

    // Something else left in the folder keeps the folder, and says so.
    CTqProfileImpl cluttered(CTqString(), false);
    cluttered.SetName(Text("Cluttered"));
    cluttered.BeginSave();
    ASSERT_TRUE(cluttered.EndSave());
    Store(Profiles() + QStringLiteral("/Cluttered/notes.txt"), "mine");
    EXPECT_FALSE(cluttered.Delete());
    EXPECT_FALSE(QFileInfo::exists(MainFile(QStringLiteral("Cluttered"))));
    EXPECT_TRUE(QFileInfo::exists(Profiles() + QStringLiteral("/Cluttered/notes.txt")));
}

TEST_F(ProfileImplTest, DeleteThatCannotRemoveAFileKeepsWhatIsLeft)
{
    struct Row
    {
        const char* why;
        const char* stuckFile;
        bool bMainLeft;
    };
    const Row rows[] = {
        {"the main file stays", "profile.xml", true},
        {"the baseline stays", "profile_copy.xml", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString name = QString::fromLatin1(row.stuckFile).section('.', 0, 0);
        CTqProfileImpl profile(CTqString(), false);
        profile.SetName(CTqString(name));
        profile.BeginSave();
        ASSERT_TRUE(profile.EndSave());
        ASSERT_TRUE(QFile::copy(MainFile(name), CopyFile(name)));
        QStringList tried;
        CTqProfileImpl::SetFileRemover([&](const QString& path) {
            tried.append(QFileInfo(path).fileName());
            return !path.endsWith(QLatin1Char('/') + QLatin1String(row.stuckFile))
                   && QFile::remove(path);
        });
        const bool bDeleted = profile.Delete();
        CTqProfileImpl::SetFileRemover(nullptr);

        EXPECT_FALSE(bDeleted);
        EXPECT_TRUE(tried.contains(QString::fromLatin1(row.stuckFile)));
        EXPECT_EQ(QFileInfo::exists(MainFile(name)), row.bMainLeft);
        EXPECT_TRUE(QFileInfo::exists(CopyFile(name)));
    }
}

TEST_F(ProfileImplTest, WithoutAProfilesFolderAProfileWritesNowhere)
{
    // A file where the profiles folder should be: no profile folder can be
    // made in it.
    Store(Profiles(), "not a folder");
    TestFolder working;
    ASSERT_TRUE(working.isValid());
    const WorkingFolder inWorking(working.path());
    ASSERT_TRUE(inWorking.IsSet());

    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Home"));
    ASSERT_NE(profile.GetSettingsImpl(), nullptr);
    profile.BeginLoad(0);
    profile.EndLoad();
    profile.SetDescription(Text("kept in memory only"));
    profile.BeginSave();
    EXPECT_FALSE(profile.EndSave());
    EXPECT_TRUE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden
                                                | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(BytesOf(Profiles()), QByteArray("not a folder"));
}

TEST_F(ProfileImplTest, WorkerProcessWritesNothing)
{
    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Shared"));
    const QByteArray stored = "<settings/>\n";
    Store(MainFile(QStringLiteral("Shared")), stored);
    profile.BeginLoad(0);
    profile.SetDescription(Text("changed by the worker"));

    CTqTestUtils::SetATFMPWorker(true);
    profile.BeginSave();
    EXPECT_TRUE(profile.EndSave());
    EXPECT_TRUE(profile.Flush());
    EXPECT_TRUE(profile.SaveDefaultCopy(nullptr));
    profile.SaveToCopy();

    EXPECT_EQ(BytesOf(MainFile(QStringLiteral("Shared"))), stored);
    EXPECT_FALSE(QFileInfo::exists(CopyFile(QStringLiteral("Shared"))));
    EXPECT_TRUE(profile.GetSettingsImpl()->IsEmpty());
    EXPECT_TRUE(profile.GetSettingsCopyImpl()->IsEmpty());
}

TEST_F(ProfileImplTest, TheCurrentProfileDrivesTheUserInterfaceInOrder)
{
    QStringList log;
    CTqRecordingUI ui(log);
    RecordingLayout layout(log);
    TqScopedMainWindow window;
    RebuildLog rebuilds(log);
    window.Widget()->installEventFilter(&rebuilds);
    TqSetUI(&ui);
    SetTqMainWindowLayout(&layout);
    window.MakeApplicationMainFrame();

    CTqProfileImpl other(Text("Other"), false);
    other.BeginLoad(0);
    other.BeginSave();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();

    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    const QByteArray stored = "<settings><group name=\"current workspace\">"
                              "<setting name=\"workspace name\" type=\"QString\" "
                              "value=\"Drafting\"/></group></settings>";
    Store(MainFile(QStringLiteral("Work")), stored);
    // With its baseline in place a save goes to the main settings only.
    Store(CopyFile(QStringLiteral("Work")), stored);
    NoCurrentProfileAtExit noCurrent(*m_pManager);
    m_pManager->ProfileSetCurrent(&profile);
    ASSERT_EQ(m_pManager->GetCurrentProfile(), &profile);

    // The window layout comes from the workspace only with flag 1; the
    // rebuild event has arrived before the load returns.
    const struct
    {
        int flags;
        QStringList expected;
    } cases[] = {
        {CTqProfileImpl::kLayoutFromWorkspace,
         {"Load", "LoadToolBarLayout", "getFromWorkspace 1 1", "getFromWorkspace 2 0",
          "RestoreState", "event 1285"}},
        {0, {"Load", "LoadToolBarLayout", "RestoreState", "event 1285"}},
    };
    for (const auto& c : cases) {
        log.clear();
        profile.BeginLoad(c.flags);
        EXPECT_EQ(log, c.expected) << c.flags;
    }

    // A workspace other than the manager's current one is switched to first.
    ui.ResetWorkspace(Text("Other"));
    log.clear();
    profile.BeginLoad(0);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), QStringLiteral("ResetWorkspace Drafting"));

    log.clear();
    profile.BeginSave();
    EXPECT_EQ(log, QStringList({"SaveState", "Save", "SaveToolBarLayout"}));

    log.clear();
    TqSetUI(nullptr);
    profile.BeginLoad(CTqProfileImpl::kLayoutFromWorkspace);
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
}

// The profiles reach the user-interface manager through the kernel, where
// the manager registers itself: a manager that is gone must not be reached there.
TEST_F(ProfileImplTest, OnlyALivingUserInterfaceIsReached)
{
    ASSERT_EQ(GetTqUI(), nullptr);
    QStringList log;
    {
        CTqRecordingUI ui(log);
        TqSetUI(&ui);
        EXPECT_EQ(GetTqUI(), &ui);
        TqSetUI(nullptr);
        EXPECT_EQ(GetTqUI(), nullptr) << "unregistered by hand";
        TqSetUI(&ui);
    }
    EXPECT_EQ(GetTqUI(), nullptr) << "unregistered by its end";
    EXPECT_EQ(GetTqUIImpl(), nullptr);

    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    NoCurrentProfileAtExit noCurrent(*m_pManager);
    m_pManager->ProfileSetCurrent(&profile);
    ASSERT_EQ(m_pManager->GetCurrentProfile(), &profile);
    profile.BeginLoad(CTqProfileImpl::kLayoutFromWorkspace);
    profile.BeginSave();
    EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char(',')).toStdString();
}

TEST_F(ProfileImplTest, FlushTellsTheReactorsAndWritesTheFile)
{
    RecordingReactor reactor;
    m_pManager->addReactor(&reactor);
    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    NoCurrentProfileAtExit noCurrent(*m_pManager);
    EXPECT_TRUE(profile.Flush());
    EXPECT_EQ(reactor.m_log, QStringList({"profileWillBeSaved Work", "profileSaved Work"}));
    EXPECT_EQ(ReadSettings(MainFile(QStringLiteral("Work"))).value(QStringLiteral("profile/name")),
              QVariant(QStringLiteral("Work")));

    m_pManager->ProfileSetCurrent(&profile);
    reactor.m_log.clear();
    EXPECT_TRUE(profile.Flush());
    EXPECT_EQ(reactor.m_log,
              QStringList({"currentProfileWillBeSaved Work", "currentProfileSaved Work"}));
    m_pManager->ProfileSetCurrent(static_cast<CTqProfileImpl*>(nullptr));
    m_pManager->removeReactor(&reactor);

    SetTqSystemServices(nullptr);
    EXPECT_FALSE(profile.Flush());
    SetTqSystemServices(&m_services);
}

TEST_F(ProfileImplTest, ResetGoesBackToTheBaselineAndRefusesAMissingOne)
{
    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    profile.GetPreferencesImpl()->System()->SetMaxArray(2);
    EXPECT_FALSE(profile.Reset());
    EXPECT_EQ(profile.GetPreferencesImpl()->System()->GetMaxArray(), 2);

    WriteSettings(CopyFile(QStringLiteral("Work")),
                  {{QStringLiteral("preferences_system/maxarray"), 1},
                   {QStringLiteral("profile/name"), QStringLiteral("Work")}});
    EXPECT_TRUE(profile.Reset());
    EXPECT_EQ(profile.GetPreferencesImpl()->System()->GetMaxArray(), 1);
    EXPECT_EQ(profile.GetSettingsImpl()->Read<int>(Text("preferences_system"), Text("MaxArray")),
              1);
    EXPECT_NE(profile.GetSettingsImpl(), profile.GetSettingsCopyImpl());
    EXPECT_EQ(profile.GetSettingsImpl()->FileName(), MainFile(QStringLiteral("Work")));
}

TEST_F(ProfileImplTest, CopyFromCarriesTheVariablesIntoTheFileOnly)
{
    CTqProfileImpl source(CTqString(), false);
    source.SetName(Text("Source"));
    WriteSettings(MainFile(QStringLiteral("Source")), {
        {QStringLiteral("profile/name"), QStringLiteral("Source")},
        {QStringLiteral("profile/description"), QStringLiteral("from the source")},
        {QStringLiteral("preferences_system/maxarray"), 7},
        {QStringLiteral("variables/gripsize"), 9},
        {QStringLiteral("variables/savefilepath"), QStringLiteral("/saves")},
        {QStringLiteral("cip/cipcontrol"), 2},
    });
    WriteSettings(CopyFile(QStringLiteral("Source")), {
        {QStringLiteral("profile/name"), QStringLiteral("Source")},
        {QStringLiteral("preferences_system/maxarray"), 6},
    });
    source.BeginLoad(0);
    source.EndLoad();

    CTqProfileImpl target(CTqString(), false);
    target.SetName(Text("Target"));
    ASSERT_TRUE(target.CopyFrom(&source));
    EXPECT_EQ(target.GetName(), Text("Target"));
    EXPECT_EQ(target.GetDescription(), Text("from the source"));
    EXPECT_EQ(target.GetPreferencesImpl()->System()->GetMaxArray(), 7);
    EXPECT_EQ(target.GetSettingsImpl()->FileName(), MainFile(QStringLiteral("Target")));
    // The baseline is the source's, under the target's name.
    CTqSettingsImpl* pCopy = target.GetSettingsCopyImpl();
    EXPECT_EQ(pCopy->Read<int>(Text("preferences_system"), Text("maxarray")), 6);
    EXPECT_EQ(pCopy->Read<QString>(Text("profile"), Text("name")), QStringLiteral("Target"));

    target.BeginSave();
    ASSERT_TRUE(target.EndSave());
    const QMap<QString, QVariant> saved = ReadSettings(MainFile(QStringLiteral("Target")));
    EXPECT_EQ(saved.value(QStringLiteral("variables/gripsize")).toInt(), 9);
    EXPECT_EQ(saved.value(QStringLiteral("variables/savefilepath")).toString(),
              QStringLiteral("/saves"));
    EXPECT_EQ(saved.value(QStringLiteral("cip/cipcontrol")).toInt(), 2);
    EXPECT_EQ(saved.value(QStringLiteral("profile/name")).toString(), QStringLiteral("Target"));

    // Copied onto itself, the variables survive the renewal of its settings.
    ASSERT_TRUE(source.CopyFrom(&source));
    EXPECT_EQ(source.GetSettingsImpl()->Read<int>(Text("variables"), Text("gripsize")), 9);
}

TEST_F(ProfileImplTest, OverridesOfTheSharedFolderApplyToOrdinaryProfilesOnly)
{
    const QString shared = Root() + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    CTqProfileManagerImpl::SetSharedDataRoot(shared);
    const CTqResources* pResources = GetTqResources();
    ASSERT_NE(pResources, nullptr);
    const QString folder = CTqProfileManagerImpl::GetProgramDataFolder(
                               pResources->GetCommonDataFolderName(),
                               pResources->GetOrganizationName())
                               .toQString();
    ASSERT_TRUE(folder.startsWith(shared)) << folder.toStdString();
    const QString patch = folder + QStringLiteral("/patch.xml");
    WriteSettings(patch, {{QStringLiteral("preferences_system/maxarray"), 42}});
    ASSERT_TRUE(QFile::setPermissions(patch, QFile::ReadOwner | QFile::WriteOwner
                                                 | QFile::ReadGroup | QFile::ReadOther));
    Store(folder + QStringLiteral("/profile_overrides.xml"),
          "<profileoverrides><version build=\"*\">"
          "<setting name=\"p\" type=\"QString\" value=\"" + patch.toUtf8() + "\"/>"
          "</version></profileoverrides>");

    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    profile.BeginLoad(0);
    EXPECT_EQ(profile.GetPreferencesImpl()->System()->GetMaxArray(), 100000);
    profile.BeginLoad(CTqProfileImpl::kApplyOverrides);
    EXPECT_EQ(profile.GetPreferencesImpl()->System()->GetMaxArray(), 42);

    CTqProfileImpl fixed(CTqString(), true);
    fixed.SetName(Text("fixed"));
    fixed.BeginLoad(CTqProfileImpl::kApplyOverrides);
    EXPECT_TRUE(fixed.GetSettingsImpl()->GetKeys(Text("preferences_system")).empty());

    // Without the shared folder there is no override list, not even one in
    // the working folder.
    CTqProfileManagerImpl::SetSharedDataRoot(Root() + QStringLiteral("/missing"));
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    CTqProfileImpl other(CTqString(), false);
    other.SetName(Text("Other"));
    other.BeginLoad(CTqProfileImpl::kApplyOverrides);
    QDir::setCurrent(working);
    EXPECT_EQ(other.GetPreferencesImpl()->System()->GetMaxArray(), 100000);
}

TEST_F(ProfileImplTest, TopLevelModeMovesToTheFixedProfileAndChangesAtTheNextStart)
{
    StartProfiles();
    CTqProfileImpl* pFixed = m_pManager->GetFixedProfile();
    CTqProfileImpl* pCurrent = m_pManager->GetCurrentProfile();
    CTqSettingsImpl* pFixedSettings = pFixed->GetSettingsImpl();
    CTqSettingsImpl* pCurrentSettings = pCurrent->GetSettingsImpl();
    CTqPreferencesSystem* pSystem = pCurrent->GetPreferencesImpl()->System();
    const auto& names = CTqPreferencesSystemImpl::TopLevelMode_Strings();
    EXPECT_EQ(names.group, Text("mac_ui"));
    EXPECT_EQ(names.systemKey, Text("TopLevelMode"));

    pFixedSettings->RemoveGroup(Text("mac_ui"));
    pCurrentSettings->Write<int>(Text("preferences_system"), Text("TopLevelMode"), 1);
    EXPECT_TRUE(pSystem->GetTopLevelMode());
    EXPECT_EQ(pFixedSettings->Read<int>(Text("mac_ui"), Text("top_mode")), 1);
    EXPECT_FALSE(pCurrentSettings->HasKey(Text("preferences_system"), Text("TopLevelMode")));

    // The new mode waits for the next save of the fixed profile.
    pSystem->SetTopLevelMode(false);
    EXPECT_TRUE(pSystem->GetTopLevelMode());
    EXPECT_EQ(pFixedSettings->Read<int>(Text("mac_ui"), Text("top_mode_next")), 0);
    pFixed->BeginSave();
    EXPECT_FALSE(pSystem->GetTopLevelMode());

    // With neither place holding a mode it is off, and nothing is moved.
    pFixedSettings->RemoveGroup(Text("mac_ui"));
    EXPECT_FALSE(pSystem->GetTopLevelMode());
    EXPECT_TRUE(pFixedSettings->GetKeys(Text("mac_ui")).empty());
}

namespace {

// A main frame that writes down whose drawing window it was asked to
// activate.
class ActivationRecordingFrame : public QWidget, public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return nullptr; }
    QWidget* GetQWidget() override { return this; }
    void ActivateDocumentWindow(CTqDocument* pDocument) override
    {
        m_activated.push_back(pDocument);
    }

    std::vector<CTqDocument*> m_activated;
};

} // namespace

// The reloaded layout may have taken the focus: a reset gives it back to
// the active drawing's window; a refused reset changes nothing.
TEST_F(ProfileImplTest, ResetActivatesTheActiveDrawingsWindow)
{
    OdStaticRxObject<CTqFakeDocument> document;
    CTqFakeDocumentManager documents;
    documents.m_pActiveDocument = &document;
    CTqDocumentManager* pPreviousDocuments = m_services.m_pDocumentManager;
    QWidget* pPreviousWindow = GetTqMainWindow();
    m_services.m_pDocumentManager = &documents;
    ActivationRecordingFrame frame;
    SetTqMainWindow(&frame);
    const auto restore = qScopeGuard([&] {
        SetTqMainWindow(pPreviousWindow);
        m_services.m_pDocumentManager = pPreviousDocuments;
    });

    CTqProfileImpl profile(CTqString(), false);
    profile.SetName(Text("Work"));
    EXPECT_FALSE(profile.Reset());
    EXPECT_TRUE(frame.m_activated.empty());

    WriteSettings(CopyFile(QStringLiteral("Work")),
                  {{QStringLiteral("profile/name"), QStringLiteral("Work")}});
    EXPECT_TRUE(profile.Reset());
    EXPECT_EQ(frame.m_activated, std::vector<CTqDocument*>({&document}));
}
