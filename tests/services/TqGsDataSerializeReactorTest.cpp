#include "support/TestFolder.h"
#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeFileLocationsProfiles.h"

#include <services/TqGsDataSerializeReactor.h>

#include <commandsbase/TqMemoryCheck.h>

#include <renderbase/TqGsModelImpl.h>

#include <kernel/TqCommandToken.h>

#include <kit/OdStaticRxObject.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Long enough for the switches of a test to run before the first timer
// fires, short enough not to slow the run.
constexpr int kShortIntervalMs = 100;

CTqGsModelImpl* modelOf(CTqDocument* pDocument)
{
    return CTqGsModelImpl::ModelOf(pDocument->baseDatabase());
}

CTqGsModelImpl::Strokes someStrokes(double offset)
{
    CTqEntityOutline::Polyline line;
    line.points = {OdGePoint2d(offset, 0.0), OdGePoint2d(offset + 1.5, 2.25)};
    CTqEntityOutline::Polyline box;
    box.points = {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(1, 1)};
    box.bClosed = true;
    box.bFilled = true;
    box.bOwnDashes = true;
    return {line, box};
}

OdDbObjectId entityOf(CTqDocument* pDocument, OdUInt64 handle)
{
    return OdDbObjectId(OdDbHandle(handle), pDocument->baseDatabase());
}

// Fills the document's graphics cache with two entities' strokes.
void fillCache(CTqDocument* pDocument)
{
    modelOf(pDocument)->CacheStrokes(entityOf(pDocument, 0x20), someStrokes(0.0));
    modelOf(pDocument)->CacheStrokes(entityOf(pDocument, 0x21), someStrokes(7.0));
}

bool sameStrokes(const CTqGsModelImpl::Strokes& a, const CTqGsModelImpl::Strokes& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].bClosed != b[i].bClosed || a[i].bFilled != b[i].bFilled
            || a[i].bTextBox != b[i].bTextBox || a[i].bOwnDashes != b[i].bOwnDashes
            || a[i].points.size() != b[i].points.size())
            return false;
        for (size_t p = 0; p < a[i].points.size(); ++p) {
            if (a[i].points[p].x != b[i].points[p].x || a[i].points[p].y != b[i].points[p].y)
                return false;
        }
    }
    return true;
}

} // namespace

// Drawings of a real document manager with the swap reactor registered and
// switched on, writing into the profile's temporary folder of the test.
class GsDataSwap : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        m_profiles.Files().SetTempPath(CTqString(m_folder.path()));
        m_hub.m_pProfileManager = &m_profiles;
        TqDocumentManagerFixture::SetUp();
        m_pManager->AddReactor(&m_reactor);
        m_reactor.init();
    }
    void TearDown() override
    {
        SetRunningOutOfMemoryAnswer(false);
        CTqGsModelDataCleanerOnTimer::SetIntervalMs(-1);
        m_pManager->RemoveReactor(&m_reactor);
        TqDocumentManagerFixture::TearDown();
        m_hub.m_pProfileManager = nullptr;
    }

    CTqGsDataSerializerImpl& Serializer() { return m_reactor.Serializer(); }
    CTqGsModelDataCleanerOnTimer* Cleaner()
    {
        return Serializer().getGsModelDataCleanerOnTimer();
    }
    // Every timer the cleaner started has fired.
    bool RunCleanerTimers()
    {
        return QTest::qWaitFor([this] { return Cleaner()->List().empty(); }, 5000);
    }
    QStringList SwapFiles() const
    {
        return QDir(m_folder.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files);
    }

    TestFolder m_folder;
    CTqFakeFileLocationsProfiles m_profiles;
    OdStaticRxObject<CTqGsDataSerializeReactor> m_reactor;
};

