#include "TqHostAppServicesFixture.h"

#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include "app/TqSystemServicesAssembly.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqFakeOneProfileManager.h"
#include "services/TqSystemServicesImpl.h"

#include <commands/TqPostedExpressions.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHelpMacNative.h>
#include <kernel/TqInferencePointManager.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqView.h>

#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HubVersion, FourDottedNumbersWithTheYearShortened)
{
    struct Row
    {
        const char* text;
        int numbers[4];
    };
    const Row rows[] = {
        {"2019.0.1.1026 (rHEAD)", {19, 0, 1, 1026}},
        {"2020.3.0.7", {20, 3, 0, 7}},
        {"2019.0.1 (rHEAD)", {0, 0, 0, 0}},
        {"2019.0.1.1026.5 (rHEAD)", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int numbers[4] = {-1, -1, -1, -1};
        CTqSystemServicesImpl::ParseVersion(QString::fromLatin1(row.text), numbers);
        EXPECT_EQ(std::vector<int>(numbers, numbers + 4),
                  std::vector<int>(row.numbers, row.numbers + 4));
    }
}

TEST(HubVersion, ThisBuildsVersionOnlyWritesTheOutputsGiven)
{
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    int major = -1;
    int build = -1;
    EXPECT_TRUE(hub.GetVersion(&major, nullptr, nullptr, &build));
    EXPECT_EQ(major, 19);
    EXPECT_EQ(build, 1026);
    EXPECT_EQ(hub.GetVersion().toQString(), QStringLiteral("19.0.1.1026"));
}

class HubWithResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_pPrevious = GetTqResources();
    }
    void TearDown() override { SetTqResources(m_pPrevious); }

    void UseResources(const char* switches)
    {
        QFile file(m_folder.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Files]\nNativeDrawingExtension=.vyr\n[Switches]\n");
        file.write(switches);
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(m_folder.path());
        SetTqResources(m_pResources.get());
    }

    TestFolder m_folder;
    CTqResources* m_pPrevious = nullptr;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
};

