#include "support/TestFolder.h"
#include "support/TqPrinters.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqFakeOutputDevice.h"
#include "support/TqTestKitSession.h"

#include "app/TqSystemServicesAssembly.h"
#include "services/CODASystemServices.h"
#include "services/TqHostAppServicesImpl.h"
#include "services/TqSystemServicesImpl.h"

#include <kernel/TqOutputDevice.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTTFDatabase.h>
#include <kernel/TqUtils.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxObjectImpl.h>

#include <QDir>
#include <QFile>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The program's hub parts, with a current profile whose file locations
// keep FONTMAP.
CTqSystemServicesParts PartsWithFileLocations()
{
    CTqSystemServicesParts parts = TqMakeSystemServicesParts();
    parts.pProfileManager = std::make_unique<CTqFakeFileLocationsProfiles>();
    return parts;
}

// The host services over the program's real file search, whose one search
// folder is a temporary folder holding the fonts a test makes.
class HostFonts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        SetWorkingDirPath(m_folder.path());
        m_kit.Start(&m_kitServices);
        SetTqSystemServices(&m_hub);
        m_hub.AddOutputDevice(&m_output);
        m_pHost = OdRxObjectImpl<CTqHostAppServicesImpl>::createObject();
        CTqTTFDatabase::instance().SetFamilySource([] { return QStringList{"Test Sans"}; });
        CTqTTFDatabase::instance().loadFontConfig();
    }
    void TearDown() override
    {
        m_pHost.release();
        m_hub.RemoveOutputDevice(&m_output);
        SetTqSystemServices(nullptr);
        m_kit.Stop();
        CTqTTFDatabase::instance().SetFamilySource({});
        SetWorkingDirPath(QString());
    }

    QString MakeFile(const QString& name)
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QDir::toNativeSeparators(m_folder.filePath(name));
    }

    TestFolder m_folder;
    OdRxObjectImpl<CODASystemServices> m_kitServices;
    TqTestKitSession m_kit;
    CTqSystemServicesImpl m_hub{PartsWithFileLocations()};
    CTqFakeOutputDevice m_output;
    OdSmartPtr<CTqHostAppServicesImpl> m_pHost;
};

TEST_F(HostFonts, TheFileHookIsTheHubsSearchWithReportingOn)
{
    const QString pattern = MakeFile(QStringLiteral("brick.pat"));
    EXPECT_EQ(m_pHost->findFile(L"brick", nullptr, OdDbBaseHostAppServices::kPatternFile)
                  .toQString(),
              pattern);
    EXPECT_TRUE(m_pHost->findFile(L"gone.shx", nullptr, OdDbBaseHostAppServices::kFontFile)
                    .isEmpty());
    EXPECT_EQ(m_output.m_writes, QStringList{QStringLiteral("\nFile not found - gone.shx\n")});

    EXPECT_TRUE(m_pHost->getFontMapFileName().isEmpty());   // FONTMAP empty
    const QString fontMap = MakeFile(QStringLiteral("fonts.fmp"));
    m_pHost->setFONTMAP(L"fonts");
    EXPECT_EQ(m_pHost->getFontMapFileName().toQString(), fontMap);
}

TEST_F(HostFonts, APreferableFontIsTheBareNameOfAFileFound)
{
    MakeFile(QStringLiteral("romans.shx"));
    MakeFile(QStringLiteral("arial.ttf"));
    EXPECT_EQ(m_pHost->getPreferableFont(L"romans", kFontTypeShx).toQString(),
              QStringLiteral("romans.shx"));
    EXPECT_EQ(m_pHost->getPreferableFont(L"/elsewhere/romans.shx", kFontTypeBig).toQString(),
              QStringLiteral("romans.shx"));
    // A TrueType file is no SHX font; TrueType fonts go by their face.
    EXPECT_TRUE(m_pHost->getPreferableFont(L"arial.ttf", kFontTypeShx).isEmpty());
    EXPECT_TRUE(m_pHost->getPreferableFont(L"arial", kFontTypeTrueType).isEmpty());
    EXPECT_TRUE(m_pHost->getPreferableFont(L"nosuch", kFontTypeShx).isEmpty());
}

TEST_F(HostFonts, ASubstituteIsChosenOnceAndToldOnce)
{
    const QString simplex = MakeFile(QStringLiteral("simplex.shx"));
    m_pHost->setFONTALT(L"simplex.shx");

    EXPECT_EQ(m_pHost->getSubstituteFont(L"xyz", kFontTypeShx).toQString(),
              QStringLiteral("simplex.shx"));
    EXPECT_EQ(m_output.m_lines,
              QStringList{QStringLiteral("Substituting [simplex.shx] for [xyz]")});

    // From the font map now: no search (the file is gone), no second line.
    ASSERT_TRUE(QFile::remove(simplex));
    EXPECT_EQ(m_pHost->getSubstituteFont(L"XYZ", kFontTypeShx).toQString(),
              QStringLiteral("simplex.shx"));
    EXPECT_EQ(m_pHost->getPreferableFont(L"xyz", kFontTypeShx).toQString(),
              QStringLiteral("simplex.shx"));
    EXPECT_EQ(m_output.m_lines.size(), 1);
}

TEST_F(HostFonts, FontsWithoutASubstituteAreLeftToTheKitOrRecordedEmpty)
{
    m_pHost->setFONTALT(L"simplex.shx");   // not in any search folder
    OdString mapped;

    // A known TrueType family and the symbol font "gdt" need no substitute.
    EXPECT_TRUE(m_pHost->getSubstituteFont(L"Test Sans", kFontTypeTrueType).isEmpty());
    EXPECT_TRUE(m_pHost->getSubstituteFont(L"GDT.shx", kFontTypeShx).isEmpty());
    EXPECT_FALSE(m_pHost->getMappedFont(L"gdt.shx", mapped, false));

    // A missing font without a usable alternate is recorded without a file.
    EXPECT_TRUE(m_pHost->getSubstituteFont(L"lost", kFontTypeShx).isEmpty());
    ASSERT_TRUE(m_pHost->getMappedFont(L"LOST", mapped, false));
    EXPECT_TRUE(mapped.isEmpty());
    EXPECT_TRUE(m_output.m_lines.isEmpty());

    // An alternate of the wrong kind is no substitute either.
    MakeFile(QStringLiteral("simplex.shx"));
    EXPECT_TRUE(m_pHost->getSubstituteFont(L"lost2", kFontTypeTrueType).isEmpty());
    EXPECT_TRUE(m_output.m_lines.isEmpty());
}

TEST_F(HostFonts, FontChecksAreRememberedPerTypeAndPath)
{
    const QString font = MakeFile(QStringLiteral("check.shx"));
    EXPECT_EQ(m_pHost->ValidateFontTypeCached(kFontTypeShx, OdString(font)), 0);
    EXPECT_NE(m_pHost->ValidateFontTypeCached(kFontTypeTrueType, OdString(font)), 0);
    ASSERT_TRUE(QFile::remove(font));
    EXPECT_EQ(m_pHost->ValidateFontTypeCached(kFontTypeShx, OdString(font)), 0);
    EXPECT_EQ(CTqUtils::ValidateFontType(kFontTypeShx, font), 2);
}

} // namespace
