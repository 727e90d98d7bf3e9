#include "TqSettingsFileTest.h"

#include <settings/TqRecentFilesImpl.h>

#include <kernel/TqPinnedFiles.h>
#include <kit/OdStaticRxObject.h>

#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace {

using RecentFiles = OdStaticRxObject<CTqRecentFilesImpl>;

QStringList NamesOf(RecentFiles& recent)
{
    QStringList names;
    for (const CTqString& name : recent.GetFileNames())
        names.append(name.toQString());
    return names;
}

// Nothing reads through this pointer: the finder only compares it.
OdDbDatabase* FakeDatabase()
{
    static int s_anchor = 0;
    return reinterpret_cast<OdDbDatabase*>(&s_anchor);
}

} // namespace

// Recent files in a temporary folder; the kernel's pinned flags start and
// end empty, since they are process-wide.
class RecentFilesTest : public SettingsFileTest
{
protected:
    void SetUp() override
    {
        SettingsFileTest::SetUp();
        CTqPinnedFiles::clearPinnedList();
    }

    void TearDown() override
    {
        CTqPinnedFiles::clearPinnedList();
        SettingsFileTest::TearDown();
    }

    // An existing file of the test's folder, by its native path.
    QString File(const QString& name)
    {
        const QString path = QDir::toNativeSeparators(PathOf(name));
        Store(path, "drawing");
        return path;
    }

    // Files "f1" ... "fN" listed in that order (f1 most recent).
    QStringList Listed(RecentFiles& recent, int count)
    {
        QStringList files;
        for (int n = 1; n <= count; ++n)
            files.append(File(QStringLiteral("f%1.dwg").arg(n)));
        for (int i = count - 1; i >= 0; --i)
            recent.Add(CTqString(files.at(i)));
        return files;
    }

    static void Pin(const QStringList& files, std::initializer_list<int> indices)
    {
        QMap<QString, bool> pinned = CTqPinnedFiles::GetPinnedList();
        for (int index : indices)
            pinned[files.at(index)] = true;
        CTqPinnedFiles::SetPinnedList(pinned);
    }
};

TEST_F(RecentFilesTest, AddingAListedFileMovesItToTheFrontAndKeepsItsPin)
{
    RecentFiles recent;
    const QStringList files = Listed(recent, 3);
    Pin(files, {1});

    recent.Add(CTqString(files.at(1)));

    EXPECT_EQ(NamesOf(recent), (QStringList{files.at(1), files.at(0), files.at(2)}));
    EXPECT_TRUE(CTqPinnedFiles::GetPinnedList().value(files.at(1)));
    EXPECT_FALSE(CTqPinnedFiles::GetPinnedList().value(files.at(0), true));
}