TEST_F(HubWithResources, OpenFilterIndexPicksTheExtension)
{
    struct Row
    {
        int index;
        const char* extension;
    };
    UseResources("NativeFormat=yes\n");
    const Row rows[] = {{0, ".dwg"}, {1, ".dxf"}, {2, ".dwf"}, {3, ".dws"}, {4, ".dwt"},
                        {5, ".vyr"}, {9, ".dwg"}, {-1, ".dwg"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(CTqSystemServicesImpl::OpenExtensionOfFilterIndex(row.index).toQString(),
                  QString::fromLatin1(row.extension));
    }

    UseResources("NativeFormat=no\n");
    EXPECT_EQ(CTqSystemServicesImpl::OpenExtensionOfFilterIndex(5).toQString(),
              QStringLiteral(".dwg"));
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    EXPECT_EQ(hub.GetOpenDefaultExtension().toQString(), QStringLiteral(".dwg"));
}

TEST(HubSmallServices, CleanFileNameIsTheUpperCaseNameOfTheCleanedPath)
{
    const auto clean = [](const OdChar* path) {
        return CTqSystemServicesImpl::GetCleanFileName(CTqString(path)).toQString();
    };
    EXPECT_EQ(clean(L"/a/b/../c/Plan.dwg"), QStringLiteral("PLAN.DWG"));
    EXPECT_EQ(clean(L"x/./y.Dxf/"), QStringLiteral("Y.DXF"));
}

TEST(HubSmallServices, AUserBreakIsAnsweredOnce)
{
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    EXPECT_FALSE(hub.userBreak());
    hub.SetUserBreak(true);
    EXPECT_TRUE(hub.userBreak());
    EXPECT_FALSE(hub.userBreak());
}

// A hub the assembly handed nothing holds no subsystem and reaches no
// application: it answers null for each, and every step that needs a
// missing part is skipped instead of reaching through a null pointer.
TEST(HubWithoutParts, AnswersNullAndSkipsTheStepsOfMissingParts)
{
    CTqSystemServicesImpl hub;
    EXPECT_EQ(hub.GetTqDocumentManager(), nullptr);
    EXPECT_EQ(hub.GetTqDocumentManagerImpl(), nullptr);
    EXPECT_EQ(hub.GetTqProfileManager(), nullptr);
    EXPECT_EQ(hub.GetTqProfileManagerImpl(), nullptr);
    EXPECT_EQ(hub.GetTqIO(), nullptr);
    EXPECT_EQ(hub.GetTqUIImpl(), nullptr);

    OdResBufPtr pChain = OdResBuf::newRb(5005);
    pChain->setString(L"_LINE");
    hub.QueueExpr(pChain.get());
    hub.StopATFBomb();
    hub.OnIdle();
    hub.OnMainFrameCreated();
    hub.OnMainFrameAboutToDestroy();
    EXPECT_TRUE(hub.FindFile(CTqString(L"no such file.dwg"), false, nullptr, 0).isEmpty());

    // The nesting still counts without docks to switch.
    const unsigned nBefore = CTqSystemServicesImpl::GetDisableUICount();
    hub.DisableUI(true, true, false);
    EXPECT_EQ(CTqSystemServicesImpl::GetDisableUICount(), nBefore + 1);
    hub.DisableUI(false, true, false);
    EXPECT_EQ(CTqSystemServicesImpl::GetDisableUICount(), nBefore);

    // The queued expression is the application's, not the hub's: taken
    // back, so that it does not run in a later test's drawing.
    while (!CTqPostedExpressions::Take().isNull()) {
    }
}

// A keeper of inference points that counts its own end.
class CountedInferencePoints : public CTqInferencePointManager
{
public:
    explicit CountedInferencePoints(int* pDestroyed) : m_pDestroyed(pDestroyed) {}
    ~CountedInferencePoints() override { ++*m_pDestroyed; }
    void Add(OdDbDatabase*, const OdGePoint3d&) override {}
    void AddTempPoints(OdDbDatabase*, OdGsView*, CTqHitTestInfoImpl*) override {}
    void Clear(OdDbDatabase*) override {}
    void Show(OdDbDatabase*, OdGsView*) override {}
    void Hide(OdDbDatabase*) override {}

private:
    int* m_pDestroyed;
};

// The hub holds the keeper it is given for its whole life and lets it go
// once, with itself; it hands it out to nobody in this build.
TEST(HubSmallServices, TheInferencePointsKeeperLivesAndDiesWithTheHub)
{
    int destroyed = 0;
    {
        CTqSystemServicesParts parts;
        parts.pInferencePointManager = std::make_unique<CountedInferencePoints>(&destroyed);
        CTqSystemServicesImpl hub(std::move(parts));
        EXPECT_EQ(hub.GetInferencePointManager(), nullptr);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

// The run's own lock file in the temporary folder, by its process id.
QStringList ownLockFiles(const QString& folder)
{
    const QStringList pattern{
        QStringLiteral("run-%1-*.lock").arg(QCoreApplication::applicationPid())};
    return QDir(folder).entryList(pattern, QDir::Files | QDir::System | QDir::Hidden);
}

bool writeEmptyFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

TEST(HubSmallServices, TheTemporaryFolderHoldsTheRunsLockAndLosesTheFilesOfDeadRuns)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    // Nothing holds their locks: their runs are gone.
    const QString deadRun = folder.filePath(QStringLiteral("run-4242-AbC123.lock"));
    const QString oldMark = folder.filePath(QStringLiteral("Qx7pZk.tmp"));
    const QString other = folder.filePath(QStringLiteral("drawing.dxf"));
    for (const QString& path : {deadRun, oldMark, other})
        ASSERT_TRUE(writeEmptyFile(path)) << path.toStdString();

    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    ASSERT_TRUE(hub.LockTempFolder(CTqString(folder.path())));
    const QStringList first = ownLockFiles(folder.path());
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(deadRun));
    EXPECT_FALSE(QFileInfo::exists(oldMark));
    EXPECT_TRUE(QFileInfo::exists(other));

    ASSERT_TRUE(hub.LockTempFolder(CTqString(folder.path())));
    const QStringList second = ownLockFiles(folder.path());
    ASSERT_EQ(second.size(), 1) << "a new lock replaces the run's previous one";
    EXPECT_NE(second, first);

    hub.RemoveTemporaryFiles();
    EXPECT_TRUE(ownLockFiles(folder.path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(other));
}

// A lock file in a folder someone else controls would tell them about this
// run and could be replaced under it, and what is in it is not ours to clean.
TEST(HubSmallServices, TheTemporaryFolderLockNeedsAFolderOfTheUsersOwn)
{
    TestFolder root;
    ASSERT_TRUE(root.isValid());
    const QString real = root.filePath(QStringLiteral("real"));
    const QString link = root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, link));

    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    ASSERT_TRUE(hub.LockTempFolder(CTqString(real)));
    const QString deadRun = real + QStringLiteral("/run-4242-AbC123.lock");
    ASSERT_TRUE(writeEmptyFile(deadRun));
    EXPECT_FALSE(hub.LockTempFolder(CTqString(link)));
    EXPECT_FALSE(hub.LockTempFolder(CTqString(link + QLatin1Char('/'))));
    EXPECT_FALSE(hub.LockTempFolder(CTqString(root.filePath(QStringLiteral("missing")))));
    EXPECT_TRUE(ownLockFiles(real).isEmpty())
        << "a refused folder releases the previous lock and makes none";
    EXPECT_TRUE(QFileInfo::exists(deadRun)) << "a refused folder is not cleaned";
}

