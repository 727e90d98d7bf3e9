#include "MemoryStreamBuf.h"
#include "support/TqDatabaseFixture.h"
#include "support/TestFolder.h"

#include <documents/TqUndoControllerImpl.h>
#include <documents/XeUndoControllerImpl.h>

#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdStaticRxObject.h>
#include <kit/TqDbExtension.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <functional>
#include <utility>
#include <vector>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Points the home folder at a test folder while it lives.
class HomeFolderOverride
{
public:
    explicit HomeFolderOverride(const QString& home) : m_saved(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(home));
    }
    ~HomeFolderOverride() { qputenv("HOME", m_saved); }

private:
    QByteArray m_saved;
};

class PermanentUndoHook : public CTqDbExtension
{
};

class XeUndoControllerImplTest : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        m_pController = NewController();
    }

    void TearDown() override
    {
        CXeUndoControllerImpl::SetFileOperations({});
        m_pController.release();
        TqDatabaseFixture::TearDown();
    }

    static OdSmartPtr<CXeUndoControllerImpl> NewController()
    {
        return OdRxObjectImpl<CXeUndoControllerImpl>::createObject();
    }

    static void Push(CXeUndoControllerImpl* pController, const QByteArray& data, OdUInt32 options)
    {
        OdStaticRxObject<MemoryStreamBuf> stream(data);
        pController->pushData(&stream, static_cast<OdUInt32>(data.size()), options);
    }

    // Every step left, newest first; the end-of-file error must end them.
    static std::vector<std::pair<OdUInt32, QByteArray>> PopAll(CXeUndoControllerImpl* pController)
    {
        std::vector<std::pair<OdUInt32, QByteArray>> steps;
        for (;;) {
            OdStaticRxObject<MemoryStreamBuf> stream;
            try {
                const OdUInt32 options = pController->popData(&stream);
                steps.emplace_back(options, stream.bytes());
            } catch (const OdError& error) {
                EXPECT_EQ(error.code(), eEndOfFile);
                return steps;
            }
            if (steps.size() > 100) {
                ADD_FAILURE() << "the controller does not run dry";
                return steps;
            }
        }
    }

    void PushThreeSteps(CXeUndoControllerImpl* pController)
    {
        Push(pController, StepData(5, 'a'), 7);
        Push(pController, StepData(3, 'b'), 8);
        Push(pController, QByteArray(), 9);
    }

    TestFolder m_folder;
    OdSmartPtr<CXeUndoControllerImpl> m_pController;
};

TEST_F(XeUndoControllerImplTest, KeepsEveryStepLastInFirstOut)
{
    EXPECT_FALSE(m_pController->hasData());
    EXPECT_TRUE(PopAll(m_pController.get()).empty());
    EXPECT_TRUE(m_pController->newRecordStackIterator().isNull());

    // No limits: a large step is kept whole.
    Push(m_pController.get(), StepData(200000, 'a'), 1);
    PushThreeSteps(m_pController.get());
    EXPECT_TRUE(m_pController->hasData());
    ASSERT_EQ(m_pController->GetRecordCount(), 4u);
    const OdBinaryData& newest = m_pController->GetRecordData(0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(newest.begin()), int(newest.size())),
              Le32(9));
    EXPECT_EQ(m_pController->GetRecordData(4).size(), 0u);

    const auto steps = PopAll(m_pController.get());
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], std::make_pair(OdUInt32(9), QByteArray()));
    EXPECT_EQ(steps[1], std::make_pair(OdUInt32(8), StepData(3, 'b')));
    EXPECT_EQ(steps[2], std::make_pair(OdUInt32(7), StepData(5, 'a')));
    EXPECT_EQ(steps[3], std::make_pair(OdUInt32(1), StepData(200000, 'a')));

    PushThreeSteps(m_pController.get());
    m_pController->clearData();
    EXPECT_FALSE(m_pController->hasData());
}

TEST_F(XeUndoControllerImplTest, StoreReplacesTheFolderWithOneFilePerStep)
{
    const QString folder = m_folder.filePath("undo");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteFile(folder + "/stale.txt", "old"));
    ASSERT_TRUE(WriteFile(folder + "/9.und", "old"));
    PushThreeSteps(m_pController.get());

    m_pController->StoreData(CTqString(folder), nullptr);

    EXPECT_EQ(Entries(folder), (QStringList{"1.und", "2.und", "3.und"}));
    EXPECT_EQ(ReadFile(folder + "/1.und"), Le32(7) + StepData(5, 'a'));
    EXPECT_EQ(ReadFile(folder + "/1.und").size(), 9);
    EXPECT_EQ(ReadFile(folder + "/1.und").left(4), QByteArray("\x07\x00\x00\x00", 4));
    EXPECT_EQ(ReadFile(folder + "/2.und"), Le32(8) + StepData(3, 'b'));
    EXPECT_EQ(ReadFile(folder + "/3.und"), Le32(9));
    // Storing does not use the steps up.
    EXPECT_EQ(m_pController->GetRecordCount(), 3u);
    // The folder the new history was written in took the old one's place,
    // and the old one is gone.
    EXPECT_EQ(Entries(m_folder.path()), QStringList{"undo"});
    EXPECT_TRUE(TakeOutput().isEmpty());
}

