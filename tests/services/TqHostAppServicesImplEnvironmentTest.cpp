#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqProgramContext.h"
#include "support/TqScopedMainWindow.h"
#include "support/TqTemporaryUserFoldersFixture.h"
#include "support/TqTestDocumentsHarness.h"

#include "app/TqSystemServicesAssembly.h"
#include "services/TqSystemServicesImpl.h"

#include <settings/TqFileLocationVariables.h>

#include <commands/TqSendCommand.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqEnvironmentUnix.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqResources.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdStaticRxObject.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QWidget>

#include <unistd.h>

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace {

// A profile with file locations of its own, under a name of its own.
class CTqNamedFilesProfile : public CTqFakeFileLocationsProfile
{
public:
    explicit CTqNamedFilesProfile(const char* name) : m_name(QString::fromLatin1(name)) {}
    CTqString GetName() const override { return CTqString(m_name); }

    QString m_name;
};

// Two profiles with file locations and one without any; the current one is
// the test's choice (none included).
class CTqSwitchableProfiles : public CTqFakeOneProfileManager
{
public:
    CTqProfile* ProfileGetCurrent() override { return m_pCurrent; }

    CTqNamedFilesProfile m_drafting{"Drafting"};
    CTqNamedFilesProfile m_review{"Review"};
    CTqFakePreferencesOnlyProfile m_withoutFiles;
    CTqProfile* m_pCurrent = &m_drafting;
};

// Writes down the names of the variable notices the editor sends.
class CTqVariableNotices : public OdEditorReactor
{
public:
    void sysVarWillChange(OdDbDatabase*, const OdString& name) override
    {
        m_names << QStringLiteral("will ") + name.toQString();
    }
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
        m_names << QStringLiteral("did ") + name.toQString();
    }
    QStringList m_names;
};

// The table's other rows are walked too; their values are not compared.
template <typename T>
QString textOf(const T&)
{
    return QString();
}
QString textOf(const OdString& value)
{
    return value.toQString();
}
QString textOf(short value)
{
    return QString::number(value);
}
QString textOf(int value)
{
    return QString::number(value);
}

// The name a refused call carries; empty when it went through.
QString refusal(const std::function<void()>& call)
{
    try {
        call();
    } catch (const OdError_InvalidSysvarValue& error) {
        return error.name().toQString();
    }
    return QString();
}

} // namespace

// A fresh account in a temporary folder, the kit with every variable
// registered, a document manager with one open drawing, and two profiles
// with file locations of their own ("Drafting" current).
class HostEnvironmentVariables : public TqTemporaryUserFoldersFixture,
                                 protected CTqTestDocumentsHarness
{
protected:
    void SetUp() override
    {
        TqTemporaryUserFoldersFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The account's product folder, and a product name to show.
        const QString resources = NewFolder(QStringLiteral("named resources"));
        QFile ini(resources + QLatin1Char('/') + QLatin1String(CTqResourcesImpl::kFileName));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Product]\nFolderName=Plandrel\nName=Plandrel Test\n");
        ini.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(resources);
        m_pAccountResources = GetTqResources();
        SetTqResources(m_pResources.get());
        Start();
        m_hub.m_pProfileManager = &m_profiles;
        m_pContext = std::make_unique<TqProgramContext>();
        m_pDb = NewDatabase();
    }
    void TearDown() override
    {
        m_pDb.release();
        m_pContext.reset();
        m_hub.m_pProfileManager = nullptr;
        Stop();
        SetTqResources(m_pAccountResources);
        TqTemporaryUserFoldersFixture::TearDown();
    }

    CTqSystemFiles& Files() { return m_profiles.m_drafting.m_files; }

    // A new folder below the test's root; its path.
    QString NewFolder(const QString& name)
    {
        const QString path = Root() + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
        return path;
    }

    QString ByName(const wchar_t* name)
    {
        const OdResBufPtr pValue = m_pDb->getSysVar(OdString(name));
        switch (pValue->restype()) {
        case OdResBuf::kRtString:
            return pValue->getString().toQString();
        case OdResBuf::kRtInt16:
            return QString::number(pValue->getInt16());
        default:
            return QString::number(pValue->getInt32());
        }
    }

    void SetByName(const wchar_t* name, const QString& value)
    {
        const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtString);
        pValue->setString(OdString(value));
        m_pDb->setSysVar(OdString(name), pValue.get());
    }

    CTqSwitchableProfiles m_profiles;
    CTqDatabasePtr m_pDb;
    std::unique_ptr<TqProgramContext> m_pContext;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    CTqResources* m_pAccountResources = nullptr;
};

