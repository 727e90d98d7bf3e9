#include "TqDocumentManagerFixture.h"

#include <documents/TqDatabaseImpl.h>

#include <kernel/TqFileData.h>
#include <kernel/TqFileLockManager.h>
#include <kernel/TqModule.h>
#include <kernel/TqUtilsBase.h>

#include <kit/OdEditorImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/TqDbExtension.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

CTqFileData target(const QString& path, int type = CTqFileData::kDxf)
{
    CTqFileData data{CTqString(path)};
    data.SetFileType(type);
    return data;
}

// Writes down the save events it hears, with the names they carry.
class CTqSaveLog : public CTqEditorReactor
{
public:
    void beginSave(OdDbDatabase*, const OdString& name) override
    {
        m_log << "beginSave " + name.toQString();
    }
    void beginSaveEx(OdDbDatabase*, const OdString& name, int type, int) override
    {
        m_log << QStringLiteral("beginSaveEx %1 %2").arg(name.toQString()).arg(type);
    }
    void saveComplete(OdDbDatabase*, const OdString& name) override
    {
        m_log << "saveComplete " + name.toQString();
    }
    void abortSave(OdDbDatabase*) override { m_log << "abortSave"; }
    QStringList m_log;
};

// Vetoes every save it hears of.
class CTqSaveVeto : public CTqEditorReactor
{
public:
    void beginSaveEx(OdDbDatabase*, const OdString&, int, int) override { veto(); }
};

} // namespace

class TqSaveFileTest : public TqDocumentManagerFixture
{
protected:
    CTqDatabaseImpl* Db()
    {
        if (m_pDb.isNull())
            m_pDb = NewDatabase();
        return static_cast<CTqDatabaseImpl*>(m_pDb.get());
    }

    QTemporaryDir m_folder;
    CTqDatabasePtr m_pDb;
};

TEST_F(TqSaveFileTest, ANewFileIsWrittenWithoutBackupAndTheDrawingBelongsToIt)
{
    const QString path = m_folder.filePath("plan.dxf");
    const CTqFileData data = target(path);
    EXPECT_TRUE(Db()->SaveFile(&data, false));
    EXPECT_TRUE(contents(path).contains("SECTION"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("plan.bak")));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    EXPECT_TRUE(Db()->IsTitled());
    EXPECT_EQ(Db()->GetFileData()->GetFileName(), CTqString(path));
}

// The old file becomes the backup (folder, base name, ".bak"); a leftover
// temporary file of an earlier crash goes first; without backup the old
// file is simply replaced.
TEST_F(TqSaveFileTest, ReplacingAFileKeepsTheOldOneAsBackupUnlessTold)
{
    const QString path = m_folder.filePath("drawing.v2.dxf");
    put(path, "old drawing");
    put(m_folder.filePath("drawing.v2.bak"), "older backup");
    put(path + ".tmp", "left from a crash");
    const CTqFileData data = target(path);

    EXPECT_TRUE(Db()->SaveFile(&data, false));
    EXPECT_EQ(contents(m_folder.filePath("drawing.v2.bak")), QByteArray("old drawing"));
    EXPECT_TRUE(contents(path).contains("SECTION"));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));

    const QString other = m_folder.filePath("other.dxf");
    put(other, "old other");
    const CTqFileData otherData = target(other);
    EXPECT_TRUE(Db()->SaveFile(&otherData, true));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("other.bak")));
    EXPECT_TRUE(contents(other).contains("SECTION"));
}

// A write that fails leaves the old file as it was and says why; so does a
// format whose writer writes nothing.
TEST_F(TqSaveFileTest, AFailedWriteLeavesTheOldFileAndIsReported)
{
    struct Row
    {
        const char* name;
        int type;
    };
    const Row rows[] = {{"plan.dwg", CTqFileData::kDrawing},
                        {"plan.shp", CTqFileData::kShp},
                        {"plan.xyz", 9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = m_folder.filePath(row.name);
        put(path, "precious");
        m_hub.m_output.clear();
        const CTqFileData data = target(path, row.type);
        EXPECT_FALSE(Db()->SaveFile(&data, false));
        EXPECT_EQ(contents(path), QByteArray("precious"));
        EXPECT_FALSE(QFile::exists(path + ".tmp"));
        ASSERT_FALSE(m_hub.m_output.empty());
        EXPECT_TRUE(m_hub.m_output.back().text.startsWith("The drawing could not be saved to"));
    }
}

// A folder the save cannot write into: the old file stays as it was and
// the user reads why. Where the temporary file cannot be made (its name is
// taken by a folder) the same holds for every user.
TEST_F(TqSaveFileTest, AFolderThatCannotBeWrittenKeepsTheOldFile)
{
    const QString path = m_folder.filePath("plan.dxf");
    put(path, "precious");
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("plan.dxf.tmp"));
    const CTqFileData data = target(path);
    EXPECT_FALSE(Db()->SaveFile(&data, false));
    EXPECT_EQ(contents(path), QByteArray("precious"));
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.back().text.startsWith("The drawing could not be saved to"));
    ASSERT_TRUE(QDir(m_folder.filePath("plan.dxf.tmp")).removeRecursively());

    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    const QString locked = m_folder.filePath("locked");
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("locked"));
    const QString inLocked = locked + "/plan.dxf";
    put(inLocked, "precious");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    m_hub.m_output.clear();
    const CTqFileData lockedData = target(inLocked);
    EXPECT_FALSE(Db()->SaveFile(&lockedData, false));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    EXPECT_EQ(contents(inLocked), QByteArray("precious"));
    EXPECT_FALSE(QFile::exists(inLocked + ".tmp"));
    ASSERT_FALSE(m_hub.m_output.empty());
    EXPECT_TRUE(m_hub.m_output.back().text.startsWith("The drawing could not be saved to"));
}

