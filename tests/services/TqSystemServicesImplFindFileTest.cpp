#include "support/TestFolder.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqFakeNetworkService.h"
#include "support/TqTestHttpServer.h"
#include "support/TqPrinters.h"
#include "support/TqFakeOutputDevice.h"
#include "support/TqProgramVariables.h"
#include "support/TqTestDrawingClasses.h"

#include "app/TqSystemServicesAssembly.h"
#include "documents/TqFindFileDatabaseCache.h"
#include "services/CODASystemServices.h"
#include "services/TqHostAppServicesImpl.h"
#include "services/TqSystemServicesImpl.h"
#include "settings/TqPrivateFolder.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqFileData.h>
#include <kernel/TqOsmeriaBrowser.h>
#include <kernel/TqOutputDevice.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace {

// A hub without the kit, whose one search folder (the working folder) is a
// temporary folder of the test's own.
class FileSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        SetWorkingDirPath(m_folder.path());
        m_hub.AddOutputDevice(&m_output);
    }
    void TearDown() override
    {
        m_hub.RemoveOutputDevice(&m_output);
        SetWorkingDirPath(QString());
    }

    QString MakeFile(const QString& relative, const TestFolder* pFolder = nullptr)
    {
        const QString path = (pFolder ? *pFolder : m_folder).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    }

    QString Find(const QString& name, int hint, bool report = true,
                 OdRxObject* pHintObject = nullptr)
    {
        return m_hub.FindFile(CTqString(name), report, pHintObject, hint).toQString();
    }

    static QString NotFound(const QString& name)
    {
        return QStringLiteral("\nFile not found - %1\n").arg(name);
    }

    TestFolder m_folder;
    CTqSystemServicesImpl m_hub{TqMakeSystemServicesParts()};
    CTqFakeOutputDevice m_output;
};

TEST_F(FileSearch, TheHintGivesTheDefaultExtensionAndCaseIsMatchedOnASecondPass)
{
    const QString romans = MakeFile(QStringLiteral("Romans.shx"));
    const QString notes = MakeFile(QStringLiteral("notes.txt"));
    const QString pattern = MakeFile(QStringLiteral("hatch.pat"));
    const QString plan = MakeFile(QStringLiteral("plan.dwg"));
    const QString fontMap = MakeFile(QStringLiteral("map.fmp"));
    const QString arial = MakeFile(QStringLiteral("arial.TTF"));
    MakeFile(QStringLiteral("plain.shx"));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("fontdir.shx")));
    const QString fontDir = QDir::toNativeSeparators(m_folder.filePath("fontdir.shx"));

    struct Row
    {
        const char* name;
        int hint;
        QString expected;
    };
    const Row rows[] = {
        {"romans", 1, romans},            // ".SHX" added, real case returned
        {"ROMANS.SHX", 2, romans},
        {"notes.txt", 1, notes},          // its own extension kept
        {"hatch", 6, pattern},
        {"plan", 5, plan},                // no drawing given: the folder search
        {"map", 8, fontMap},
        {"arial", 3, arial},
        {"notes", 0, QString()},          // the default hint adds nothing
        {"plain.shx", 12, QString()},     // no such hint
        {"fontdir.shx", 1, QString()},    // a folder is no font
        {"fontdir.shx", 0, fontDir},      // but a hit for other files
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 hint %2").arg(row.name).arg(row.hint).toStdString());
        EXPECT_EQ(Find(QString::fromLatin1(row.name), row.hint, false), row.expected);
    }
    EXPECT_TRUE(m_output.m_writes.isEmpty());
}