TEST_F(GsDataSwap, SwitchingAwayPutsTheCacheOnDiskAndBackReadsIt)
{
    CTqDocumentImpl* pA = Open();
    CTqDocumentImpl* pB = Open(false);
    fillCache(pA);

    m_pManager->SetActiveDocument(pB);
    ASSERT_TRUE(Serializer().IsSerialized(pA));
    EXPECT_FALSE(Serializer().IsSerialized(pB));
    const QFileInfo file(Serializer().FileNameOf(pA));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(QDir::cleanPath(file.absolutePath()), QDir::cleanPath(m_folder.path()));
    EXPECT_TRUE(file.fileName().startsWith(QCoreApplication::applicationName().left(4)
                                           + QStringLiteral("filedump")))
        << qPrintable(file.fileName());
    EXPECT_TRUE(file.fileName().endsWith(QStringLiteral(".tmp")));
    EXPECT_EQ(file.fileName().size(), Serializer().Prefix().size() + 6 + 4);
    EXPECT_EQ(modelOf(pA)->GetCachedEntityCount(), 0u) << "the cache on disk leaves memory";

    m_pManager->SetActiveDocument(pA);
    EXPECT_FALSE(Serializer().IsSerialized(pA));
    EXPECT_FALSE(QFile::exists(file.absoluteFilePath()));
    ASSERT_EQ(modelOf(pA)->GetCachedEntityCount(), 2u);
    const CTqGsModelImpl::Strokes* pStrokes = modelOf(pA)->GetCachedStrokes(entityOf(pA, 0x21));
    ASSERT_NE(pStrokes, nullptr);
    EXPECT_TRUE(sameStrokes(*pStrokes, someStrokes(7.0)));
    EXPECT_EQ(modelOf(pA)->GetClearCount(), 0) << "read back whole: nothing to rebuild";
    // B went to disk in its turn, into a file of its own.
    EXPECT_TRUE(Serializer().IsSerialized(pB));
    const QString fileOfB = Serializer().FileNameOf(pB);
    EXPECT_NE(fileOfB, file.absoluteFilePath());
    EXPECT_EQ(SwapFiles(), QStringList{QFileInfo(fileOfB).fileName()});
}

TEST_F(GsDataSwap, NothingIsWrittenWhileTheDrawingIsClosedOrTheProgramExits)
{
    for (const wchar_t* command : {L"CLOSE", L"_close", L"Exit"}) {
        SCOPED_TRACE(QString::fromWCharArray(command).toStdString());
        CTqDocumentImpl* pA = Open();
        fillCache(pA);
        pA->GetTqCommandContext()->PushToken(CTqCommandToken(CTqString(command), nullptr));
        m_pManager->CloseDocument(pA);
        EXPECT_TRUE(SwapFiles().isEmpty());
    }
    // Any other command does not keep the cache from disk.
    CTqDocumentImpl* pA = Open();
    Open(false);
    fillCache(pA);
    pA->GetTqCommandContext()->PushToken(CTqCommandToken(CTqString(L"CLOSEALL"), nullptr));
    m_pManager->SetActiveDocument(m_pManager->GetDocumentByIndex(1));
    EXPECT_TRUE(Serializer().IsSerialized(pA));
}

TEST_F(GsDataSwap, ClosingADrawingWhoseCacheIsOnDiskDeletesTheFile)
{
    CTqDocumentImpl* pA = Open();
    CTqDocumentImpl* pB = Open(false);
    fillCache(pA);
    m_pManager->SetActiveDocument(pB);
    const QString fileName = Serializer().FileNameOf(pA);
    ASSERT_TRUE(QFile::exists(fileName));

    m_pManager->CloseDocument(pA);
    EXPECT_FALSE(QFile::exists(fileName));
    EXPECT_FALSE(Serializer().IsSerialized(pA));
    EXPECT_TRUE(SwapFiles().isEmpty());
}

TEST_F(GsDataSwap, DamagedFileIsNotLoadedAndTheGraphicsAreBuiltAgain)
{
    CTqDocumentImpl* pA = Open();
    CTqDocumentImpl* pB = Open(false);
    fillCache(pA);
    m_pManager->SetActiveDocument(pB);
    {
        // Cut the file after the three addresses and a part of the cache.
        QFile file(Serializer().FileNameOf(pA));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(3 * 8 + 20));
    }

    m_pManager->SetActiveDocument(pA);
    EXPECT_FALSE(Serializer().IsSerialized(pA));
    EXPECT_EQ(modelOf(pA)->GetCachedEntityCount(), 0u);
    EXPECT_EQ(modelOf(pA)->GetClearCount(), 1) << "the graphics are recalculated";
}

TEST_F(GsDataSwap, FileOfAnotherDocumentIsNotLoaded)
{
    // The addresses written first tie the file to its document: a cache
    // moved under another drawing's entry must not be read into it.
    CTqDocumentImpl* pA = Open();
    CTqDocumentImpl* pB = Open(false);
    fillCache(pA);
    m_pManager->SetActiveDocument(pB);
    fillCache(pB);
    m_pManager->SetActiveDocument(pA);   // B on disk now
    const QString fileOfB = Serializer().FileNameOf(pB);
    QFile file(fileOfB);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QDataStream stream(&file);
    stream << static_cast<qint64>(reinterpret_cast<quintptr>(pA));
    file.close();

    m_pManager->SetActiveDocument(pB);
    EXPECT_EQ(modelOf(pB)->GetCachedEntityCount(), 0u);
    EXPECT_FALSE(QFile::exists(fileOfB));
}