// A store that fails anywhere, from the first file to the switch of the
// folders, keeps the previous history readable where it was and says so.
TEST_F(XeUndoControllerImplTest, AFailedStoreKeepsThePreviousHistory)
{
    const QString folder = m_folder.filePath("undo");
    const auto isNewFolder = [](const QString& path) { return path.contains(".new-"); };
    const struct
    {
        const char* why;
        std::function<bool(const QString& path)> failWrite;
        std::function<bool(const QString& from, const QString& to)> failRename;
    } cases[] = {
        {"the first step's file cannot be made",
         [](const QString& path) { return path.endsWith("/1.und"); }, nullptr},
        {"the disk fills up at the second step",
         [](const QString& path) { return path.endsWith("/2.und"); }, nullptr},
        {"the previous history cannot move aside", nullptr,
         [folder](const QString& from, const QString&) { return from == folder; }},
        {"the new history cannot move in", nullptr,
         [isNewFolder](const QString& from, const QString&) { return isNewFolder(from); }},
    };
    PushThreeSteps(m_pController.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteFile(folder + "/1.und", Le32(1) + "old one"));
        ASSERT_TRUE(WriteFile(folder + "/2.und", Le32(2) + "old two"));
        CXeUndoControllerImpl::FileOperations operations;
        if (c.failWrite) {
            operations.write = [&c](const QString& path, const QByteArray& bytes,
                                    QString& error) {
                if (!c.failWrite(path)) {
                    QFile file(path);
                    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
                }
                QFile file(path);   // half a record, as a full disk leaves it
                file.open(QIODevice::WriteOnly);
                file.write(bytes.left(2));
                error = "No space left on device";
                return false;
            };
        }
        if (c.failRename) {
            operations.rename = [&c](const QString& from, const QString& to) {
                return !c.failRename(from, to) && QDir().rename(from, to);
            };
        }
        CXeUndoControllerImpl::SetFileOperations(operations);

        m_pController->StoreData(CTqString(folder), nullptr);

        EXPECT_EQ(Entries(folder), (QStringList{"1.und", "2.und"}));
        EXPECT_EQ(ReadFile(folder + "/1.und"), Le32(1) + "old one");
        EXPECT_EQ(ReadFile(folder + "/2.und"), Le32(2) + "old two");
        EXPECT_EQ(Entries(m_folder.path()), QStringList{"undo"}) << "nothing half-written left";
        const QStringList output = TakeOutput();
        ASSERT_EQ(output.size(), 1);
        EXPECT_TRUE(output[0].contains("not stored")) << output[0].toStdString();
        EXPECT_TRUE(output[0].contains(QDir::toNativeSeparators(folder)))
            << output[0].toStdString();
    }

    // Neither the new history nor the old one can take the folder's place:
    // the old one stays in the folder it was moved to, and the line names it.
    CXeUndoControllerImpl::FileOperations operations;
    operations.rename = [folder](const QString& from, const QString& to) {
        return to != folder && QDir().rename(from, to);
    };
    CXeUndoControllerImpl::SetFileOperations(operations);
    QString error;
    EXPECT_FALSE(m_pController->Store(folder, &error));
    const QStringList left = Entries(m_folder.path());
    ASSERT_EQ(left.size(), 1);
    const QString aside = m_folder.filePath(left[0]);
    EXPECT_EQ(ReadFile(aside + "/1.und"), Le32(1) + "old one");
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(aside))) << error.toStdString();

    // A first store that fails leaves no folder behind.
    CXeUndoControllerImpl::SetFileOperations({});
    ASSERT_TRUE(QDir(aside).removeRecursively());
    operations = {};
    operations.write = [](const QString&, const QByteArray&, QString& error) {
        error = "No space left on device";
        return false;
    };
    CXeUndoControllerImpl::SetFileOperations(operations);
    EXPECT_FALSE(m_pController->Store(folder, &error));
    EXPECT_TRUE(Entries(m_folder.path()).isEmpty());
}

TEST_F(XeUndoControllerImplTest, StoreMakesMissingParentsAndStopsWhenItCannot)
{
    PushThreeSteps(m_pController.get());
    const QString nested = m_folder.filePath("a/b/undo");
    m_pController->StoreData(CTqString(nested), nullptr);
    EXPECT_EQ(Entries(nested).size(), 3);

    // A file where a parent folder should be.
    ASSERT_TRUE(WriteFile(m_folder.filePath("plain"), "x"));
    m_pController->StoreData(CTqString(m_folder.filePath("plain/undo")), nullptr);
    EXPECT_EQ(ReadFile(m_folder.filePath("plain")), QByteArray("x"));
}