// The name as given is taken as it is; otherwise, of names that differ
// from it only in case, the first in order. A link is found by its own
// name only.
TEST_F(FileSearch, TheExactNameComesFirstAndALinkIsNoFile)
{
    const QString upper = MakeFile(QStringLiteral("LEGEND.shx"));
    const QString mixed = MakeFile(QStringLiteral("Legend.shx"));
    const QString lower = MakeFile(QStringLiteral("legend.shx"));
    const QString target = MakeFile(QStringLiteral("sub/real.shx"));
    const QString link = QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("linked.shx")));
    ASSERT_TRUE(QFile::link(target, link));
    // Names that differ only in case are one name to the cache.
    m_hub.SetFileNameCacheEnabled(false);
    struct Row
    {
        const char* name;
        QString expected;
    };
    const Row rows[] = {
        {"Legend.shx", mixed},
        {"legend.shx", lower},
        {"LEGEND.SHX", upper},   // "LEGEND.shx" < "Legend.shx" < "legend.shx"
        {"linked.shx", link},
        {"LINKED.SHX", QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Find(QString::fromLatin1(row.name), 0, false), row.expected);
    }
}

TEST_F(FileSearch, AMissingFileIsReportedOnceWhileTheCacheIsOnAndEveryTimeWhileItIsOff)
{
    EXPECT_TRUE(Find(QStringLiteral("foo.shx"), 1).isEmpty());
    EXPECT_TRUE(Find(QStringLiteral("FOO.SHX"), 1).isEmpty());   // the same clean path
    EXPECT_EQ(m_output.m_writes, QStringList{NotFound("foo.shx")});

    // Support files that are often missing are never reported.
    EXPECT_TRUE(Find(QStringLiteral("acad.pat"), 6).isEmpty());
    EXPECT_TRUE(Find(QStringLiteral("sub/txt.shx"), 1).isEmpty());
    EXPECT_TRUE(Find(QStringLiteral("txt"), 1).isEmpty());   // as a drawing's text style names it
    EXPECT_EQ(m_output.m_writes.size(), 1);

    // A quiet miss counts as told: a file looked for quietly first (such
    // as a start-up file) is not reported later in the run.
    EXPECT_TRUE(Find(QStringLiteral("bar.pat"), 6, false).isEmpty());
    EXPECT_TRUE(Find(QStringLiteral("bar.pat"), 6).isEmpty());
    EXPECT_EQ(m_output.m_writes.size(), 1);

    m_output.m_writes.clear();
    m_hub.SetFileNameCacheEnabled(false);
    Find(QStringLiteral("foo.shx"), 1);
    Find(QStringLiteral("foo.shx"), 1);
    EXPECT_EQ(m_output.m_writes, QStringList({NotFound("foo.shx"), NotFound("foo.shx")}));
}

TEST_F(FileSearch, TheCacheServesAHitUntilItsFileGoes)
{
    const QString first = MakeFile(QStringLiteral("simplex.shx"));
    TestFolder other;
    ASSERT_TRUE(other.isValid());
    const QString second = MakeFile(QStringLiteral("simplex.shx"), &other);

    ASSERT_EQ(Find(QStringLiteral("simplex"), 1), first);
    ASSERT_NE(m_hub.GetFileData(CTqString(L"SIMPLEX")), nullptr);
    SetWorkingDirPath(other.path());
    EXPECT_EQ(Find(QStringLiteral("simplex"), 1), first);   // served from the cache

    m_hub.SetFileNameCacheEnabled(false);
    EXPECT_EQ(m_hub.GetFileData(CTqString(L"SIMPLEX")), nullptr);
    EXPECT_EQ(Find(QStringLiteral("simplex"), 1), second);   // searched again
    m_hub.SetFileNameCacheEnabled(true);

    ASSERT_TRUE(QFile::remove(first));
    EXPECT_EQ(Find(QStringLiteral("simplex"), 1), second);   // the cached file is gone
    ASSERT_TRUE(QFile::remove(second));
    EXPECT_TRUE(Find(QStringLiteral("simplex"), 1).isEmpty());
}

