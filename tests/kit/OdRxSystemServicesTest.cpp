#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// A temporary folder with one 5-byte file in it; kept when a test fails.
class SystemServicesFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("five.bin")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    }

    OdString path(const char* name) const
    {
        return OdString(m_folder.filePath(QString::fromUtf8(name)));
    }

    TestFolder m_folder;
    OdStaticRxObject<OdRxSystemServices> m_services;
};

} // namespace

TEST_F(SystemServicesFiles, CreateFileRefusesWithTheRightCode)
{
    struct Row
    {
        const char* why;
        OdString name;
        Oda::FileAccessMode access;
        Oda::FileCreationDisposition disposition;
        OdResult expected;
    };
    const Row rows[] = {
        {"an empty name is not a missing file", OdString(), Oda::kFileRead, Oda::kOpenExisting,
         eNoFileName},
        {"an empty name, whatever the disposition", OdString(), Oda::kFileWrite,
         Oda::kCreateAlways, eNoFileName},
        {"a missing file", path("missing.bin"), Oda::kFileRead, Oda::kOpenExisting,
         eCantOpenFile},
        {"a folder", path(""), Oda::kFileRead, Oda::kOpenExisting, eCantOpenFile},
        {"create-new over an existing file", path("five.bin"), Oda::kFileWrite, Oda::kCreateNew,
         eCantOpenFile},
        {"emptying a missing file", path("missing.bin"), Oda::kFileWrite,
         Oda::kTruncateExisting, eCantOpenFile},
        {"creating without write access", path("new.bin"), Oda::kFileRead, Oda::kCreateAlways,
         eCantOpenFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        try {
            m_services.createFile(row.name, row.access, Oda::kShareDenyNo, row.disposition);
            ADD_FAILURE() << "opened";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), row.expected);
        }
    }
    EXPECT_FALSE(QFile::exists(path("new.bin").toQString())) << "a refusal creates nothing";
    EXPECT_EQ(QFile(path("five.bin").toQString()).size(), 5) << "nor empties anything";
}

TEST_F(SystemServicesFiles, FileStreamsWriteReadSeekAndStopAtTheEnd)
{
    {
        OdStreamBufPtr pOut = m_services.createFile(path("out.bin"), Oda::kFileWrite,
                                                    Oda::kShareDenyWrite, Oda::kCreateAlways);
        EXPECT_EQ(pOut->fileName(), path("out.bin"));
        pOut->putBytes("abcdef", 6);
        pOut->putByte('g');
        EXPECT_EQ(pOut->tell(), 7u);
        EXPECT_THROW(pOut->getByte(), OdError) << "written, not read";
    }   // the last reference closes the file

    OdStreamBufPtr pIn = m_services.createFile(path("out.bin"));
    EXPECT_EQ(pIn->length(), 7u);
    char head[3] = {};
    pIn->getBytes(head, 3);
    EXPECT_EQ(std::memcmp(head, "abc", 3), 0);
    EXPECT_EQ(pIn->seek(-2, OdDb::kSeekFromEnd), 5u);
    EXPECT_EQ(pIn->getByte(), 'f');
    EXPECT_EQ(pIn->getByte(), 'g');
    EXPECT_TRUE(pIn->isEof());
    try {
        pIn->getByte();
        ADD_FAILURE() << "read past the end";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eEndOfFile);
    }
    EXPECT_THROW(pIn->seek(-1, OdDb::kSeekFromStart), OdError);
    try {
        pIn->putByte('x');
        ADD_FAILURE() << "wrote to a stream opened for reading";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eFileWriteError);
    }

    // Opening an existing file for writing without emptying it keeps its bytes.
    OdStreamBufPtr pPatch = m_services.createFile(
        path("five.bin"), static_cast<Oda::FileAccessMode>(Oda::kFileRead | Oda::kFileWrite),
        Oda::kShareDenyNo, Oda::kOpenExisting);
    pPatch->seek(1, OdDb::kSeekFromStart);
    pPatch->putByte('X');
    pPatch->rewind();
    char all[5] = {};
    pPatch->getBytes(all, 5);
    EXPECT_EQ(std::memcmp(all, "1X345", 5), 0);
}

TEST_F(SystemServicesFiles, FileFactsAreMinusOneForAMissingFile)
{
    QFile(m_folder.filePath(QStringLiteral("empty.bin"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(m_services.getFileSize(path("five.bin")), 5);
    EXPECT_EQ(m_services.getFileSize(path("empty.bin")), 0);
    EXPECT_EQ(m_services.getFileSize(path("missing.bin")), -1);
    EXPECT_EQ(m_services.getFileMTime(path("missing.bin")), -1);
    EXPECT_EQ(m_services.getFileCTime(path("missing.bin")), -1);

    const OdInt64 now = QDateTime::currentSecsSinceEpoch();
    EXPECT_NEAR(static_cast<double>(m_services.getFileMTime(path("five.bin"))),
                static_cast<double>(now), 120.0);
    EXPECT_NEAR(static_cast<double>(m_services.getFileCTime(path("five.bin"))),
                static_cast<double>(now), 120.0);

    EXPECT_TRUE(m_services.accessFile(path("five.bin"), 0));
    EXPECT_TRUE(m_services.accessFile(path("five.bin"), Oda::kFileRead));
    EXPECT_FALSE(m_services.accessFile(path("missing.bin"), 0));
    EXPECT_FALSE(m_services.accessFile(OdString(), Oda::kFileRead));
}

TEST(OdRxSystemServices, GuidsAreBracedUpperCaseAndNew)
{
    OdStaticRxObject<OdRxSystemServices> services;
    const QString first = services.createGuid().toQString();
    const QRegularExpression shape(QStringLiteral(
        "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(services.createGuid().toQString(), first);
}
