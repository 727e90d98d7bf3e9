#include "support/TestFolder.h"

#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqResourcesImpl.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Registers resources read from a file in the test's folder for the test's
// length, so that the native format can be switched on and named. Each set
// of resources gets a folder of its own: a settings file rewritten within
// the same second may be served from the reader's cache.
class FileFormatWithResources : public ::testing::Test
{
protected:
    void UseResources(const QByteArray& content)
    {
        const QString folder = m_folder.filePath(QString::number(++m_nResources));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(CTqResourcesImpl::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(folder);
        SetTqResources(m_pResources.get());
    }
    void TearDown() override { SetTqResources(m_pSaved); }

    TestFolder m_folder;
    CTqResources* m_pSaved = GetTqResources();
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    int m_nResources = 0;
};

} // namespace

// Opening, recovering and saving read one row: a template opens as a drawing
// but is saved as a template, a shape file recovers as a drawing, DWF has no
// recovery, and only the kit's formats are written.
TEST_F(FileFormatWithResources, EachSuffixOpensRecoversAndSavesAsItsCallersExpect)
{
    SetTqResources(nullptr);
    struct Row
    {
        const char* suffix;
        ETqFileReader reader;
        int openType;
        int recoverType;
        int saveType;
    };
    const Row rows[] = {
        {"dwg", ETqFileReader::kKit, CTqFileData::kDrawing, CTqFileData::kDrawing,
         CTqFileData::kDrawing},
        {"DWT", ETqFileReader::kKit, CTqFileData::kDrawing, CTqFileData::kDrawing,
         CTqFileData::kTemplate},
        {"Dws", ETqFileReader::kKit, CTqFileData::kStandards, CTqFileData::kStandards,
         CTqFileData::kStandards},
        {"dxf", ETqFileReader::kKit, CTqFileData::kDxf, CTqFileData::kDxf, CTqFileData::kDxf},
        {"dwf", ETqFileReader::kDwf, -1, CTqFileFormat::kNotRecoverable,
         CTqFileFormat::kNotWritten},
        {"shp", ETqFileReader::kShp, CTqFileData::kShp, CTqFileData::kDrawing,
         CTqFileFormat::kNotWritten},
        {"dae", ETqFileReader::kCollada, CTqFileData::kCollada, CTqFileData::kCollada,
         CTqFileFormat::kNotWritten},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.suffix);
        const CTqFileFormat* pFormat = TqFileFormatForSuffix(QString::fromLatin1(row.suffix));
        ASSERT_NE(pFormat, nullptr);
        EXPECT_EQ(pFormat->reader, row.reader);
        EXPECT_EQ(pFormat->openType, row.openType);
        EXPECT_EQ(pFormat->recoverType, row.recoverType);
        EXPECT_EQ(pFormat->saveType, row.saveType);
    }
    EXPECT_TRUE(TqFileFormatForSuffix(QStringLiteral("dae"))->bExperimental);
    for (const char* unknown : {"", "txt", "dwgx", "vyr", "qcd"}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(TqFileFormatForSuffix(QString::fromLatin1(unknown)), nullptr)
            << "no format, and no native one while no resources enable it";
    }
}

TEST(TqFileFormat, TrustedSuffixesLeaveDwfAndColladaToTheGuess)
{
    EXPECT_EQ(TqTrustedFileSuffixes(),
              QStringList({"qcd", "vyr", "dwg", "dwt", "dws", "dxf", "shp"}));
}

TEST_F(FileFormatWithResources, TheNativeFormatNeedsItsSwitchAndComesFirst)
{
    UseResources("[Files]\nNativeDrawingExtension=.dxf\n[Switches]\nNativeFormat=no\n");
    EXPECT_EQ(TqFileFormatForSuffix(QStringLiteral("qcd")), nullptr) << "switched off";
    EXPECT_EQ(TqFileFormatForSuffix(QStringLiteral("dxf"))->reader, ETqFileReader::kKit);

    UseResources("[Files]\nNativeDrawingExtension=.Own\n[Switches]\nNativeFormat=yes\n");
    for (const char* native : {"qcd", "QCD", "own", "OWN"}) {
        SCOPED_TRACE(native);
        const CTqFileFormat* pFormat = TqFileFormatForSuffix(QString::fromLatin1(native));
        ASSERT_NE(pFormat, nullptr);
        EXPECT_EQ(pFormat->reader, ETqFileReader::kNative);
        EXPECT_EQ(pFormat->openType, CTqFileData::kNative);
        EXPECT_EQ(pFormat->saveType, CTqFileFormat::kNotWritten);
    }
    EXPECT_EQ(TqFileFormatForSuffix(QStringLiteral("vyr")), nullptr)
        << "\"vyr\" is native only when the resources name it";

    UseResources("[Files]\nNativeDrawingExtension=.dxf\n[Switches]\nNativeFormat=yes\n");
    EXPECT_EQ(TqFileFormatForSuffix(QStringLiteral("dxf"))->reader, ETqFileReader::kNative)
        << "the native extension is looked up before the kit's";
}