TEST_F(FileSearch, AForeignDriveFolderFindsNothingWithoutSearching)
{
    // The search folder holds the very path, yet the name is not looked for
    // there: a drive-letter folder that cannot be made here ends the search.
    MakeFile(QStringLiteral("C:/Fonts/x.shx"));
    EXPECT_TRUE(Find(QStringLiteral("C:/Fonts/x.shx"), 1, false).isEmpty());
    // A plain relative folder is looked for in the search folders.
    const QString nested = MakeFile(QStringLiteral("fonts/y.shx"));
    EXPECT_EQ(Find(QStringLiteral("fonts/y.shx"), 1, false), nested);
}

TEST_F(FileSearch, AnImageGivenAsAFailedUrlIsSearchedByItsBareName)
{
    const QString image = MakeFile(QStringLiteral("logo.png"));
    EXPECT_EQ(Find(QStringLiteral("https://example.org/img/logo.png"), 4), image);

    CTqString local;
    EXPECT_EQ(m_hub.GetFileByHTTPRef(CTqString(L"https://example.org/a.png"), local),
              CTqSystemServicesImpl::kFindFileFail);
    EXPECT_EQ(local.toQString(), QStringLiteral("https://example.org/a.png"));
    EXPECT_EQ(m_hub.GetFileByHTTPRef(CTqString(L"plain.png"), local),
              CTqSystemServicesImpl::kFindFileFail);
    // With the default hint a URL reference is looked for as it is: not found.
    EXPECT_TRUE(Find(QStringLiteral("http://example.org/logo.png"), 0).isEmpty());
}

TEST_F(FileSearch, TheValidityProbeLeavesNoFileAndNeverTakesAnotherOne)
{
    const QString fresh = m_folder.filePath(QStringLiteral("new.dwg"));
    EXPECT_EQ(CTqSystemServicesImpl::FCUI_Valid_File_Name(CTqString(fresh), true), 0);
    EXPECT_FALSE(QFile::exists(fresh));

    const QString existing = MakeFile(QStringLiteral("kept.dwg"));
    EXPECT_EQ(CTqSystemServicesImpl::FCUI_Valid_File_Name(CTqString(existing), true), 0);
    EXPECT_TRUE(QFile::exists(existing));

    const QString nowhere = m_folder.filePath(QStringLiteral("no/such/folder/x.dwg"));
    EXPECT_EQ(CTqSystemServicesImpl::FCUI_Valid_File_Name(CTqString(nowhere), true), 5);
    EXPECT_FALSE(m_hub.IsValidFileName(CTqString(nowhere)));

    // Ignoring case, an existing file of another case makes the name valid.
    const QString upper = m_folder.filePath(QStringLiteral("KEPT.DWG"));
    EXPECT_EQ(CTqSystemServicesImpl::FCUI_Valid_File_Name(CTqString(upper), false), 0);
    EXPECT_TRUE(m_hub.IsValidFileName(CTqString(upper)));
    EXPECT_FALSE(QFile::exists(upper));
}

TEST(FileSearchNames, CleanPathsAndSilentNames)
{
    EXPECT_EQ(CTqSystemServicesImpl::GetCleanPath(CTqString(L"/a//b/../Fonts/x.shx")).toQString(),
              QDir::toNativeSeparators(QStringLiteral("/A/FONTS/X.SHX")));
    for (const wchar_t* name : {L"acad.rx", L"/x/STARTUP.RX", L"acad.pat", L"acadiso.PAT",
                                L"fonts/txt.shx"})
        EXPECT_FALSE(CTqSystemServicesImpl::ShowErrorMessage(CTqString(name))) << name;
    EXPECT_TRUE(CTqSystemServicesImpl::ShowErrorMessage(CTqString(L"txt2.shx")));
}

// Drawings of the program, for the per-drawing caches of images and
// external references.
class DrawingFileSearch : public FileSearch
{
protected:
    void SetUp() override
    {
        FileSearch::SetUp();
        m_kit.Start(&m_kitServices, TqTestDrawingClasses());
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
        TqRegisterProgramVariables();
        m_pDb = m_pHost->createDatabase(true, OdDb::kEnglish);
        ASSERT_FALSE(m_pDb.isNull());
    }
    void TearDown() override
    {
        m_pDb.release();
        m_pHost.release();
        m_kit.Stop();
        SetOsmeriaBrowser(nullptr);
        FileSearch::TearDown();
    }

