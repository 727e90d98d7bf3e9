#include "support/OtherSessionLock.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqFileBuf.h>

#include <kit/OdError.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

constexpr OdUInt32 kRead = Oda::kFileRead;
constexpr OdUInt32 kWrite = Oda::kFileWrite;

class FileBuf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_kit.Start(&m_services);
        CTqFileBuf::rxInit();
    }

    void TearDown() override
    {
        CTqFileBuf::rxUninit();
        m_kit.Stop();
    }

    QString withContent(const QString& name, const QByteArray& content)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    TestFolder m_folder;
};

} // namespace

TEST(CTqFileBufClass, CannotBeMadeBeforeItIsRegistered)
{
    try {
        CTqFileBuf::createObject();
        ADD_FAILURE() << "made without a registered class";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotRegistered);
    }
}

TEST_F(FileBuf, DispositionsAndAccessDecideWhatHappensOnDisk)
{
    struct Row
    {
        const char* why;
        bool bExistsBefore;
        OdUInt32 access;
        Oda::FileCreationDisposition disposition;
        bool bOpens;
        qint64 sizeAfter;     // -1: no file
    };
    const Row kRows[] = {
        {"open existing needs the file", false, kRead, Oda::kOpenExisting, false, -1},
        {"open existing keeps it", true, kRead, Oda::kOpenExisting, true, 3},
        {"create new refuses a file", true, kWrite, Oda::kCreateNew, false, 3},
        {"create new makes one", false, kWrite, Oda::kCreateNew, true, 0},
        {"create always empties", true, kWrite, Oda::kCreateAlways, true, 0},
        {"creating is writing", true, kRead, Oda::kCreateAlways, false, 3},
        {"open always makes a missing file", false, kRead | kWrite, Oda::kOpenAlways, true, 0},
        {"open always keeps a file", true, kWrite, Oda::kOpenAlways, true, 3},
        {"truncate needs the file", false, kWrite, Oda::kTruncateExisting, false, -1},
        {"truncate empties", true, kWrite, Oda::kTruncateExisting, true, 0},
    };
    int nFile = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.why);
        const QString path = m_folder.filePath(QString("f%1.dwg").arg(++nFile));
        if (row.bExistsBefore)
            withContent(QString("f%1.dwg").arg(nFile), "abc");
        CTqFileBufPtr pFile = CTqFileBuf::createObject();
        EXPECT_EQ(pFile->Open(OdString(path), row.access, row.disposition, Oda::kShareDenyNo),
                  row.bOpens);
        EXPECT_EQ(pFile->isOpen(), row.bOpens);
        pFile.release();
        const QFileInfo info(path);
        EXPECT_EQ(info.exists() ? info.size() : -1, row.sizeAfter);
    }
}

TEST_F(FileBuf, AReadOnlyStreamReadsAndRefusesWrites)
{
    const QString path = withContent("plan.dwg", "abc");
    CTqFileBufPtr pFile = CTqFileBuf::createObject();
    ASSERT_TRUE(pFile->Open(OdString(path), kRead, Oda::kOpenExisting, Oda::kShareDenyNo));
    EXPECT_TRUE(pFile->IsOpenedReadOnly());
    EXPECT_FALSE(pFile->IsLockRefused());
    EXPECT_EQ(pFile->fileName(), OdString(path));
    EXPECT_EQ(pFile->getByte(), 'a');
    EXPECT_THROW(pFile->putByte('x'), OdError);

    ASSERT_TRUE(pFile->Open(OdString(path), kRead | kWrite, Oda::kOpenExisting,
                            Oda::kShareDenyWrite));
    EXPECT_FALSE(pFile->IsOpenedReadOnly());
    pFile->seek(0, OdDb::kSeekFromEnd);
    pFile->putByte('d');
    pFile.release();
    EXPECT_EQ(QFileInfo(path).size(), 4);
}

TEST_F(FileBuf, AnotherSessionsLockAllowsReadingOnly)
{
    const QString path = withContent("shared.dwg", "abc");
    OtherSessionLock lock(path);
    ASSERT_EQ(lock.TryLock(), OtherSessionLock::kGotLock) << "cannot lock " << path.toStdString();
    CTqFileBufPtr pFile = CTqFileBuf::createObject();

    EXPECT_TRUE(pFile->Open(OdString(path), kRead, Oda::kOpenExisting, Oda::kShareDenyWrite));
    EXPECT_TRUE(pFile->IsLockRefused());
    EXPECT_TRUE(pFile->IsOpenedReadOnly());

    EXPECT_FALSE(pFile->Open(OdString(path), kRead | kWrite, Oda::kOpenExisting,
                             Oda::kShareDenyWrite));
    EXPECT_TRUE(pFile->IsLockRefused()) << "says why the open failed";
    EXPECT_FALSE(pFile->isOpen());

    EXPECT_TRUE(pFile->Open(OdString(path), kRead | kWrite, Oda::kOpenExisting,
                            Oda::kShareDenyNo))
        << "a caller that shares the file is not held back";
    EXPECT_FALSE(pFile->IsLockRefused());
}
