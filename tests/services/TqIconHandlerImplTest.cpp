#include "support/TestFolder.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqFakeSystemServices.h"

#include <services/TqIconHandlerImpl.h>

#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QColor>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A hub whose current profile has a custom icon folder and two support
// folders inside the test's own folder; icons are small one-colour images,
// so a drawn icon shows which file it came from.
class IconCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* sub : {"custom", "supportA", "supportB", "named"})
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(QString::fromLatin1(sub)));
        m_profiles.Files().SetCustomIconPath(CTqString(m_folder.filePath("custom") + "/"));
        m_profiles.Files().SetSupportPath({CTqString(m_folder.filePath("supportA") + "/"),
                                           CTqString(m_folder.filePath("supportB") + "/")});
        m_hub.m_pProfileManager = &m_profiles;
        m_pPreviousHub = GetTqSystemServices();
        SetTqSystemServices(&m_hub);
    }

    void TearDown() override { SetTqSystemServices(m_pPreviousHub); }

    // Writes a one-colour image; its path.
    QString Icon(const QString& relativePath, Qt::GlobalColor colour = Qt::red) const
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_folder.filePath(relativePath);
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }

    static QColor ColourOf(const QIcon& icon)
    {
        return icon.pixmap(4, 4).toImage().pixelColor(1, 1);
    }

    TestFolder m_folder;
    CTqFakeFileLocationsProfiles m_profiles;
    CTqFakeSystemServices m_hub;
    CTqSystemServices* m_pPreviousHub = nullptr;
    CTqIconHandlerImpl m_cache;
};

TEST_F(IconCache, EachSizeResolvesToItsVariantWhenTheVariantExists)
{
    const QString base = Icon("named/line.png");
    const QString variant20 = Icon("named/line-20.png");
    const QString variant48 = Icon("named/line-48.png");
    ASSERT_NE(CTqUtils::GetRibbonSmallButtonSize(), 20);

    struct Row
    {
        int size;
        QString expected;
    };
    const Row rows[] = {
        {CTqUtils::GetRibbonSmallButtonSize(), variant20},   // taken as 20
        {20, variant20}, {24, variant48}, {32, base},  {40, variant20},
        {48, variant48}, {64, base},      {96, base},  {120, base},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        EXPECT_EQ(m_cache.GetIconNameBySize(CTqString(base), row.size), row.expected);
    }
}

TEST_F(IconCache, AMissingVariantFallsBackToTheBaseFile)
{
    const QString base = Icon("named/arc.png");
    EXPECT_EQ(m_cache.GetIconNameBySize(CTqString(base), 24), base);
    EXPECT_EQ(m_cache.GetIconNameBySize(CTqString(base), 20), base);
}

TEST_F(IconCache, TheVariantKeepsTheFirstPartOfTheNameAndTheLastExtension)
{
    // Dots: the variant replaces everything from the first dot up to the
    // last; a name without a dot keeps the suffix's trailing dot.
    const QString dotted = Icon("named/circle.dark.png");
    const QString dottedVariant = Icon("named/circle-48.png");
    EXPECT_EQ(m_cache.GetIconNameBySize(CTqString(dotted), 24), dottedVariant);

    const QString bare = Icon("named/bare");
    const QString bareVariant = Icon("named/bare-20.");
    EXPECT_EQ(m_cache.GetIconNameBySize(CTqString(bare), 20), bareVariant);
}

TEST_F(IconCache, ANameIsFoundAsWrittenThenInTheCustomFolderThenInTheSupportFolders)
{
    const QString custom = Icon("custom/both.png", Qt::green);
    Icon("supportA/both.png", Qt::blue);
    const QString second = Icon("supportB/second.png");
    Icon("supportB/both.png", Qt::yellow);

    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(QStringLiteral("both.png"))), custom)
        << "the custom icon folder before the support folders";
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(QStringLiteral("second.png"))),
              second);
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(second)), second) << "as written";
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(QStringLiteral("\"second.png\""))),
              second)
        << "quotes removed";
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(QStringLiteral("gone.png"))),
              QString());

    Icon("supportA/first.png", Qt::blue);
    Icon("supportB/first.png", Qt::yellow);
    EXPECT_EQ(ColourOf(m_cache.GetIcon(CTqString(QStringLiteral("first.png")), 32, CTqString())),
              QColor(Qt::blue))
        << "the first support folder that has it";
}