// ---------------------------------------------------------------------------
// The folders file dialogs start in

class FolderProfiles : public CTqFakeOneProfileManager
{
public:
    CTqProfile* ProfileGetCurrent() override { return &m_folderProfile; }
    CTqFakeFileLocationsProfile m_folderProfile;   // file locations of its own
};

// A hub whose variables are those of the test's host services and whose
// current profile is the test's.
class FolderHub : public CTqSystemServicesImpl
{
public:
    FolderHub(CTqHostAppServices* pHost, CTqProfileManager* pProfiles)
        : CTqSystemServicesImpl(TqMakeSystemServicesParts())
        , m_pHost(pHost)
        , m_pProfiles(pProfiles)
    {
    }
    CTqHostAppServices* GetHostAppServices() override { return m_pHost; }
    CTqProfileManager* GetTqProfileManager() override { return m_pProfiles; }

private:
    CTqHostAppServices* m_pHost;
    CTqProfileManager* m_pProfiles;
};

class InitialFolders : public HostAppServices
{
protected:
    void SetUp() override
    {
        HostAppServices::SetUp();
        CTqSystemFiles& files = *m_profiles.m_folderProfile.GetSystemFiles();
        files.SetDrawingsPath({CTqString(L"/drawings/one"), CTqString(L"/drawings/two")});
        files.SetXRefPath(CTqString(L"/references"));
        files.SetSupportPath({CTqString(L"/support/one"), CTqString(L"/support/two")});
        m_pHost->setREMEMBERFOLDERS(0);
        m_pHub = std::make_unique<FolderHub>(m_pHost.get(), &m_profiles);
    }
    void TearDown() override
    {
        m_pHub.reset();
        HostAppServices::TearDown();
    }

    QString Initial(CTqSystemServices::InitialDir kind, const CTqFileData* pFileData = nullptr)
    {
        CTqString folder(L"unchanged");
        m_pHub->GetInitialDirPath(kind, folder, pFileData);
        return folder.toQString();
    }
    void Remember(CTqSystemServices::InitialDir kind, const QString& path)
    {
        m_pHub->SetInitialDirPath(kind, CTqString(path));
    }
    CTqPreferencesSystem& SystemPreferences()
    {
        return *m_profiles.m_folderProfile.GetPreferences()->System();
    }

    FolderProfiles m_profiles;
    std::unique_ptr<FolderHub> m_pHub;
};

using Dir = CTqSystemServices::InitialDir;

TEST_F(InitialFolders, RememberFoldersStartsTheFirstDialogInTheWorkingFolder)
{
    m_pHost->setREMEMBERFOLDERS(1);
    m_pHost->setLASTOPENFOLDER(L"/last/open/");
    m_pHost->setLASTLISPFOLDER(L"/last/lisp/");
    EXPECT_EQ(Initial(Dir::kOpenDrawingDir), QDir::currentPath());
    EXPECT_EQ(Initial(Dir::kLispFileDir), QDir::currentPath());

    // Any remembered folder, of whatever kind, ends the first-dialog rule.
    Remember(Dir::kScriptDir, QStringLiteral("/scripts/run.scr"));
    EXPECT_EQ(Initial(Dir::kOpenDrawingDir), QStringLiteral("/last/open/"));
    EXPECT_EQ(Initial(Dir::kLispFileDir), QStringLiteral("/last/lisp/"));
}

