#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdDbHostAppProgressMeter.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two support folders: fonts/ (romans.shx, simplex.shx, both.pat) and
// patterns/ (both.pat, hatch.pat, notes.txt).
class HostServicesWithFolders : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        ASSERT_TRUE(m_root.isValid());
        for (const char* path : {"fonts/romans.shx", "fonts/simplex.shx", "fonts/both.pat",
                                 "patterns/both.pat", "patterns/hatch.pat",
                                 "patterns/notes.txt"})
            touch(path);
        m_host.setSupportFolders({folder("fonts"), folder("patterns")});
    }

    void touch(const QString& relative)
    {
        const QString path = m_root.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    OdString folder(const QString& relative) const { return OdString(m_root.filePath(relative)); }
    OdString file(const QString& relative) const
    {
        return OdString(QDir::toNativeSeparators(QDir::cleanPath(m_root.filePath(relative))));
    }

    TestFolder m_root;
    OdStaticRxObject<OdDbHostAppServices> m_host;
};

} // namespace

TEST_F(HostServicesWithFolders, FindFileTriesTheNameAsGivenThenEachSupportFolder)
{
    struct Case
    {
        const char* why;
        OdString name;
        OdDbBaseHostAppServices::FindFileHint hint;
        OdString expected;
    };
    const Case cases[] = {
        {"a full path is taken as it is", file("patterns/notes.txt"),
         OdDbBaseHostAppServices::kDefault, file("patterns/notes.txt")},
        {"a font hint adds .shx", L"romans", OdDbBaseHostAppServices::kFontFile,
         file("fonts/romans.shx")},
        {"the first support folder wins", L"both.pat", OdDbBaseHostAppServices::kDefault,
         file("fonts/both.pat")},
        {"a pattern hint adds .pat", L"hatch", OdDbBaseHostAppServices::kPatternFile,
         file("patterns/hatch.pat")},
        {"a folder part that leads nowhere: the file name is searched",
         L"/nowhere/romans.shx", OdDbBaseHostAppServices::kDefault, file("fonts/romans.shx")},
        {"an extension given is kept", L"romans.ttf", OdDbBaseHostAppServices::kFontFile,
         OdString()},
        {"nothing by that name", L"missing.dwg", OdDbBaseHostAppServices::kXRefDrawing,
         OdString()},
        {"no name", OdString(), OdDbBaseHostAppServices::kDefault, OdString()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(m_host.findFile(row.name, nullptr, row.hint), row.expected);
    }
}

TEST_F(HostServicesWithFolders, FontChoicesUseTheSupportFoldersAndTheAlternateFont)
{
    EXPECT_EQ(m_host.getPreferableFont(L"romans", kFontTypeShx), OdString(L"romans.shx"));
    EXPECT_EQ(m_host.getPreferableFont(L"arial", kFontTypeTrueType), OdString())
        << "TrueType fonts are looked up by their face";
    EXPECT_EQ(m_host.getPreferableFont(L"xyz", kFontTypeShx), OdString());

    EXPECT_EQ(m_host.getAlternateFontName(), OdString(L"simplex.shx"));
    EXPECT_EQ(m_host.getSubstituteFont(L"xyz", kFontTypeShx), OdString(L"simplex.shx"));
    EXPECT_EQ(m_host.getSubstituteFont(L"xyz", kFontTypeShape), OdString());
    m_host.setFONTALT(L"gone.shx");
    EXPECT_EQ(m_host.getSubstituteFont(L"xyz", kFontTypeShx), OdString())
        << "an alternate that cannot be found is no substitute";
}

TEST_F(HostServicesWithFolders, FilesOfAFolderAreListedByWildCardInNameOrder)
{
    OdStringArray files;
    files.append(L"kept");
    m_host.collectFilePathsInDirectory(files, folder("patterns"), L"*.pat");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], OdString(L"kept")) << "appended to what was there";
    EXPECT_EQ(files[1], file("patterns/both.pat"));
    EXPECT_EQ(files[2], file("patterns/hatch.pat"));
}

TEST_F(KitStarted, HostServicesWarnAndDescribeThroughTheKitsSystemServices)
{
    OdStaticRxObject<OdDbHostAppServices> services;
    m_services.m_bOwnTexts = true;
    EXPECT_EQ(services.getErrorDescription(eCantOpenFile), OdString(L"host text 48"));
    services.warning(L"plain");
    services.warning("group", L"grouped");
    services.warning(eCantOpenFile);
    services.warning(OdError(eNotRegistered));
    EXPECT_EQ(m_services.m_warnings,
              (std::vector<OdString>{L"plain", L"grouped", L"host text 48", L"host text 255"}));
}

TEST_F(KitStarted, HostServicesDefaultsTheShellRelyOn)
{
    OdStaticRxObject<OdDbHostAppServices> services;
    OdDbBaseHostAppServices& base = services;

    OdDbHostAppProgressMeter* pMeter = base.newProgressMeter();
    ASSERT_NE(pMeter, nullptr);
    EXPECT_EQ(base.newProgressMeter(), pMeter) << "one meter for every request";
    pMeter->start(L"Loading");
    pMeter->setLimit(10);
    pMeter->meterProgress();
    EXPECT_EQ(pMeter->progress(), 1);
    base.releaseProgressMeter(pMeter);
    EXPECT_FALSE(pMeter->isRunning()) << "released means stopped, not deleted";

    OdString password(L"unchanged");
    EXPECT_FALSE(base.getPassword(L"a.dwg", false, password));
    EXPECT_EQ(password, OdString(L"unchanged"));
    EXPECT_TRUE(base.fileDialog(0, L"Open").isEmpty()) << "the kit opens no dialog";

    const OdString temp = base.getTempPath();
    EXPECT_EQ(temp.getAt(temp.getLength() - 1), L'/');
    EXPECT_EQ(base.numThreads(0), 1);
    EXPECT_GE(base.numThreads(1), 1);
    EXPECT_EQ(base.getMtMode(), 0);
    services.setMtMode(1);
    EXPECT_EQ(base.getMtMode(), 1) << "the base's getter reads the kit's variable";
}