TEST_F(GsDataSwap, StartRemovesOnlyTheLeftoversOfEarlierRuns)
{
    // The program's name, as the program sets it.
    const QString savedName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Plandrel"));
    const QString prefix = QStringLiteral("Planfiledump");
    struct Leftover { const char* why; QString name; bool bRemoved; };
    const Leftover leftovers[] = {
        {"six characters and .tmp", prefix + "a1B2c3.tmp", true},
        {"five characters", prefix + "a1B2c.tmp", false},
        {"seven characters", prefix + "a1B2c3d.tmp", false},
        {"another extension", prefix + "a1B2c3.txt", false},
        {"the prefix in other case", prefix.toUpper() + "a1B2c3.tmp", false},
        {"another program's file", "Othrfiledumpa1B2c3.tmp", false},
    };
    for (const Leftover& leftover : leftovers)
        m_folder.WriteFile(leftover.name, "x");
    // A link is skipped, and the file it points to is left alone.
    TestFolder elsewhere;
    const QString target = elsewhere.WriteFile("kept.tmp", "x");
    ASSERT_TRUE(QFile::link(target, m_folder.filePath(prefix + "link00.tmp")));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(prefix + "fold00.tmp"));

    CTqGsDataSerializerImpl serializer;
    serializer.init();
    QCoreApplication::setApplicationName(savedName);
    EXPECT_EQ(serializer.Prefix(), prefix);

    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.why);
        EXPECT_EQ(QFile::exists(m_folder.filePath(leftover.name)), !leftover.bRemoved);
    }
    EXPECT_TRUE(QFileInfo(m_folder.filePath(prefix + "link00.tmp")).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(m_folder.filePath(prefix + "fold00.tmp")).isDir());
}

TEST_F(GsDataSwap, WithMemoryShortTheInactiveDrawingsLoseTheirCaches)
{
    CTqGsModelDataCleanerOnTimer::SetIntervalMs(kShortIntervalMs);
    CTqDocumentImpl* pA = Open();
    CTqDocumentImpl* pB = Open();
    CTqDocumentImpl* pC = Open();   // active
    for (CTqDocument* pDocument : {pA, pB, pC})
        fillCache(pDocument);

    SetRunningOutOfMemoryAnswer(true);
    m_pManager->SetActiveDocument(pA);   // C deactivated: every drawing listed
    SetRunningOutOfMemoryAnswer(false);
    // A's own entry went as it was activated.
    EXPECT_EQ(Cleaner()->List(), (std::vector<CTqDocument*>{nullptr, pB, pC}));
    ASSERT_TRUE(RunCleanerTimers());
    EXPECT_EQ(modelOf(pA)->GetClearCount(), 0) << "the active drawing keeps its cache";
    EXPECT_EQ(modelOf(pA)->GetCachedEntityCount(), 2u);
    EXPECT_EQ(modelOf(pB)->GetClearCount(), 1);
    EXPECT_EQ(modelOf(pB)->GetCachedEntityCount(), 0u);
    EXPECT_EQ(modelOf(pC)->GetClearCount(), 1);

    // B is activated (and left again) before the timers fire: its entry was
    // dropped, so the cleaner leaves it alone.
    SetRunningOutOfMemoryAnswer(true);
    m_pManager->SetActiveDocument(pB);
    SetRunningOutOfMemoryAnswer(false);
    m_pManager->SetActiveDocument(pA);
    ASSERT_TRUE(RunCleanerTimers());
    EXPECT_EQ(modelOf(pB)->GetClearCount(), 1) << "activated in time";
    EXPECT_EQ(modelOf(pC)->GetClearCount(), 2);
    EXPECT_EQ(modelOf(pA)->GetClearCount(), 0);
}

TEST_F(GsDataSwap, WithMemoryShortTheClearingIsReportedWhenAsked)
{
    m_pHost->setDEBUGMODE2(CTqGsDataSerializeReactor::kDebugReportClearing);
    CTqDocumentImpl* pA = Open();
    Open();
    SetRunningOutOfMemoryAnswer(true);
    m_pManager->SetActiveDocument(pA);
    EXPECT_TRUE(m_hub.Texts().join("|").contains("Clearing GS for 2 documents..."))
        << qPrintable(m_hub.Texts().join("|"));

    // The bit that keeps the caches lists nothing.
    m_pHost->setDEBUGMODE2(CTqGsDataSerializeReactor::kDebugKeepCachesWhenShort);
    const size_t listed = Cleaner()->List().size();
    m_pManager->SetActiveDocument(m_pManager->GetDocumentByIndex(1));
    EXPECT_EQ(Cleaner()->List().size(), listed);
    m_pHost->setDEBUGMODE2(0);
}