TEST_F(InitialFolders, WithoutRememberFoldersTheVariableCountsFromTheStart)
{
    m_pHost->setLASTOPENFOLDER(L"/last/open/");
    EXPECT_EQ(Initial(Dir::kOpenDrawingDir), QStringLiteral("/last/open/"));
}

TEST_F(InitialFolders, EachKindRemembersInItsOwnVariable)
{
    struct Row
    {
        Dir kind;
        OdString (CTqHostAppServices::*variable)() const;
    };
    const Row rows[] = {
        {Dir::kOpenDrawingDir, &CTqHostAppServices::getLASTOPENFOLDER},
        {Dir::kAttachXrefDir, &CTqHostAppServices::getLASTATTACHFOLDER},
        {Dir::kInsertBlockDir, &CTqHostAppServices::getLASTINSERTFOLDER},
        {Dir::kShapeFileDir, &CTqHostAppServices::getLASTSHAPEFOLDER},
        {Dir::kScriptDir, &CTqHostAppServices::getLASTSCRIPTFOLDER},
        {Dir::kLispFileDir, &CTqHostAppServices::getLASTLISPFOLDER},
        {Dir::kSaveDrawingDir, &CTqHostAppServices::getLASTOPENFOLDER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        Remember(row.kind, QStringLiteral("/d/x/plan.dwg"));
        EXPECT_EQ(((*m_pHost).*row.variable)().toQString(), QStringLiteral("/d/x/"));
        // No path, no folder.
        Remember(row.kind, QString());
        EXPECT_EQ(((*m_pHost).*row.variable)().toQString(), QString());
    }
}

TEST_F(InitialFolders, OpeningAndSavingAlsoSetTheLastDrawingFolderAndSavingTheSaveName)
{
    // The last drawing folder shows where a drawing without a file of its
    // own would be saved.
    CTqFileData newDrawing(CTqString(L"Drawing1.dwg"));
    newDrawing.SetFileType(-1);

    Remember(Dir::kInsertBlockDir, QStringLiteral("/blocks/door.dwg"));
    EXPECT_EQ(Initial(Dir::kSaveDrawingDir, &newDrawing), QStringLiteral("/drawings/one/"))
        << "inserting a block is no drawing folder";
    EXPECT_EQ(m_pHost->getLASTOPENFOLDER().toQString(), QString());

    Remember(Dir::kOpenDrawingDir, QStringLiteral("/d/x/plan.dwg"));
    EXPECT_EQ(m_pHost->getLASTOPENFOLDER().toQString(), QStringLiteral("/d/x/"));
    EXPECT_EQ(m_pHost->getSAVENAME().toQString(), QString());
    EXPECT_EQ(Initial(Dir::kSaveDrawingDir, &newDrawing), QStringLiteral("/d/x/"));

    Remember(Dir::kSaveDrawingDir, QStringLiteral("/d/y/plan.dwg"));
    EXPECT_EQ(m_pHost->getLASTOPENFOLDER().toQString(), QStringLiteral("/d/y/"));
    EXPECT_EQ(m_pHost->getSAVENAME().toQString(), QStringLiteral("/d/y/plan.dwg"));
    EXPECT_EQ(Initial(Dir::kSaveDrawingDir, &newDrawing), QStringLiteral("/d/y/"));
}

TEST_F(InitialFolders, AnEmptyRememberedFolderFallsBackToTheProfilesPaths)
{
    struct Row
    {
        Dir kind;
        const char* folder;
    };
    const Row rows[] = {
        {Dir::kOpenDrawingDir, "/drawings/one/"}, {Dir::kAttachXrefDir, "/references/"},
        {Dir::kInsertBlockDir, "/drawings/one/"}, {Dir::kShapeFileDir, "/support/one/"},
        {Dir::kScriptDir, "/support/one/"},       {Dir::kLispFileDir, "/support/one/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(Initial(row.kind), QString::fromLatin1(row.folder));
    }

    // An empty list has no first folder; a kind the program does not know
    // leaves the caller's folder alone.
    m_profiles.m_folderProfile.GetSystemFiles()->SetSupportPath({});
    EXPECT_EQ(Initial(Dir::kScriptDir), QString());
    EXPECT_EQ(Initial(static_cast<Dir>(7)), QStringLiteral("unchanged"));
    Remember(static_cast<Dir>(7), QStringLiteral("/d/x/plan.dwg"));
    EXPECT_EQ(m_pHost->getLASTOPENFOLDER().toQString(), QString());
}

TEST_F(InitialFolders, SavingStartsInTheDrawingsOwnFolderMadeWhenMissing)
{
    TestFolder root;
    ASSERT_TRUE(root.isValid());
    const QString gone = root.filePath(QStringLiteral("moved/away"));
    const CTqFileData opened(CTqString(gone + QStringLiteral("/plan.dwg")));

    m_pHost->setLASTOPENFOLDER(L"/last/open/");
    EXPECT_EQ(Initial(Dir::kSaveDrawingDir, &opened), gone);
    EXPECT_TRUE(QFileInfo(gone).isDir());
    EXPECT_EQ(Initial(Dir::kSaveDrawingDir, nullptr), QStringLiteral("unchanged"));
}

TEST_F(InitialFolders, ADrawingWithoutAFileOrATemplateSavesToTheDrawingsPathUnlessOneWasUsed)
{
    CTqFileData newDrawing(CTqString(L"Drawing1.dwg"));
    newDrawing.SetFileType(-1);
    CTqFileData unnamed;
    const CTqFileData openedTemplate(CTqString(L"/templates/metric.DWT"));
    CTqFileData savedTemplate(CTqString(L"/templates/metric.tpl"));
    savedTemplate.SetFileType(CTqFileData::kTemplate);

    struct Row
    {
        const char* why;
        const CTqFileData* pFileData;
        bool bFolderUsed;
        int useDefaultLocation;
        const char* folder;
    };
    const Row rows[] = {
        {"new drawing, no folder used yet", &newDrawing, false, 0, "/drawings/one/"},
        {"new drawing after a folder was used", &newDrawing, true, 0, "/d/x/"},
        {"the preferences ask for the drawings path", &newDrawing, true, 1, "/drawings/one/"},
        {"a record without a name", &unnamed, true, 0, "/d/x/"},
        {"a template read as a drawing", &openedTemplate, true, 0, "/drawings/one/"},
        {"a template by its file type", &savedTemplate, true, 0, "/drawings/one/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        FolderHub hub(m_pHost.get(), &m_profiles);
        SystemPreferences().SetUseDefaultFileLocationSetting(row.useDefaultLocation);
        if (row.bFolderUsed)
            hub.SetInitialDirPath(Dir::kOpenDrawingDir, CTqString(L"/d/x/plan.dwg"));
        CTqString folder(L"unchanged");
        hub.GetInitialDirPath(Dir::kSaveDrawingDir, folder, row.pFileData);
        EXPECT_EQ(folder.toQString(), QString::fromLatin1(row.folder));
    }
}

TEST_F(InitialFolders, TheOpenDialogsExtensionFollowsOpenFilterIndex)
{
    struct Row
    {
        int index;
        const char* extension;
    };
    const Row rows[] = {{0, ".dwg"}, {1, ".dxf"}, {4, ".dwt"}, {6, ".dwg"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        m_pHost->setOPENFILTERINDEX(row.index);
        EXPECT_EQ(m_pHub->GetOpenDefaultExtension().toQString(),
                  QString::fromLatin1(row.extension));
    }
}

// ---------------------------------------------------------------------------
// Objects made through registered classes

class HubFactories : public ::testing::Test
{
protected:
    void SetUp() override { m_kit.Start(&m_kitServices); }
    void TearDown() override { m_kit.Stop(); }

    void RegisterKernelClasses()
    {
        m_kit.Stop();
        m_kit.Start(&m_kitServices,
                    {{&CTqGeometryClipper::rxInit, &CTqGeometryClipper::rxUninit},
                     {&CTqGeometryClipperImpl::rxInit, &CTqGeometryClipperImpl::rxUninit},
                     {&CTqBagFiler::rxInit, &CTqBagFiler::rxUninit},
                     {&CTqBagFilerImpl::rxInit, &CTqBagFilerImpl::rxUninit}});
    }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqSystemServicesImpl m_hub{TqMakeSystemServicesParts()};
};

TEST_F(HubFactories, AnUnregisteredClassIsTheKitsError255)
{
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "clipper" : "bag filer");
        try {
            if (i == 0)
                m_hub.CreateGeometryClipper();
            else
                m_hub.CreateBagFiler(nullptr, OdDb::kDHL_1018, nullptr, true);
            ADD_FAILURE() << "no error";
        } catch (const OdError& error) {
            EXPECT_EQ(static_cast<int>(error.code()), 255);
        }
    }
}

TEST_F(HubFactories, RegisteredClassesMakeObjectsSetUpAsAsked)
{
    RegisterKernelClasses();
    const OdSmartPtr<CTqGeometryClipperImpl> pClipper = m_hub.CreateGeometryClipper();
    ASSERT_FALSE(pClipper.isNull());
    EXPECT_EQ(pClipper->isA(), CTqGeometryClipperImpl::desc());

    OdResBufPtr pList = OdResBuf::newRb(OdResBuf::kRtInt16);
    const OdSmartPtr<CTqBagFiler> pFiler =
        m_hub.CreateBagFiler(nullptr, OdDb::kDHL_1018, pList.get(), true);
    const OdSmartPtr<CTqBagFilerImpl> pImpl = pFiler;
    ASSERT_FALSE(pImpl.isNull());
    EXPECT_EQ(pImpl->dwgVersion(), OdDb::kDHL_1018);
    EXPECT_EQ(pImpl->list(), pList.get());
    EXPECT_TRUE(pImpl->includesDefaultValues());
}

// A service object whose class is made up under a given name.
class NamedService : public OdRxObject
{
public:
    OdRxClass* isA() const override { return m_pClass; }
    OdRxClass* m_pClass = nullptr;
};

TEST_F(HubFactories, TheModellerMakerIsToldByTheServicesClassName)
{
    EXPECT_EQ(m_hub.GetModelerManufacture(), 0);
    struct Row
    {
        const OdChar* className;
        int maker;
    };
    const Row rows[] = {{L"OdModelerGeometryCreatorABImpl", 1},
                        {L"OdSpaModelerCreatorImpl", 2},
                        {L"SomeOtherModeller", 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.className).toQString().toStdString());
        OdRxClass* pClass = newOdRxClass(row.className, OdRxObject::desc());
        OdSmartPtr<NamedService> pService = OdRxObjectImpl<NamedService>::createObject();
        pService->m_pClass = pClass;
        odrxSysRegistry()->putAt(L"OdModelerGeometryCreator", pService.get());
        EXPECT_EQ(m_hub.GetModelerManufacture(), row.maker);
        odrxSysRegistry()->remove(L"OdModelerGeometryCreator");
        deleteOdRxClass(pClass);
    }
}

// ---------------------------------------------------------------------------
// Fixed answers and forwards

TEST(HubSmallServices, TheAutomationObjectIsTheRegisteredEntryPoints)
{
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    EXPECT_EQ(hub.GetIApplication(), nullptr);
    static int s_automationObject = 0;
    g_pGetIApplication = [] { return static_cast<void*>(&s_automationObject); };
    EXPECT_EQ(hub.GetIApplication(), &s_automationObject);
    g_pGetIApplication = nullptr;
}

TEST(HubSmallServices, HelpOpensTheIndexWhateverTheTopic)
{
    std::vector<std::pair<int, bool>> requests;
    const NTqHelpMacNative::HelpOpener previous =
        NTqHelpMacNative::SetHelpOpener([&requests](int topic, bool bTopicOnly) {
            requests.emplace_back(topic, bTopicOnly);
            return true;
        });
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    hub.Help(CTqString(L"LINE"));
    NTqHelpMacNative::SetHelpOpener(previous);
    EXPECT_EQ(requests, (std::vector<std::pair<int, bool>>{{0, false}}));
}

TEST(HubSmallServices, CallsWithoutADocumentGetTheProgramsOwnInterfaceObject)
{
    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    CTqAPI* pApi = hub.GetTqAPI(nullptr);
    ASSERT_NE(pApi, nullptr);
    EXPECT_EQ(hub.GetTqAPI(nullptr), pApi);
    EXPECT_FALSE(hub.DotNetInstalled());
    EXPECT_FALSE(hub.DotNetInstalled());
    EXPECT_EQ(hub.GetTqExtendedApi(), nullptr);
}

} // namespace
