#include "support/TqBuildPathsFixture.h"

#include <mainwindow/TqAppDataManager.h>
#include <settings/TqFileLocationVariables.h>
#include <settings/TqMigration.h>
#include <settings/TqSystemFilesImpl.h>
#include <settings/TqUserVersions.h>

#include <kernel/TqResourcesImpl.h>
#include <kernel/TqUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

void RemoveInside(const QTemporaryDir& root, const QString& path)
{
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        ADD_FAILURE() << "refused to delete \"" << path.toStdString() << "\": not absolute";
        return;
    }
    const QString base = QFileInfo(root.path()).canonicalFilePath();
    const QFileInfo target(QDir::cleanPath(path));
    // The folder that holds it, resolved, so a link cannot lead outside.
    const QString parent = QFileInfo(target.path()).canonicalFilePath();
    const QString resolved = parent + QLatin1Char('/') + target.fileName();
    if (base.isEmpty() || parent.isEmpty() || target.fileName().isEmpty()
        || !resolved.startsWith(base + QLatin1Char('/')) || resolved == base) {
        ADD_FAILURE() << "refused to delete \"" << path.toStdString() << "\": not inside "
                      << root.path().toStdString();
        return;
    }
    if (target.isDir() && !target.isSymLink())
        QDir(resolved).removeRecursively();
    else
        QFile::remove(resolved);
}

BuildPathsFixture::BuildPathsFixture() = default;
BuildPathsFixture::~BuildPathsFixture() = default;

void BuildPathsFixture::Store(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray BuildPathsFixture::BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString BuildPathsFixture::Shipped(const QString& relative) const
{
    return QDir::cleanPath(Application() + QLatin1Char('/') + relative);
}

void BuildPathsFixture::SetUp()
{
    TqTemporaryUserFoldersFixture::SetUp();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(QDir().mkpath(Application()));

    Store(Shipped("../Default Files/version.xml"),
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
          "    <group name=\"product\">\n"
          "        <setting name=\"version\" type=\"QString\" value=\"19.1.1\"/>\n"
          "    </group>\n</settings>\n");
    // One file per shipped folder, named after it.
    for (int row = 0; row < CTqSystemFilesImpl::FolderRowCount; ++row) {
        const auto folderRow = static_cast<CTqSystemFilesImpl::FolderRow>(row);
        const QString shipped = CTqSystemFilesImpl::ShippedFolder(folderRow);
        if (!shipped.startsWith(QLatin1String("..")))
            continue;   // the temporary and autosave names ship nothing
        Store(Shipped(shipped + QStringLiteral("shipped-%1.txt").arg(row)), "shipped");
    }
    Store(Shipped("../Default Files/UI/en/predefined.cui"), "shipped menu");
    Store(Shipped("../Default Files/UI/de/predefined.cui"), "shipped German menu");
    Store(Shipped("../Resources/en/help.qhc"), "help");
    Store(Shipped("../Resources/fr/aide.qhc"), "aide");
    SetApplicationDirPath(Application());

    const QString resources = Root() + QStringLiteral("/build-resources");
    Store(resources + QLatin1Char('/') + QLatin1String(CTqResourcesImpl::kFileName),
          "[Product]\nName=Plandrel Pro\nFolderName=Plandrel\n"
          "[Files]\nPredefinedGroupFile=predefined.cui\n"
          "[Releases]\nsize=1\n1\\entry=\"2018;18.1.99\"\n");
    m_pResources = std::make_unique<CTqResourcesImpl>(resources);
    m_pSavedResources = GetTqResources();
    SetTqResources(m_pResources.get());

    const auto language = [](const char* name, const char* folder) {
        return CTqLanguageManager::LangInfo{true, CTqString(QString::fromLatin1(name)),
                                            CTqString(QString::fromLatin1(folder))};
    };
    m_pLanguages = std::make_unique<CTqLanguageManager>(std::vector<CTqLanguageManager::LangInfo>{
        language("System", "/en"), language("Deutsch", "/de"), language("English", "/en"),
        language("Francais", "/fr")});
    CTqLanguageManager::Install(m_pLanguages.get());

    CTqUtilsBase::SetUserName(CTqString(QStringLiteral("tester")));
    CTqMigration::SetMigrationSettings(CTqMigrationSettings());
    CTqSystemFilesImpl::ForgetReportedProblems();
    CTqSystemFilesImpl::SetProblemReporter(
        [this](const QString& problem) { m_reports.append(problem); });
}

void BuildPathsFixture::TearDown()
{
    CTqSystemFilesImpl::SetProblemReporter(nullptr);
    CTqSystemFilesImpl::ForgetReportedProblems();
    CTqSystemFilesImpl::SetFixedProfileSettings(nullptr);
    CTqSystemFilesImpl::SetHelpFileNamePreference(nullptr);
    CTqFileLocationVariables::SetFolderTest(nullptr);
    CTqMigration::SetMigrationSettings(CTqMigrationSettings());
    CTqUtilsBase::SetUserName(CTqString());
    CTqLanguageManager::Install(nullptr);
    SetTqResources(m_pSavedResources);
    SetApplicationDirPath(QString());
    TqTemporaryUserFoldersFixture::TearDown();
}