TEST_F(GsDataSwap, DocumentListedTwiceAndThenClosedIsNeverReached)
{
    // Each deactivation under memory pressure lists every drawing again;
    // the closed one's every entry must go, or a timer reads it freed.
    CTqGsModelDataCleanerOnTimer::SetIntervalMs(kShortIntervalMs);
    CTqDocumentImpl* pA = Open();
    CTqDocumentImpl* pB = Open();
    CTqDocumentImpl* pC = Open();
    SetRunningOutOfMemoryAnswer(true);
    m_pManager->SetActiveDocument(pA);   // lists A, B, C; A activated
    m_pManager->SetActiveDocument(pC);   // lists them again; C activated
    SetRunningOutOfMemoryAnswer(false);
    ASSERT_EQ(std::count(Cleaner()->List().begin(), Cleaner()->List().end(), pB), 2);

    m_pManager->CloseDocument(pB);   // the last reference: B is freed
    EXPECT_EQ(std::count(Cleaner()->List().begin(), Cleaner()->List().end(), pB), 0);
    EXPECT_TRUE(RunCleanerTimers());
}

TEST_F(GsDataSwap, SwapStaysOffUntilInitAndWithoutAProfileFolder)
{
    CTqDocumentImpl* pA = Open();
    fillCache(pA);
    CTqGsDataSerializerImpl notStarted;
    notStarted.Serialize(pA);
    EXPECT_FALSE(notStarted.IsSerialized(pA));

    // No folder of the profile's: nothing is swept and nothing written.
    m_hub.m_pProfileManager = nullptr;
    CTqGsDataSerializerImpl noFolder;
    noFolder.init();
    EXPECT_FALSE(noFolder.IsEnabled());
    noFolder.Serialize(pA);
    EXPECT_FALSE(noFolder.IsSerialized(pA));
    EXPECT_EQ(modelOf(pA)->GetCachedEntityCount(), 2u);
}

// The model's own stream: what it writes it reads back, and data that is
// cut short or of another kind leaves the cache as it was.
TEST(GsModelCache, ReadsBackWhatItWroteAndRefusesDamagedData)
{
    OdDbDatabase* pDb = reinterpret_cast<OdDbDatabase*>(0x1000);   // never dereferenced
    const std::unique_ptr<CTqGsModelImpl> pWriter = CTqGsModelImpl::CreateModel(pDb);
    pWriter->CacheStrokes(OdDbObjectId(OdDbHandle(5), pDb), someStrokes(1.0));
    pWriter->CacheStrokes(OdDbObjectId(OdDbHandle(6), pDb), {});
    // An entity of another drawing would come back as this drawing's.
    pWriter->CacheStrokes(OdDbObjectId(OdDbHandle(7), nullptr), someStrokes(2.0));
    EXPECT_EQ(pWriter->GetCachedEntityCount(), 2u);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(pWriter->Serialize(out));
    }

    const std::unique_ptr<CTqGsModelImpl> pReader = CTqGsModelImpl::CreateModel(pDb);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        ASSERT_TRUE(pReader->Deserialize(in));
        EXPECT_TRUE(in.atEnd());
    }
    ASSERT_EQ(pReader->GetCachedEntityCount(), 2u);
    EXPECT_TRUE(sameStrokes(*pReader->GetCachedStrokes(OdDbObjectId(OdDbHandle(5), pDb)),
                            someStrokes(1.0)));

    struct Damage { const char* why; QByteArray bytes; };
    QByteArray hugeCount = bytes.left(8);
    hugeCount.append("\xff\xff\xff\xff", 4);
    const Damage damages[] = {
        {"cut short", bytes.left(bytes.size() - 3)},
        {"empty", QByteArray()},
        {"another kind of data", QByteArray(bytes).replace(0, 1, "Z")},
        {"a count the data cannot hold", hugeCount},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.why);
        QByteArray data = damage.bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        EXPECT_FALSE(pReader->Deserialize(in));
        EXPECT_EQ(pReader->GetCachedEntityCount(), 2u) << "the cache is kept";
    }
}