TEST_F(RecentFilesTest, AFullListMakesRoomByDroppingTheLastUnpinnedFile)
{
    struct Row
    {
        const char* why;
        int listed;
        std::vector<int> pinned;
        bool bAddListed;          // add f5 again instead of a new file
        std::vector<int> kept;    // indices of the old entries after the added one
        bool bAdded;
    };
    const Row rows[] = {
        {"ten unpinned: the tenth goes", 10, {}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
        {"only the first unpinned: the first goes", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false,
         {1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {"the last ones pinned: the last unpinned goes", 10, {8, 9}, false,
         {0, 1, 2, 3, 4, 5, 6, 8, 9}, true},
        {"all pinned: a new file finds no room", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {"all pinned: a listed file still comes to the front", 10,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true, {0, 1, 2, 3, 5, 6, 7, 8, 9}, true},
        {"nine entries: nothing goes", 9, {}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqPinnedFiles::clearPinnedList();
        RecentFiles recent;
        const QStringList files = Listed(recent, row.listed);
        QMap<QString, bool> pinned = CTqPinnedFiles::GetPinnedList();
        for (int index : row.pinned)
            pinned[files.at(index)] = true;
        CTqPinnedFiles::SetPinnedList(pinned);
        const QString added = row.bAddListed ? files.at(4) : File(QStringLiteral("new.dwg"));

        recent.Add(CTqString(added));

        QStringList expected;
        if (row.bAdded)
            expected.append(added);
        for (int index : row.kept)
            expected.append(files.at(index));
        EXPECT_EQ(NamesOf(recent), expected);
        // A dropped file loses its pin entry; a refused one never gets one.
        const QMap<QString, bool> after = CTqPinnedFiles::GetPinnedList();
        for (const QString& file : files)
            EXPECT_EQ(after.contains(file), expected.contains(file)) << file.toStdString();
        EXPECT_EQ(after.contains(added), row.bAdded);
    }
}

TEST_F(RecentFilesTest, AddIgnoresMissingFilesAndRemoveForgetsThePinOfAnUnlistedPath)
{
    RecentFiles recent;
    const QStringList files = Listed(recent, 2);
    recent.Add(CTqString(PathOf(QStringLiteral("missing.dwg"))));
    EXPECT_EQ(NamesOf(recent), files);

    const QString unlisted = PathOf(QStringLiteral("elsewhere.dwg"));
    CTqPinnedFiles::SetPinnedList({{unlisted, true}, {files.at(0), true}});
    recent.Remove(CTqString(unlisted));
    EXPECT_EQ(NamesOf(recent), files);
    EXPECT_EQ(CTqPinnedFiles::GetPinnedList(), (QMap<QString, bool>{{files.at(0), true}}));

    recent.Clear();
    EXPECT_TRUE(NamesOf(recent).isEmpty());
    EXPECT_TRUE(CTqPinnedFiles::GetPinnedList().isEmpty());
}

TEST_F(RecentFilesTest, SaveWritesEveryEntryWithAFlagAndLoadReadsThemBack)
{
    const QString name = QStringLiteral("profile_fixed.xml");
    {
        // Five stale entries from an earlier save: the groups go before the
        // new entries are written.
        auto pSettings = Settings(name);
        for (int n = 1; n <= 5; ++n) {
            pSettings->Write<QString>(CTqRecentFilesImpl::RecentFilesGroupName(),
                                      CTqRecentFilesImpl::RecentFileName(n),
                                      QStringLiteral("/stale/%1.dwg").arg(n));
            pSettings->Write<bool>(CTqRecentFilesImpl::PinnedGroupName(),
                                   CTqRecentFilesImpl::RecentFileName(n), true);
        }
        RecentFiles recent;
        const QStringList files = Listed(recent, 3);
        Pin(files, {1});
        recent.Save(pSettings.get());
        ASSERT_TRUE(pSettings->SyncWrite()) << pSettings->LastError().toStdString();
    }
    const QByteArray bytes = BytesOf(PathOf(name));
    EXPECT_TRUE(bytes.contains("recent files")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("pinned")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("file 3")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("file 4")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("stale")) << bytes.toStdString();

    CTqPinnedFiles::clearPinnedList();
    auto pSettings = Settings(name);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(pSettings->HasKey(CTqRecentFilesImpl::PinnedGroupName(),
                                      CTqRecentFilesImpl::RecentFileName(n)));
    }
    RecentFiles reloaded;
    reloaded.Load(pSettings.get());
    const QStringList files{PathOf("f1.dwg"), PathOf("f2.dwg"), PathOf("f3.dwg")};
    EXPECT_EQ(NamesOf(reloaded), files);
    EXPECT_EQ(CTqPinnedFiles::GetPinnedList(),
              (QMap<QString, bool>{{files.at(0), false}, {files.at(1), true},
                                   {files.at(2), false}}));
}

TEST_F(RecentFilesTest, LoadKeepsEveryEntryAndAddThenTrimsOnlyUnpinnedOnes)
{
    // Twelve stored entries, one of them missing on disk and one listed
    // twice, the last two pinned: loading keeps all of them as they are.
    auto pSettings = Settings(QStringLiteral("profile_fixed.xml"));
    QStringList stored;
    for (int n = 1; n <= 10; ++n)
        stored.append(File(QStringLiteral("s%1.dwg").arg(n)));
    stored.append(PathOf(QStringLiteral("gone.dwg")));
    stored.append(stored.at(0));
    for (int i = 0; i < stored.size(); ++i) {
        pSettings->Write<QString>(CTqRecentFilesImpl::RecentFilesGroupName(),
                                  CTqRecentFilesImpl::RecentFileName(i + 1), stored.at(i));
        pSettings->Write<bool>(CTqRecentFilesImpl::PinnedGroupName(),
                               CTqRecentFilesImpl::RecentFileName(i + 1), i >= 9);
    }
    CTqPinnedFiles::SetPinnedList({{QStringLiteral("/left/over.dwg"), true}});

    RecentFiles recent;
    recent.Load(pSettings.get());
    EXPECT_EQ(NamesOf(recent), stored);
    EXPECT_FALSE(CTqPinnedFiles::GetPinnedList().contains(QStringLiteral("/left/over.dwg")));
    EXPECT_TRUE(CTqPinnedFiles::GetPinnedList().value(stored.at(10)));

    // The duplicate's later flag won (s1 pinned); unpinned entries go from
    // the end (s9, s8, s7) until the new file fits into ten.
    recent.Add(CTqString(File(QStringLiteral("new.dwg"))));
    const QStringList expected{PathOf("new.dwg"), stored.at(0), stored.at(1), stored.at(2),
                               stored.at(3), stored.at(4), stored.at(5), stored.at(9),
                               stored.at(10), stored.at(11)};
    EXPECT_EQ(NamesOf(recent), expected);

    // Pinned entries alone are never trimmed, even beyond ten.
    RecentFiles allPinned;
    allPinned.Load(pSettings.get());
    QMap<QString, bool> pinned;
    for (const QString& file : stored)
        pinned[file] = true;
    CTqPinnedFiles::SetPinnedList(pinned);
    allPinned.Add(CTqString(File(QStringLiteral("other.dwg"))));
    EXPECT_EQ(NamesOf(allPinned), stored);
}

TEST_F(RecentFilesTest, ASavedDrawingIsAddedUnlessItIsATemporarySave)
{
    struct Row
    {
        const char* why;
        const char* name;
        bool bHasDocument;
        bool bAdded;
    };
    const Row rows[] = {
        {"the temporary extension", "auto.kv$", true, false},
        {"the extension in other case", "upper.KV$", true, true},
        {"an ordinary drawing", "plan.dwg", true, true},
        {"a dot only in the folder name", "sub.kv$/plain", true, true},
        {"no document owns the database", "orphan.dwg", false, false},
    };
    QDir(m_folder.path()).mkpath(QStringLiteral("sub.kv$"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        RecentFiles recent;
        recent.SetDocumentFinder([&row](OdDbDatabase* pDb) {
            return row.bHasDocument && pDb == FakeDatabase();
        });
        recent.SetTempExtensionSource([] { return QStringLiteral("kv$"); });
        const QString file = File(QString::fromUtf8(row.name));

        recent.saveComplete(FakeDatabase(), OdString(file));

        EXPECT_EQ(NamesOf(recent), row.bAdded ? QStringList{file} : QStringList{});
    }
}

TEST_F(RecentFilesTest, WithoutASourceThePreferenceDefaultMarksTemporarySaves)
{
    RecentFiles recent;
    recent.SetDocumentFinder([](OdDbDatabase*) { return true; });
    recent.saveComplete(FakeDatabase(), OdString(File(QStringLiteral("auto.kv$"))));
    EXPECT_TRUE(NamesOf(recent).isEmpty());

    // And without a document manager no database belongs to a document.
    RecentFiles unbound;
    unbound.saveComplete(FakeDatabase(), OdString(File(QStringLiteral("plan.dwg"))));
    EXPECT_TRUE(NamesOf(unbound).isEmpty());
}