    CTqDatabase* Db() { return static_cast<CTqDatabase*>(m_pDb.get()); }

    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
    OdDbDatabasePtr m_pDb;
};

TEST_F(DrawingFileSearch, ADrawingsCacheHoldsItsOwnImagesAndReferences)
{
    const QString cachedImage = MakeFile(QStringLiteral("cache/site.png"));
    CTqSystemServicesImpl::AddToDatabaseCache(Db(), CTqString(L"old/Site.png"),
                                              CTqString(cachedImage));
    EXPECT_EQ(Find(QStringLiteral("site.png"), 4, true, Db()), cachedImage);
    // Another kind of request does not look there.
    EXPECT_TRUE(Find(QStringLiteral("site.png"), 0, false, Db()).isEmpty());

    // A file that exists as the drawing names it wins, and stays.
    const QString named = MakeFile(QStringLiteral("here/site.png"));
    EXPECT_EQ(CTqSystemServicesImpl::LookInDatabaseCache(Db(), CTqString(named)).toQString(),
              named);
    QFile::remove(named);
    EXPECT_TRUE(CTqSystemServicesImpl::LookInDatabaseCache(Db(), CTqString(L"site.png"))
                    .isEmpty());   // the entry's file is gone now

    // A reference found by the folder search goes into no cache.
    const QString xref = MakeFile(QStringLiteral("base.dwg"));
    EXPECT_EQ(Find(QStringLiteral("base"), 5, true, Db()), xref);
    EXPECT_EQ(m_hub.GetFileData(CTqString(L"base")), nullptr);
    auto* pCache = dynamic_cast<CTqFindFileDatabaseCache*>(
        Db()->GetDatabaseHistory()->Get(CTqString(L"FINDFILEDATA")));
    ASSERT_NE(pCache, nullptr);
    EXPECT_EQ(pCache->Data().GetData().count(CTqString(L"BASE")), 0u);
}

TEST_F(DrawingFileSearch, ACloudDrawingNeedsItsIdentifierAndAKnowingBrowser)
{
    CTqOsmeriaBrowser browser;
    SetOsmeriaBrowser(&browser);
    CTqFileData data(CTqString(L"cloud.dwg"));
    data.SetCloudFile(true);
    Db()->SetFileData(data);
    const QString local = MakeFile(QStringLiteral("logo.png"));

    // No identifier: nothing at all, not even the folder search.
    EXPECT_TRUE(Find(QStringLiteral("logo.png"), 4, false, Db()).isEmpty());

    // An identifier the browser does not know: the ordinary search.
    QVariantMap file{{QStringLiteral("_id"), QByteArray("abc")}};
    data.SetCloudMetadata({{QStringLiteral("file"), file}});
    Db()->SetFileData(data);
    EXPECT_EQ(Find(QStringLiteral("logo.png"), 4, false, Db()), local);

    // A known one: resolved beside the cloud file's local copy, and cached.
    TestFolder copies;
    ASSERT_TRUE(copies.isValid());
    const QString beside = MakeFile(QStringLiteral("img/logo2.png"), &copies);
    browser.AddFile("abc", copies.filePath(QStringLiteral("cloud.dwg")));
    EXPECT_EQ(Find(QStringLiteral("img/logo2.png"), 9, false, Db()), beside);
    EXPECT_EQ(CTqSystemServicesImpl::LookInDatabaseCache(Db(), CTqString(L"logo2.png"))
                  .toQString(),
              beside);
    EXPECT_TRUE(Find(QStringLiteral("img/none.png"), 9, false, Db()).isEmpty());
}

