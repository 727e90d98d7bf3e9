#include "support/TestFolder.h"

#include <kernel/TqFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(CTqFile, AccessTellsWhetherTheModeWouldOpenWithoutOpening)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath("there.txt");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    const QString missing = folder.filePath("absent.txt");
    const QString missingFolder = folder.filePath("no/absent.txt");

    using Mode = QIODevice::OpenMode;
    struct Row
    {
        const char* why;
        Mode mode;
        bool bExisting;
        bool bMissing;
    };
    const Row kRows[] = {
        {"not open: exists", Mode(QIODevice::NotOpen), true, false},
        {"reading needs the file", Mode(QIODevice::ReadOnly), true, false},
        {"appending creates", QIODevice::WriteOnly | QIODevice::Append, true, true},
        {"read-write creates", QIODevice::ReadWrite | QIODevice::Append, true, true},
        {"existing only", QIODevice::WriteOnly | QIODevice::ExistingOnly, true, false},
        {"new only", QIODevice::WriteOnly | QIODevice::NewOnly, false, true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(CTqFile::access(existing, row.mode), row.bExisting);
        EXPECT_EQ(CTqFile::access(missing, row.mode), row.bMissing);
        EXPECT_FALSE(CTqFile::access(missingFolder, row.mode)) << "nowhere to create it";
        EXPECT_FALSE(CTqFile::access(folder.path(), row.mode)) << "a folder is no file";
    }
    EXPECT_FALSE(CTqFile::access(QString(), QIODevice::ReadOnly));
    EXPECT_FALSE(QFileInfo::exists(missing)) << "asking created nothing";
    EXPECT_EQ(QFileInfo(existing).size(), 4) << "asking emptied nothing";
}
