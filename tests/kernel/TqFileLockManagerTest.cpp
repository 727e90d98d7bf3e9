#include "support/OtherSessionLock.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kernel/TqFileLockManager.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class FileLocks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_path = m_folder.filePath("plan.vyr");
        WriteFile(m_path, "first");
        CTqFileLockManager::Instance()->initialize();
    }
    void TearDown() override { CTqFileLockManager::Instance()->uninitialize(); }
    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    CTqFileLockManager* m_pLocks = CTqFileLockManager::Instance();
    TestFolder m_folder;
    QString m_path;
};

} // namespace

TEST_F(FileLocks, LockIsSeenByAnotherSessionAndReleasedByUninitialize)
{
    ASSERT_TRUE(m_pLocks->Lock(m_path)) << m_pLocks->LastError().toStdString();
    EXPECT_TRUE(m_pLocks->Lock(m_path)) << "locking again is no error";
    EXPECT_TRUE(m_pLocks->IsLockedHere(m_path));
    EXPECT_FALSE(m_pLocks->IsLockedByOther(m_path));
    EXPECT_EQ(OtherSessionLock::TryOnce(m_path), OtherSessionLock::kLockedByOther);

    m_pLocks->uninitialize();
    EXPECT_FALSE(m_pLocks->IsLockedHere(m_path));
    EXPECT_EQ(OtherSessionLock::TryOnce(m_path), OtherSessionLock::kGotLock);

    EXPECT_FALSE(m_pLocks->Lock(m_path)) << "no locks before initialize";
    EXPECT_TRUE(m_pLocks->LastError().contains("not initialised"));
}

TEST_F(FileLocks, LockHeldByAnotherSessionIsReportedAndRefused)
{
    {
        OtherSessionLock other(m_path);
        ASSERT_EQ(other.TryLock(), OtherSessionLock::kGotLock);
        EXPECT_TRUE(m_pLocks->IsLockedByOther(m_path));
        EXPECT_FALSE(m_pLocks->Lock(m_path));
        EXPECT_TRUE(m_pLocks->LastError().contains("locked by another session"));
        EXPECT_FALSE(m_pLocks->IsLockedHere(m_path));
    }
    EXPECT_FALSE(m_pLocks->IsLockedByOther(m_path)) << "gone with the other session";
    EXPECT_TRUE(m_pLocks->Lock(m_path));
}

TEST_F(FileLocks, OneFileOneLockWhateverThePathSpelling)
{
    const QString link = m_folder.filePath("link.vyr");
    ASSERT_TRUE(QFile::link(m_path, link));
    const QString dotted = m_folder.path() + "/./sub/../plan.vyr";
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("sub"));

    ASSERT_TRUE(m_pLocks->Lock(link));
    EXPECT_TRUE(m_pLocks->IsLockedHere(m_path));
    EXPECT_TRUE(m_pLocks->IsLockedHere(dotted));
    EXPECT_EQ(m_pLocks->LockedPaths().size(), 1);
    EXPECT_TRUE(m_pLocks->Unlock(dotted));
    EXPECT_FALSE(m_pLocks->IsLockedHere(link));
    EXPECT_FALSE(m_pLocks->Unlock(m_path)) << "nothing held any more";
}

TEST_F(FileLocks, FileReplacedByRenameIsLockedAfresh)
{
    ASSERT_TRUE(m_pLocks->Lock(m_path));
    const QString saved = m_folder.filePath("plan.vyr.tmp");
    WriteFile(saved, "second");
    ASSERT_EQ(
        ::rename(QFile::encodeName(saved).constData(), QFile::encodeName(m_path).constData()), 0);

    EXPECT_FALSE(m_pLocks->IsLockedHere(m_path)) << "the lock covered the replaced file";
    EXPECT_EQ(OtherSessionLock::TryOnce(m_path), OtherSessionLock::kGotLock);
    ASSERT_TRUE(m_pLocks->Lock(m_path));
    EXPECT_TRUE(m_pLocks->IsLockedHere(m_path));
    EXPECT_EQ(OtherSessionLock::TryOnce(m_path), OtherSessionLock::kLockedByOther);
}

TEST_F(FileLocks, MissingFileIsRefusedWithItsPath)
{
    const QString missing = m_folder.filePath("missing.vyr");
    EXPECT_FALSE(m_pLocks->Lock(missing));
    EXPECT_TRUE(m_pLocks->LastError().contains(missing));
    EXPECT_FALSE(m_pLocks->IsLockedByOther(missing));
    EXPECT_FALSE(m_pLocks->IsLockedHere(missing));
}