// The registered hub, as the program's is, so that the download reaches its
// HTTP service, which sends to a local server; its profile keeps the
// temporary folder in the test's own folder.
class NetworkHub : public CTqSystemServicesImpl
{
public:
    explicit NetworkHub(CTqSystemServicesParts parts) : CTqSystemServicesImpl(std::move(parts)) {}
    CTqNetworkAccessManager* GetTqNetworkAccessManager() override { return &m_service; }

    CTqFakeNetworkService m_service;
};

class UrlReferences : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        auto pProfiles = std::make_unique<CTqFakeFileLocationsProfiles>();
        pProfiles->Files().SetTempPath(CTqString(Temp()));
        CTqSystemServicesParts parts;
        parts.pProfileManager = std::move(pProfiles);
        m_pHub = std::make_unique<NetworkHub>(std::move(parts));
        m_pPreviousHub = GetTqSystemServices();
        SetTqSystemServices(m_pHub.get());
    }
    void TearDown() override
    {
        SetTqSystemServices(m_pPreviousHub);
        m_pHub.reset();
    }

    QString Temp() const { return m_folder.filePath(QStringLiteral("temp")); }
    QStringList TempEntries() const
    {
        return QDir(Temp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString Url(const QString& path) const { return m_server.url(path).toString(); }
    int Fetch(const QString& reference, QString& local)
    {
        CTqString out;
        const int result = m_pHub->GetFileByHTTPRef(CTqString(reference), out);
        local = out.toQString();
        return result;
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    TestFolder m_folder;
    TqTestHttpServer m_server;
    std::unique_ptr<NetworkHub> m_pHub;
    CTqSystemServices* m_pPreviousHub = nullptr;
};

// A file of the same name in the temporary folder, anyone's, is never the
// copy nor overwritten by it, and two references ending in one name keep
// their own copies.
TEST_F(UrlReferences, AWebReferenceIsDownloadedOnceIntoAPrivateFolderOfItsOwn)
{
    ASSERT_TRUE(QDir().mkpath(Temp()));
    const QString shared = Temp() + QStringLiteral("/logo.png");
    {
        QFile file(shared);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone's");
    }
    m_server.Serve(QStringLiteral("/img/logo.png"), 200, "first logo");
    m_server.Serve(QStringLiteral("/other/logo.png"), 200, "second logo");
    const QString url = Url(QStringLiteral("/img/logo.png"));

    const QString found = m_pHub->FindFile(CTqString(url), false, nullptr, 0).toQString();
    const QFileInfo info(found);
    EXPECT_EQ(info.fileName(), QStringLiteral("logo.png"));
    EXPECT_EQ(QDir::cleanPath(info.dir().absolutePath() + QStringLiteral("/..")),
              QDir::cleanPath(Temp()));
    EXPECT_EQ(CTqPrivateFolder::Inspect(info.absolutePath()), CTqPrivateFolder::Private);
    EXPECT_EQ(Read(found), QByteArray("first logo"));
    EXPECT_EQ(Read(shared), QByteArray("someone's"));

    QString again;
    EXPECT_EQ(Fetch(url, again), 0);
    EXPECT_EQ(QFileInfo(again).absoluteFilePath(), info.absoluteFilePath());
    EXPECT_EQ(m_server.Count(QStringLiteral("/img/logo.png")), 1) << "the copy is reused";

    QString second;
    EXPECT_EQ(Fetch(Url(QStringLiteral("/other/logo.png")), second), 0);
    EXPECT_NE(QFileInfo(second).absolutePath(), info.absolutePath());
    EXPECT_EQ(Read(second), QByteArray("second logo"));
    EXPECT_EQ(Read(found), QByteArray("first logo"));
}

TEST_F(UrlReferences, TheCopyIsNamedAfterTheUrlsFileName)
{
    struct Row
    {
        QString reference;
        QString path;   // served
        QString name;   // of the copy
    };
    const QString base = Url(QString());
    const Row rows[] = {
        {base + QStringLiteral("/files/plan%20v2.dwg"), QStringLiteral("/files/plan v2.dwg"),
         QStringLiteral("plan v2.dwg")},
        {base + QStringLiteral("/files/sheet.dwg?rev=3"), QStringLiteral("/files/sheet.dwg"),
         QStringLiteral("sheet.dwg")},
        {base + QStringLiteral("/files/"), QStringLiteral("/files/"), QStringLiteral("download")},
        {QStringLiteral("HTTP://127.0.0.1:%1/upper.dwg").arg(m_server.port()),
         QStringLiteral("/upper.dwg"), QStringLiteral("upper.dwg")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reference.toStdString());
        m_server.Serve(row.path, 200, "body");
        QString local;
        EXPECT_EQ(Fetch(row.reference, local), 0);
        EXPECT_EQ(QFileInfo(local).fileName(), row.name);
        EXPECT_EQ(Read(local), QByteArray("body"));
    }
}

TEST_F(UrlReferences, AFailedDownloadLeavesNoEntryAndNoFolder)
{
    m_server.Serve(QStringLiteral("/late.png"), 404);
    const QString url = Url(QStringLiteral("/late.png"));
    QString local;
    EXPECT_EQ(Fetch(url, local), CTqSystemServicesImpl::kFindFileFail);
    EXPECT_EQ(local, url);
    EXPECT_TRUE(TempEntries().isEmpty()) << TempEntries().join(QLatin1Char(' ')).toStdString();

    m_server.Serve(QStringLiteral("/late.png"), 200, "now");
    EXPECT_EQ(Fetch(url, local), 0) << "the next search asks again";
    EXPECT_EQ(Read(local), QByteArray("now"));
    EXPECT_EQ(m_server.Count(QStringLiteral("/late.png")), 2);
}

TEST_F(UrlReferences, OnlyWebReferencesAreFetched)
{
    const QString source = m_folder.WriteFile(QStringLiteral("source.png"), "local");
    const QString references[] = {
        QUrl::fromLocalFile(source).toString(),
        QStringLiteral("FILE://") + source,
        QStringLiteral("ftp://127.0.0.1:%1/source.png").arg(m_server.port()),
        QStringLiteral("see http://127.0.0.1:%1/source.png").arg(m_server.port()),
    };
    for (const QString& reference : references) {
        SCOPED_TRACE(reference.toStdString());
        QString local;
        EXPECT_EQ(Fetch(reference, local), CTqSystemServicesImpl::kFindFileFail);
        EXPECT_EQ(local, reference);
    }
    EXPECT_TRUE(m_pHub->m_service.m_sent.empty());
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(UrlReferences, CopiesGoWithTheirFoldersWhenTheTemporaryFilesAreRemovedAndWithTheHub)
{
    m_server.Serve(QStringLiteral("/a.png"), 200, "a");
    m_server.Serve(QStringLiteral("/b.png"), 200, "b");
    QString a;
    QString b;
    ASSERT_EQ(Fetch(Url(QStringLiteral("/a.png")), a), 0);
    ASSERT_EQ(Fetch(Url(QStringLiteral("/b.png")), b), 0);
    ASSERT_EQ(TempEntries().size(), 2);

    m_pHub->RemoveTemporaryFiles();
    EXPECT_TRUE(TempEntries().isEmpty()) << TempEntries().join(QLatin1Char(' ')).toStdString();
    // Forgotten with them: a later search fetches the reference again.
    ASSERT_EQ(Fetch(Url(QStringLiteral("/a.png")), a), 0);
    EXPECT_EQ(Read(a), QByteArray("a"));
    EXPECT_EQ(m_server.Count(QStringLiteral("/a.png")), 2);

    SetTqSystemServices(m_pPreviousHub);
    m_pHub.reset();
    EXPECT_TRUE(TempEntries().isEmpty()) << TempEntries().join(QLatin1Char(' ')).toStdString();
}

} // namespace