TEST_F(XeUndoControllerImplTest, LoadRestoresTheStoredSteps)
{
    const QString folder = m_folder.filePath("undo");
    PushThreeSteps(m_pController.get());
    m_pController->StoreData(CTqString(folder), nullptr);

    OdSmartPtr<CXeUndoControllerImpl> pFresh = NewController();
    pFresh->LoadData(CTqString(folder), nullptr);

    EXPECT_EQ(PopAll(pFresh.get()), PopAll(m_pController.get()));
}

TEST_F(XeUndoControllerImplTest, LoadStopsAtAGapAndAppendsAfterHeldSteps)
{
    const QString folder = m_folder.filePath("undo");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteFile(folder + "/1.und", Le32(1) + "one"));
    ASSERT_TRUE(WriteFile(folder + "/2.und", Le32(2) + "two"));
    ASSERT_TRUE(WriteFile(folder + "/4.und", Le32(4) + "four"));
    Push(m_pController.get(), "held", 100);

    m_pController->LoadData(CTqString(folder), nullptr);

    const auto steps = PopAll(m_pController.get());
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], std::make_pair(OdUInt32(2), QByteArray("two")));
    EXPECT_EQ(steps[1], std::make_pair(OdUInt32(1), QByteArray("one")));
    EXPECT_EQ(steps[2], std::make_pair(OdUInt32(100), QByteArray("held")));

    m_pController->LoadData(CTqString(m_folder.filePath("missing")), nullptr);
    EXPECT_FALSE(m_pController->hasData());
}

TEST_F(XeUndoControllerImplTest, OnlyAnAbsoluteFolderBelowRootAndHomeMayBeReplaced)
{
    const QString home = m_folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QFile::link(home, m_folder.filePath("home-link")));
    HomeFolderOverride homeOverride(home);

    const struct
    {
        QString folder;
        bool bReplaceable;
    } cases[] = {
        {QString(), false},
        {QStringLiteral("  "), false},
        {QStringLiteral("undo"), false},
        {QStringLiteral("./undo/.."), false},
        {QStringLiteral("/"), false},
        {QStringLiteral("/tmp/.."), false},
        {home, false},
        {home + "/", false},
        {home + "/sub/..", false},
        {m_folder.filePath("home-link"), false},
        {home + "/undo", true},
        {m_folder.filePath("undo"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CXeUndoControllerImpl::IsReplaceableFolder(c.folder), c.bReplaceable)
            << c.folder.toStdString();
}

TEST_F(XeUndoControllerImplTest, StoreLeavesTheHomeFolderAlone)
{
    const QString home = m_folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(WriteFile(home + "/keep.txt", "mine"));
    HomeFolderOverride homeOverride(home);
    PushThreeSteps(m_pController.get());

    m_pController->StoreData(CTqString(home), nullptr);
    m_pController->StoreData(CTqString(QStringLiteral("relative-undo")), nullptr);

    EXPECT_EQ(Entries(home), QStringList{"keep.txt"});
    EXPECT_FALSE(QDir(QStringLiteral("relative-undo")).exists());
}

TEST_F(XeUndoControllerImplTest, PermanentUndoIsTheKitsSwitchSetByTheLastController)
{
    EXPECT_FALSE(m_pController->IsPermanentUndoEnabled());   // no hook installed

    PermanentUndoHook hook;
    CTqDbExtension* pPrevious = GetTqDbExtension();
    SetTqDbExtension(&hook);
    OdSmartPtr<CTqUndoControllerImpl> pOther = OdRxObjectImpl<CTqUndoControllerImpl>::createObject();

    m_pController->EnablePermanentUndo(true);
    EXPECT_TRUE(hook.IsPermanentUndoEnabled());
    EXPECT_TRUE(pOther->IsPermanentUndoEnabled());

    pOther->EnablePermanentUndo(false);
    EXPECT_FALSE(m_pController->IsPermanentUndoEnabled());

    SetTqDbExtension(pPrevious);
}

TEST_F(XeUndoControllerImplTest, RunTimeClassMakesControllersWithOneReference)
{
    CTqUndoController::rxInit();
    CXeUndoControllerImpl::rxInit();
    ASSERT_NE(CXeUndoControllerImpl::desc(), nullptr);
    EXPECT_EQ(CXeUndoControllerImpl::desc()->name(), OdString(L"CXeUndoControllerImpl"));
    EXPECT_EQ(CXeUndoControllerImpl::desc()->myParent(), CTqUndoController::desc());

    {
        OdSmartPtr<CXeUndoControllerImpl> pMade = CXeUndoControllerImpl::createObject();
        ASSERT_FALSE(pMade.isNull());
        EXPECT_EQ(pMade->numRefs(), 1u);
        EXPECT_TRUE(pMade->isKindOf(CTqUndoController::desc()));
    }
    CXeUndoControllerImpl::rxUninit();
    CTqUndoController::rxUninit();
}

} // namespace