// The table's rows marked for this code, walked from the table itself so
// that a row added later is not forgotten: each reads, by its typed getter
// and by name, the value the system, the profile or the program gives now,
// never the placeholder its member starts with.
TEST_F(HostEnvironmentVariables, EveryEnvironmentRowReadsTheValueOfItsSource)
{
    const QString support = NewFolder(QStringLiteral("support")) + QLatin1Char('/');
    const QString drivers = NewFolder(QStringLiteral("drivers")) + QLatin1Char('/');
    const QString temp = NewFolder(QStringLiteral("profile temp"));
    ASSERT_TRUE(QDir().mkpath(VersionFolder(QString::fromLatin1(kVersion))));
    Files().SetSupportPath({CTqString(support)});
    Files().SetDriversPath({CTqString(drivers)});
    Files().SetTempPath(CTqString(temp + QStringLiteral("//")));
    Files().SetCustomDictionary(CTqString(QStringLiteral("custom.cus")));
    Files().SetMainDictionary(CTqString(QStringLiteral("enu")));
    Files().SetFontFileMap(CTqString(QStringLiteral("fonts.fmp")));
    Files().SetTextEditor(CTqString(QStringLiteral("Internal")));

    const QStringList documents =
        QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    const QString product = GetTqResources()->GetProductName().toQString();
    ASSERT_FALSE(product.isEmpty());
    m_hub.m_version[0] = 19;
    m_hub.m_version[3] = 1026;
    const std::map<std::string, QString> expected = {
        {"DCTCUST", QStringLiteral("custom.cus")},
        {"DCTMAIN", QStringLiteral("enu")},
        {"FONTMAP", QStringLiteral("fonts.fmp")},
        {"MTEXTED", QStringLiteral("Internal")},
        {"ACADPREFIX", support + QLatin1Char(';') + drivers},
        {"CLEANSCREENSTATE", QStringLiteral("0")},
        {"CPROFILE", QStringLiteral("Drafting")},
        {"LOCALE", QLocale::system().name()},
        {"MYDOCUMENTSPREFIX", documents.isEmpty() ? QString() : documents.first()},
        {"OPMSTATE", QStringLiteral("0")},
        {"CLOUDSTORAGESTATE", QStringLiteral("0")},
        {"PLATFORM", CTqEnvironmentUnix::getMacOSVersion().toQString()},
        {"ROAMABLEROOTPREFIX",
         QDir::toNativeSeparators(VersionFolder(QString::fromLatin1(kVersion)) + '/')},
        {"TEMPPREFIX", temp + QLatin1Char('/')},
        {"ADCSTATE", QStringLiteral("0")},
        {"CLISTATE", QStringLiteral("0")},
        {"DRSTATE", QStringLiteral("0")},
        {"LAYERMANAGERSTATE", QStringLiteral("0")},
        {"PRODUCT", product},
        {"PROGRAM", product},
        {"BUILDVERSION", QStringLiteral("19.0.0.1026")},
    };

    CTqHostAppServices& host = *m_pHost;
    int nRows = 0;
    auto check = [&](const char* name, const wchar_t* wideName, const QString& typed) {
        SCOPED_TRACE(name);
        ++nRows;
        const QString byName = ByName(wideName);
        EXPECT_NE(typed, QStringLiteral("pathname"));
        EXPECT_NE(typed, QStringLiteral("<<Unnamed Profile>>"));
        if (std::string(name) == "MEMORYSIZE") {
            // Kilobytes of the running test, which allocates between reads.
            const double now = static_cast<double>(GetAllocatedMemory(::getpid()));
            EXPECT_GT(now, 1000.0);
            EXPECT_NEAR(typed.toDouble(), now, now / 4);
            EXPECT_NEAR(byName.toDouble(), now, now / 4);
            return;
        }
        const auto found = expected.find(name);
        ASSERT_NE(found, expected.end()) << "a row without an expected value";
        EXPECT_EQ(typed.toStdString(), found->second.toStdString());
        EXPECT_EQ(byName.toStdString(), found->second.toStdString());
    };
#define TQ_SYSVAR_app(id, NAME, text, code, type, readOnly, family, metricDefault, \
                      imperialDefault, rule, persistence, converter, special,      \
                      specialOwner)                                                \
    if (std::string(#specialOwner) == "environment")                               \
        check(text, L"" text, textOf(host.get##NAME()));
#include <TqSysVarTable.inc>
    EXPECT_EQ(nRows, 22);
}

// The operating system's text names the running kernel; a process that
// does not exist has no memory.
TEST(EnvironmentUnix, SystemTextAndProcessMemory)
{
    const QString system = CTqEnvironmentUnix::getMacOSVersion().toQString();
    EXPECT_TRUE(system.contains(QSysInfo::kernelVersion())) << system.toStdString();
    EXPECT_GT(GetAllocatedMemory(::getpid()), 0);
    EXPECT_EQ(GetAllocatedMemory(0), 0);
    EXPECT_EQ(GetAllocatedMemory(-1), 0);
}

// Dock states follow the docks of the main window by object name, letter
// case ignored: a hidden dock of the name does not count, another visible
// one of the same name does. Without a main window every state is 0.
TEST_F(HostEnvironmentVariables, DockAndCommandWindowStatesFollowTheMainWindow)
{
    using Getter = short (CTqHostAppServices::*)() const;
    struct Row
    {
        const char* variable;
        Getter get;
        const wchar_t* dockName;   // as the dock is made: any letter case
    };
    const Row rows[] = {
        {"OPMSTATE", &CTqHostAppServices::getOPMSTATE, L"PropertyWindow"},
        {"CLOUDSTORAGESTATE", &CTqHostAppServices::getCLOUDSTORAGESTATE, L"Cloud Storage"},
        {"DRSTATE", &CTqHostAppServices::getDRSTATE, L"drawingrecoverymanager"},
        {"LAYERMANAGERSTATE", &CTqHostAppServices::getLAYERMANAGERSTATE, L"LayerManager"},
        {"ADCSTATE", &CTqHostAppServices::getADCSTATE, L"DESIGN RESOURCES"},
    };
    CTqHostAppServices& host = *m_pHost;
    auto states = [&] {
        QString text;
        for (const Row& row : rows)
            text += QString::number((host.*row.get)());
        return text + QString::number(host.getCLISTATE());
    };
    EXPECT_EQ(states(), QStringLiteral("000000")) << "no main window";

    {
        TqScopedMainWindow window;
        window.Widget()->show();
        CTqMainFrame* pFrame = window.Frame();
        ASSERT_EQ(GetTqMainFrame(), pFrame);
        pFrame->ShowPropertiesWindow(false);
        pFrame->ShowCommandWindow(false);
        EXPECT_EQ(states(), QStringLiteral("000000"));

        QString expected = QStringLiteral("00000");
        for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(row.variable);
            // The properties palette is the window's own dock, which keeps
            // the panel it holds and leaves the one offered here to its
            // parent; the others are made here, hidden.
            QWidget* pDock = pFrame->AddDockableWidget(
                new QWidget(window.Widget()), Qt::RightDockWidgetArea, Qt::AllDockWidgetAreas, CTqString(),
                CTqString(row.dockName), -1, -1, -1, -1, -1, -1, false, false, false,
                CTqString());
            ASSERT_NE(pDock, nullptr);
            pDock->hide();
            EXPECT_EQ(states(), expected + '0') << "hidden";
            pDock->show();
            expected[i] = QLatin1Char('1');
            EXPECT_EQ(states(), expected + '0') << "shown";
        }

        // A hidden "LayerManager" does not end the search for a visible one.
        QWidget* pFirst = pFrame->AddDockableWidget(
            new QWidget, Qt::LeftDockWidgetArea, Qt::AllDockWidgetAreas, CTqString(),
            CTqString(L"layermanager"), -1, -1, -1, -1, -1, -1, false, false, false,
            CTqString());
        ASSERT_NE(pFirst, nullptr);
        const std::vector<CTqMainFrame::CTqDock*> docks = pFrame->GetDocks();
        for (CTqMainFrame::CTqDock* pDock : docks) {
            if (pDock->GetQWidget() != pFirst && pDock->GetObjectName() == CTqString(L"layermanager"))
                pDock->GetQWidget()->hide();
        }
        pFirst->hide();
        EXPECT_EQ(host.getLAYERMANAGERSTATE(), 0) << "both hidden";
        pFirst->show();
        EXPECT_EQ(host.getLAYERMANAGERSTATE(), 1) << "the second, lower-case one shown";
        EXPECT_EQ(ByName(L"LAYERMANAGERSTATE"), QStringLiteral("1"));

        pFrame->ShowCommandWindow(true);
        EXPECT_EQ(host.getCLISTATE(), 1);
        EXPECT_EQ(ByName(L"CLISTATE"), QStringLiteral("1"));
        pFrame->ShowCommandWindow(false);
        EXPECT_EQ(host.getCLISTATE(), 0);
    }
    EXPECT_EQ(states(), QStringLiteral("000000")) << "the main window is gone";
}

// CPROFILE names the current profile, empty without one; a by-name write is
// refused, as for every read-only variable here.
TEST_F(HostEnvironmentVariables, CurrentProfileAndReadOnlyRefusals)
{
    EXPECT_EQ(m_pHost->getCPROFILE(), OdString(L"Drafting"));
    m_profiles.m_pCurrent = &m_profiles.m_review;
    EXPECT_EQ(ByName(L"CPROFILE"), QStringLiteral("Review"));
    m_profiles.m_pCurrent = nullptr;
    EXPECT_EQ(m_pHost->getCPROFILE(), OdString());
    m_hub.m_pProfileManager = nullptr;
    EXPECT_EQ(m_pHost->getCPROFILE(), OdString());
    m_hub.m_pProfileManager = &m_profiles;
    m_profiles.m_pCurrent = &m_profiles.m_drafting;

    for (const wchar_t* name : {L"CPROFILE", L"TEMPPREFIX", L"ACADPREFIX", L"PRODUCT"}) {
        SCOPED_TRACE(QString::fromWCharArray(name).toStdString());
        const QString before = ByName(name);
        EXPECT_THROW(SetByName(name, QStringLiteral("other")), OdError);
        EXPECT_EQ(ByName(name), before);
    }
    const OdResBufPtr pNumber = OdResBuf::newRb(OdResBuf::kRtInt16);
    pNumber->setInt16(1);
    EXPECT_THROW(m_pDb->setSysVar(OdString(L"LAYERMANAGERSTATE"), pNumber.get()), OdError);
    EXPECT_EQ(m_pHost->getLAYERMANAGERSTATE(), 0);
}

// The four writable entries go straight into the current profile's file
// locations: any text, nothing announced, nothing for undo to take back,
// and a profile switch switches what they read.
TEST_F(HostEnvironmentVariables, ProfileFileEntriesLiveInTheCurrentProfile)
{
    using Get = CTqString (CTqSystemFiles::*)() const;
    struct Row
    {
        const wchar_t* name;
        Get get;
    };
    const Row rows[] = {
        {L"DCTCUST", &CTqSystemFiles::GetCustomDictionary},
        {L"DCTMAIN", &CTqSystemFiles::GetMainDictionary},
        {L"FONTMAP", &CTqSystemFiles::GetFontFileMap},
        {L"MTEXTED", &CTqSystemFiles::GetTextEditor},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        const QString text = QStringLiteral("no such file ") + QString::fromWCharArray(row.name);
        SetByName(row.name, text);
        EXPECT_EQ((Files().*row.get)().toQString(), text);
        EXPECT_EQ(ByName(row.name), text);
        EXPECT_EQ(((m_profiles.m_review.m_files).*row.get)().toQString(), QString());
    }

    // DCTCUST through the typed setter, inside an undo step of the active
    // drawing with a recorded change beside it.
    CTqDocument* pDocument = Open();
    auto* pDb = CTqDatabase::cast(pDocument->baseDatabase()).get();
    OdStaticRxObject<CTqVariableNotices> notices;
    odedEditor()->addReactor(&notices);
    const auto removeReactor = qScopeGuard([&] { odedEditor()->removeReactor(&notices); });
    pDb->startUndoRecord();
    m_pHost->setPICKBOX(static_cast<short>(m_pHost->getPICKBOX() + 1));
    notices.m_names.clear();
    m_pHost->setDCTCUST(OdString(L"mine.cus"));
    EXPECT_TRUE(notices.m_names.isEmpty()) << notices.m_names.join(',').toStdString();
    const short pickbox = m_pHost->getPICKBOX();
    pDb->undo();
    EXPECT_NE(m_pHost->getPICKBOX(), pickbox) << "the step was undone";
    EXPECT_EQ(m_pHost->getDCTCUST(), OdString(L"mine.cus"));

    m_profiles.m_review.m_files.SetCustomDictionary(CTqString(L"review.cus"));
    m_profiles.m_pCurrent = &m_profiles.m_review;
    EXPECT_EQ(m_pHost->getDCTCUST(), OdString(L"review.cus"));
    m_profiles.m_pCurrent = &m_profiles.m_drafting;
    EXPECT_EQ(m_pHost->getDCTCUST(), OdString(L"mine.cus"));

    // A profile without file locations: nothing to read, a write refused
    // with the variable's name.
    m_profiles.m_pCurrent = &m_profiles.m_withoutFiles;
    EXPECT_EQ(m_pHost->getFONTMAP(), OdString());
    EXPECT_EQ(refusal([&] { m_pHost->setFONTMAP(OdString(L"x.fmp")); }), QStringLiteral("FONTMAP"));
    EXPECT_EQ(refusal([&] { SetByName(L"MTEXTED", QStringLiteral("x")); }),
              QStringLiteral("MTEXTED"));
    m_profiles.m_pCurrent = &m_profiles.m_drafting;
    EXPECT_EQ(m_pHost->getFONTMAP().toQString(), QStringLiteral("no such file FONTMAP"));
}

// One separator however many the stored folder ends with, of either kind;
// nothing without a folder or without the hub.
TEST_F(HostEnvironmentVariables, TemporaryFolderEndsInExactlyOneSeparator)
{
    const QString folder = NewFolder(QStringLiteral("temp"));
    struct Row
    {
        QString stored;
        QString expected;
    };
    const Row rows[] = {
        {folder, folder + '/'},
        {folder + QStringLiteral("/"), folder + '/'},
        {folder + QStringLiteral("///"), folder + '/'},
        {folder + QStringLiteral("\\/\\"), folder + '/'},
        {QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored.toStdString());
        Files().SetTempPath(CTqString(row.stored));
        EXPECT_EQ(m_pHost->getTEMPPREFIX().toQString(), row.expected);
    }
    Files().SetTempPath(CTqString(folder));
    SetTqSystemServices(nullptr);
    const auto restore = qScopeGuard([this] { SetTqSystemServices(&m_hub); });
    EXPECT_EQ(m_pHost->getTEMPPREFIX(), OdString()) << "no hub";
}

// Support folders, then driver folders, only those that exist, no ";" at the
// end; a folder in both lists is named twice.
TEST_F(HostEnvironmentVariables, SearchPathListsTheExistingSupportAndDriverFolders)
{
    const QString first = NewFolder(QStringLiteral("first")) + '/';
    const QString shared = NewFolder(QStringLiteral("shared")) + '/';
    const QString missing = Root() + QStringLiteral("/missing/");
    Files().SetSupportPath({CTqString(first), CTqString(missing), CTqString(shared)});
    Files().SetDriversPath({CTqString(missing), CTqString(shared)});
    EXPECT_EQ(m_pHost->getACADPREFIX().toQString(), first + ';' + shared + ';' + shared);

    Files().SetSupportPath({CTqString(missing)});
    Files().SetDriversPath({});
    EXPECT_EQ(m_pHost->getACADPREFIX(), OdString());
}

// The version folder of the user data with one separator; while it is
// missing, nothing (never a lone separator, the root of the file system).
TEST_F(HostEnvironmentVariables, RoamableRootIsTheVersionFolderWhileItExists)
{
    EXPECT_EQ(m_pHost->getROAMABLEROOTPREFIX(), OdString()) << "no version folder yet";
    const QString version = VersionFolder(QString::fromLatin1(kVersion));
    ASSERT_TRUE(QDir().mkpath(version));
    EXPECT_EQ(m_pHost->getROAMABLEROOTPREFIX().toQString(),
              QDir::toNativeSeparators(version + '/'));
    EXPECT_EQ(ByName(L"ROAMABLEROOTPREFIX"), QDir::toNativeSeparators(version + '/'));
}

// PROGRAM and PRODUCT are the host services' product; BUILDVERSION is the
// version text of the hub, this build's for the program's own.
TEST_F(HostEnvironmentVariables, ProductNamesAndBuildVersion)
{
    const OdString product = m_pHost->product();
    EXPECT_FALSE(product.isEmpty());
    EXPECT_EQ(m_pHost->getPRODUCT(), product);
    EXPECT_EQ(m_pHost->getPROGRAM(), product);

    CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
    SetTqSystemServices(&hub);
    const auto restore = qScopeGuard([this] { SetTqSystemServices(&m_hub); });
    EXPECT_EQ(m_pHost->getBUILDVERSION(), OdString(hub.GetVersion()));
    EXPECT_EQ(m_pHost->getBUILDVERSION(), OdString(L"19.0.1.1026"));
}

// LOGFILEPATH and SAVEFILEPATH take an existing folder, the working folder
// (empty) and their current value even after its folder went; another
// value is refused with the name and changes nothing. What they take is
// what the file locations use.
TEST_F(HostEnvironmentVariables, FolderVariablesTakeExistingFoldersForTheFileLocations)
{
    using Get = OdString (CTqHostAppServices::*)() const;
    using Set = void (CTqHostAppServices::*)(OdString);
    using FilesGet = CTqString (CTqSystemFiles::*)() const;
    struct Row
    {
        const char* name;
        Get get;
        Set set;
        FilesGet filesGet;
    };
    const Row rows[] = {
        {"SAVEFILEPATH", &CTqHostAppServices::getSAVEFILEPATH,
         &CTqHostAppServices::setSAVEFILEPATH, &CTqSystemFiles::GetAutosavePath},
        {"LOGFILEPATH", &CTqHostAppServices::getLOGFILEPATH, &CTqHostAppServices::setLOGFILEPATH,
         &CTqSystemFiles::GetLogFilePath},
    };
    CTqHostAppServices& host = *m_pHost;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = NewFolder(QString::fromLatin1(row.name));
        const OdString path(folder);
        (host.*row.set)(path);
        EXPECT_EQ((host.*row.get)(), path);
        EXPECT_TRUE((Files().*row.filesGet)().toQString().startsWith(folder));

        const OdString missing(Root() + QStringLiteral("/missing"));
        EXPECT_EQ(refusal([&] { (host.*row.set)(missing); }), QString::fromLatin1(row.name));
        EXPECT_EQ((host.*row.get)(), path);

        ASSERT_TRUE(QDir(folder).removeRecursively());
        EXPECT_EQ(refusal([&] { (host.*row.set)(path); }), QString()) << "the current value";
        EXPECT_EQ(refusal([&] { (host.*row.set)(OdString()); }), QString()) << "the working folder";
        EXPECT_EQ((host.*row.get)(), OdString());
    }

    // XLOADPATH takes any text, and the file locations see it.
    m_pHost->setXLOADPATH(OdString(Root() + QStringLiteral("/not made")));
    EXPECT_TRUE(Files().GetTempXRefPath().toQString().startsWith(Root() + QStringLiteral("/not made")));
    EXPECT_EQ(CTqFileLocationVariables::GetXLOADPATH(), m_pHost->getXLOADPATH());
}

// What the command line sets is where the log goes: LISP's setvar moves the
// drawing's log file name into the new folder.
TEST_F(HostEnvironmentVariables, SetvarOfTheLogFolderMovesTheLogFile)
{
    if (!m_pLISPModule)
        GTEST_SKIP() << "the LISP engine module is not in this build";
    CTqDocument* pDocument = Open();
    const QString folder = NewFolder(QStringLiteral("logs"));
    const std::wstring typed =
        (QStringLiteral("(setvar \"LOGFILEPATH\" \"%1\")\n").arg(folder)).toStdWString();
    TqSendCommand(true, pDocument, nullptr, 1000, typed.c_str(), 5000);
    QString output;
    for (const CTqFakeSystemServices::Output& line : m_hub.m_output)
        output += line.text;

    EXPECT_EQ(m_pHost->getLOGFILEPATH().toQString(), folder) << output.toStdString();
    const QString logFile = CTqDatabase::cast(pDocument->baseDatabase())->getLOGFILENAME().toQString();
    EXPECT_EQ(QFileInfo(logFile).absolutePath(), folder) << logFile.toStdString();
}
