#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kernel/TqResourcesImpl.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A folder for one test's resource file; kept when the test fails.
class ResourceFolder : public ::testing::Test
{
protected:
    void Write(const QByteArray& content)
    {
        QFile file(m_folder.filePath(CTqResourcesImpl::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestFolder m_folder;
};

void expectNothingRead(const CTqResourcesImpl& resources)
{
    EXPECT_TRUE(resources.GetProductName().isEmpty());
    EXPECT_TRUE(resources.GetOrganizationDomain().isEmpty());
    EXPECT_TRUE(resources.GetNativeDrawingExtension().isEmpty());
    EXPECT_TRUE(resources.GetCrashReportAddress(0).isEmpty());
    EXPECT_TRUE(resources.GetReleaseList().empty());
    EXPECT_FALSE(resources.IsWebAccessEnabled());
    EXPECT_FALSE(resources.IsColorThemesEnabled());
    EXPECT_FALSE(resources.IsActiveXAdmitted());
}

} // namespace

TEST_F(ResourceFolder, ReadsTextsSwitchesAndReleases)
{
    Write("[Product]\n"
          "Name=Plandrel \xc3\x9cnic\xc3\xb8" "de\n"
          "Version=19.0\n"
          "[Organization]\n"
          "Name=\"Plandrel, Ltd.\"\n"
          "Domain=plandrel.org\n"
          "[Files]\n"
          "NativeDrawingExtension=.vyr\n"
          "[CrashReport]\n"
          "Addresses=\"first@plandrel.org;;third@plandrel.org\"\n"
          "Subject=a, b\n"
          "[Releases]\n"
          "size=2\n"
          "1\\entry=\"Plandrel 18;18.0\"\n"
          "2\\entry=\"Plandrel 17;17.1\"\n"
          "[Switches]\n"
          "WebAccess=yes\n"
          "ColorThemes=true\n"
          "GraphicsCache=1\n"
          "DrawingDrop=no\n"
          "ActiveXAdmitted=on\n"
          "TiffDrop=maybe\n");
    CTqResourcesImpl resources(m_folder.path());

    EXPECT_EQ(resources.GetProductName(), CTqString(L"Plandrel \u00dcnic\u00f8de"))
        << "UTF-8 text";
    EXPECT_EQ(resources.GetProductVersion(), CTqString(L"19.0"));
    EXPECT_EQ(resources.GetOrganizationName(), CTqString(L"Plandrel, Ltd."));
    EXPECT_EQ(resources.GetOrganizationDomain(), CTqString(L"plandrel.org"));
    EXPECT_EQ(resources.GetNativeDrawingExtension(), CTqString(L".vyr"));
    EXPECT_EQ(resources.GetCrashReportSubject(), CTqString(L"a,b"))
        << "an unquoted comma reads as a list, joined back without its blank";
    EXPECT_TRUE(resources.GetDriverHelpUrl().isEmpty()) << "a missing key is an empty text";

    ASSERT_EQ(resources.GetReleaseList().size(), 2u);
    EXPECT_EQ(resources.GetReleaseList()[0], CTqString(L"Plandrel 18;18.0"));
    EXPECT_EQ(resources.GetReleaseList()[1], CTqString(L"Plandrel 17;17.1"));

    EXPECT_TRUE(resources.IsWebAccessEnabled());
    EXPECT_TRUE(resources.IsColorThemesEnabled());
    EXPECT_TRUE(resources.IsGraphicsCacheEnabled());
    EXPECT_FALSE(resources.IsDrawingDropEnabled());
    EXPECT_FALSE(resources.IsAutomationEnabled()) << "a missing switch is off";
    EXPECT_FALSE(resources.IsTiffDropEnabled());
    EXPECT_TRUE(resources.IsActiveXAdmitted());
    resources.SetActiveXAdmitted(false);
    EXPECT_FALSE(resources.IsActiveXAdmitted());

    EXPECT_TRUE(resources.LoadError().contains("Switches/TiffDrop=maybe"))
        << resources.LoadError().toStdString();
    EXPECT_EQ(resources.LoadError().count('\n'), 0) << "the junk switch is the only problem";
}

TEST_F(ResourceFolder, CrashAddressByIdFallsBackToTheFirst)
{
    Write("[CrashReport]\nAddresses=\"first@x.org;;third@x.org\"\n");
    const CTqResourcesImpl resources(m_folder.path());
    struct Row { int id; const wchar_t* expected; };
    const Row rows[] = {
        {0, L"first@x.org"},
        {1, L"first@x.org"},   // empty entry
        {2, L"third@x.org"},
        {3, L"first@x.org"},   // past the end
        {-1, L"first@x.org"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(resources.GetCrashReportAddress(row.id), CTqString(row.expected));
    }
}

TEST_F(ResourceFolder, MissingFileLeavesEverythingEmptyAndSaysWhy)
{
    const CTqResourcesImpl resources(m_folder.path());
    expectNothingRead(resources);
    EXPECT_TRUE(resources.LoadError().contains(m_folder.filePath(CTqResourcesImpl::kFileName)));
    EXPECT_TRUE(resources.LoadError().contains("does not exist"));
}

TEST_F(ResourceFolder, UnreadableFileLeavesEverythingEmptyAndSaysWhy)
{
    // A folder in the file's place cannot be read as a file, even by root.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(CTqResourcesImpl::kFileName));
    const CTqResourcesImpl resources(m_folder.path());
    expectNothingRead(resources);
    EXPECT_TRUE(resources.LoadError().contains(m_folder.filePath(CTqResourcesImpl::kFileName)));
    EXPECT_TRUE(resources.LoadError().contains("cannot be read"))
        << resources.LoadError().toStdString();
}

TEST(CTqResourcesImpl, ShippedFileSitsBesideTheExecutableAndReadsCleanly)
{
    const CTqResourcesImpl resources(TQ_TEST_BIN_DIR);
    EXPECT_TRUE(resources.LoadError().isEmpty()) << resources.LoadError().toStdString();
    EXPECT_EQ(resources.GetProductName(), CTqString(L"Plandrel"));
    EXPECT_EQ(resources.GetApplicationName(), CTqString(L"Plandrel"));
    EXPECT_EQ(resources.GetOrganizationName(), CTqString(L"Plandrel"));
    EXPECT_EQ(resources.GetOrganizationDomain(), CTqString(L"plandrel.org"));
    EXPECT_EQ(resources.GetProductFolderName(), CTqString(L"Plandrel"));
    EXPECT_EQ(resources.GetNativeDrawingExtension(), CTqString(L".vyr"));
    EXPECT_TRUE(resources.GetDriverHelpUrl().isEmpty());
    EXPECT_TRUE(resources.GetWebHost().isEmpty());
    EXPECT_FALSE(resources.GetCrashReportAddress(0).isEmpty());
}
