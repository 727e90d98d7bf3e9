#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <renderbase/TqDriverBlacklist.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kOldDriver = QStringLiteral("Acme Graphics | Acme GX 100 | 2.1 Acme-7.14");

// A test's own table; the product's empty one comes back afterwards.
class DriverBlacklist : public ::testing::Test
{
protected:
    void TearDown() override { CTqDriverBlacklist::SetBlackList({}); }

    static CTqDriverBlacklist::CTqEntry entry(const QString& text, int flags,
                                              const QString& info = QString())
    {
        CTqDriverBlacklist::CTqEntry row;
        row.description = text;
        row.flags = flags;
        row.info = info;
        return row;
    }
};

TEST_F(DriverBlacklist, TheProductListsNoDriver)
{
    EXPECT_TRUE(CTqDriverBlacklist::BlackList().empty());
    const CTqDriverBlacklist blacklist(kOldDriver);
    EXPECT_FALSE(blacklist.IsDriverBlackListed());
    EXPECT_EQ(blacklist.DriverFlags(), 0);
    EXPECT_TRUE(blacklist.GetBlackListedDriverInfo().isEmpty());
    EXPECT_FALSE(blacklist.IsBackBufferProblem());
    EXPECT_FALSE(blacklist.IsIntelProblem());
    EXPECT_FALSE(blacklist.IsIntelAtomProblem());
}

TEST_F(DriverBlacklist, FirstEntryFoundInTheDescriptionCountsWhateverTheCase)
{
    CTqDriverBlacklist::CTqEntry backBuffer = entry(QStringLiteral("acme-7.14"), 0x20);
    backBuffer.backBufferProblem = true;
    CTqDriverBlacklist::SetBlackList({entry(QString(), -1),   // an empty text matches nothing
                                      backBuffer,
                                      entry(QStringLiteral("Acme GX"), -1,
                                            QStringLiteral("Acme GX 7.14"))});
    struct Row
    {
        QString description;
        bool bListed;
        int flags;
        QString info;
        bool bBackBuffer;
    };
    const Row rows[] = {
        {kOldDriver, true, 0x20, kOldDriver, true},   // info falls back to the description
        {QStringLiteral("Acme | Acme GX 200 | 4.6 Acme-9.0"), true, -1,
         QStringLiteral("Acme GX 7.14"), false},
        {QStringLiteral("Other | Renderer | 4.6"), false, 0, QString(), false},
        {QString(), false, 0, QString(), false},   // no OpenGL: nothing to match
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description.toStdString());
        const CTqDriverBlacklist blacklist(row.description);
        EXPECT_EQ(blacklist.IsDriverBlackListed(), row.bListed);
        EXPECT_EQ(blacklist.DriverFlags(), row.flags);
        EXPECT_EQ(blacklist.GetBlackListedDriverInfo(), row.info);
        EXPECT_EQ(blacklist.IsBackBufferProblem(), row.bBackBuffer);
    }
}

TEST_F(DriverBlacklist, InformationFileHoldsTheDescriptionAndIsKeptUnlessOverwritten)
{
    TestFolder temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    const QString path = CTqDriverBlacklist::GLInfoFilePath();

    EXPECT_FALSE(CTqDriverBlacklist::WaitForGLInfoFileReady(0, true));
    EXPECT_TRUE(CTqDriverBlacklist(kOldDriver).WriteGLInfoFile(true));
    EXPECT_TRUE(CTqDriverBlacklist(QStringLiteral("newer")).WriteGLInfoFile(false));
    EXPECT_TRUE(CTqDriverBlacklist::WaitForGLInfoFileReady(0, true));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), kOldDriver + QLatin1Char('\n'));
    file.close();

    EXPECT_TRUE(CTqDriverBlacklist(QStringLiteral("newer")).WriteGLInfoFile(true));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("newer\n"));

    qputenv("TMPDIR", previousTemp);
    EXPECT_TRUE(path.startsWith(temp.path()));
}

} // namespace