TEST_F(IconCache, WithoutAProfileOnlyNamesAsWrittenResolve)
{
    const QString written = Icon("named/plain.png");
    Icon("custom/elsewhere.png");
    m_hub.m_pProfileManager = nullptr;
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(written)), written);
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(QStringLiteral("elsewhere.png"))),
              QString());
}

TEST_F(IconCache, AnEmptyCustomFolderIsPassedOver)
{
    Icon("supportA/only.png");
    m_profiles.Files().SetCustomIconPath(CTqString());
    EXPECT_EQ(CTqIconHandlerImpl::GetBaseIconName(CTqString(QStringLiteral("only.png"))),
              m_folder.filePath("supportA/only.png"));
}

TEST_F(IconCache, NamesOfOneFileShareOneEntryAndEachVariantHasItsOwn)
{
    Icon("custom/share.png", Qt::red);
    Icon("custom/share-20.png", Qt::green);
    Icon("custom/share-48.png", Qt::blue);
    const CTqString name(QStringLiteral("share.png"));
    const CTqString quoted(QStringLiteral("\"share.png\""));
    const CTqString full(m_folder.filePath("custom/share.png"));

    QIcon& atSmall = m_cache.GetIcon(name, 32, CTqString());
    EXPECT_EQ(&m_cache.GetIcon(quoted, 32, CTqString()), &atSmall);
    EXPECT_EQ(&m_cache.GetIcon(full, 64, CTqString()), &atSmall);
    EXPECT_EQ(m_cache.CachedCount(), 1);

    QIcon& at20 = m_cache.GetIcon(name, 20, CTqString());
    QIcon& at24 = m_cache.GetIcon(name, 24, CTqString());
    EXPECT_NE(&at20, &at24);
    EXPECT_NE(&at20, &atSmall);
    EXPECT_EQ(m_cache.CachedCount(), 3);
    EXPECT_EQ(ColourOf(atSmall), QColor(Qt::red));
    EXPECT_EQ(ColourOf(at20), QColor(Qt::green));
    EXPECT_EQ(ColourOf(at24), QColor(Qt::blue));
    EXPECT_EQ(&m_cache.GetIcon(name, 40, CTqString()), &at20) << "40 shares the -20 variant";
}

TEST_F(IconCache, ANameThatResolvesToNothingSharesTheCachedNullIcon)
{
    QIcon& empty = m_cache.GetIcon(CTqString(), 16, CTqString());
    EXPECT_TRUE(empty.isNull());
    EXPECT_EQ(m_cache.CachedCount(), 1);
    EXPECT_EQ(&m_cache.GetIcon(CTqString(QStringLiteral("\"\"")), 24, CTqString()), &empty);
    EXPECT_EQ(&m_cache.GetIcon(CTqString(QStringLiteral("missing.png")), 24, CTqString()),
              &empty);
    // Only files resolve until the user-interface manager registers
    // resource files.
    EXPECT_EQ(&m_cache.GetIcon(CTqString(QStringLiteral(":/nowhere/icon.png")), 24,
                               CTqString(m_folder.filePath("icons.rcc"))),
              &empty);
    EXPECT_EQ(m_cache.CachedCount(), 1);
}

TEST_F(IconCache, AFileThatIsNoImageGivesAnIconThatDrawsNothing)
{
    m_folder.WriteFile("custom/broken.png", "not an image");
    QIcon& icon = m_cache.GetIcon(CTqString(QStringLiteral("broken.png")), 32, CTqString());
    EXPECT_TRUE(icon.pixmap(4, 4).isNull());
}

TEST_F(IconCache, TheCacheKeepsTheIconWhileTheLookUpRunsEveryTime)
{
    Icon("custom/later.png", Qt::red);
    const CTqString name(QStringLiteral("later.png"));
    QIcon& before = m_cache.GetIcon(name, 20, CTqString());
    Icon("custom/later-20.png", Qt::green);
    QIcon& after = m_cache.GetIcon(name, 20, CTqString());
    EXPECT_NE(&after, &before) << "the variant that appeared is found";
    EXPECT_EQ(ColourOf(after), QColor(Qt::green));
}

} // namespace