TEST_F(TqSaveFileTest, AReadOnlyDrawingIsSavedOnlyUnderAnotherName)
{
    const QString own = m_folder.filePath("own.dxf");
    const CTqFileData ownData = target(own);
    ASSERT_TRUE(Db()->SaveFile(&ownData, true));
    Db()->GetFileData()->SetReadOnly(true);
    EXPECT_FALSE(Db()->SaveFile(nullptr, false));
    const CTqFileData same = target(QDir(m_folder.path()).filePath("./own.dxf"));
    EXPECT_FALSE(Db()->SaveFile(&same, false));

    const CTqFileData elsewhere = target(m_folder.filePath("copy.dxf"));
    EXPECT_TRUE(Db()->SaveFile(&elsewhere, false));
    EXPECT_FALSE(Db()->GetFileData()->IsReadOnly());
    EXPECT_EQ(Db()->GetFileData()->GetFileName(), CTqString(m_folder.filePath("copy.dxf")));
}

// The events name the target, never the temporary file the kit writes,
// and each is heard once; the file tells who saved it.
TEST_F(TqSaveFileTest, TheSaveEventsNameTheTargetOnceAndTheFileItsSaver)
{
    const QString path = m_folder.filePath("plan.dxf");
    OdStaticRxObject<CTqSaveLog> log;
    odedEditor()->addReactor(&log);
    const CTqFileData data = target(path);
    EXPECT_TRUE(Db()->SaveFile(&data, false));
    odedEditor()->removeReactor(&log);
    EXPECT_EQ(log.m_log, QStringList({"beginSave " + path, "beginSaveEx " + path + " 1",
                                      "saveComplete " + path}));
    EXPECT_EQ(Db()->OdDbDatabase::getFilename().toQString(), path);
    EXPECT_TRUE(contents(path).contains(
        "$LASTSAVEDBY\n  1\n" + CTqUtilsBase::getUserName().toQString().toUtf8() + "\n"));
    // The hook holds nothing of the save afterwards.
    EXPECT_TRUE(GetTqDbExtension()->ActualWriteFileName().isEmpty());
    EXPECT_FALSE(GetTqDbExtension()->SuppressWriteFileEvents());
}

TEST_F(TqSaveFileTest, AVetoedSaveTouchesNothing)
{
    const QString path = m_folder.filePath("plan.dxf");
    put(path, "old drawing");
    OdStaticRxObject<CTqSaveVeto> veto;
    odedEditor()->addReactor(&veto);
    const CTqFileData data = target(path);
    EXPECT_FALSE(Db()->SaveFile(&data, false));
    odedEditor()->removeReactor(&veto);
    EXPECT_EQ(contents(path), QByteArray("old drawing"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath("plan.bak")));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
}

// A drawing another process holds open for editing is not replaced: the
// user is told, and the file stays as it was.
TEST_F(TqSaveFileTest, AFileLockedByAnotherProcessIsNotReplaced)
{
    const QString path = m_folder.filePath("shared.dxf");
    put(path, "theirs");
    CTqFileLockManager::Instance()->initialize();
    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("sleep"),
                                          QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!CTqFileLockManager::Instance()->IsLockedByOther(path) && waited.elapsed() < 5000)
        QThread::msleep(20);
    ASSERT_TRUE(CTqFileLockManager::Instance()->IsLockedByOther(path));

    const CTqFileData data = target(path);
    EXPECT_FALSE(Db()->SaveFile(&data, false));
    holder.kill();
    holder.waitForFinished();
    CTqFileLockManager::Instance()->uninitialize();

    EXPECT_EQ(contents(path), QByteArray("theirs"));
    EXPECT_FALSE(QFile::exists(path + ".tmp"));
    ASSERT_EQ(m_hub.m_boxes.size(), 1u);
    EXPECT_TRUE(m_hub.m_boxes[0].contains(
        path + " exists and is open\nfor editing in another session or by another user\nand "
               "cannot be replaced.|64"))
        << m_hub.m_boxes[0].toStdString();
}
