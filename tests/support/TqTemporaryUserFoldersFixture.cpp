#include "support/TqTemporaryUserFoldersFixture.h"

#include <settings/TqFileLocationVariables.h>
#include <settings/TqSystemFilesImpl.h>
#include <settings/TqUserVersions.h>

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqResourcesImpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

namespace {

QString nativeSettingsFolder()
{
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("probe"), QString());
    return QFileInfo(probe.fileName()).path();
}

} // namespace

TqTemporaryUserFoldersFixture::TqTemporaryUserFoldersFixture() = default;
TqTemporaryUserFoldersFixture::~TqTemporaryUserFoldersFixture() = default;

void TqTemporaryUserFoldersFixture::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    ASSERT_TRUE(QDir().mkpath(Home()));
    ASSERT_TRUE(QDir().mkpath(Temp()));

    Point(m_home, Home());
    Point(m_configHome, ConfigHome());
    Point(m_temp, Temp());
    // Qt reads the configuration folder once per process for QSettings; the
    // environment above only reaches a process that has not asked yet.
    m_savedNativeSettingsFolder = nativeSettingsFolder();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ConfigHome());
    CTqSystemFilesImpl::ClearSystemPaths();

    const QString resourcesFolder = Root() + QStringLiteral("/resources");
    ASSERT_TRUE(QDir().mkpath(resourcesFolder));
    QFile ini(resourcesFolder + QLatin1Char('/') + QLatin1String(CTqResourcesImpl::kFileName));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Product]\nFolderName=Plandrel\n");
    ini.close();
    m_pResources = std::make_unique<CTqResourcesImpl>(resourcesFolder);
    m_pSavedResources = GetTqResources();
    SetTqResources(m_pResources.get());

    CTqUserVersions::Reset();
    CTqUserVersions::SetCurrent(CTqString(QString::fromLatin1(kVersion)));
    CTqFileLocationVariables::Reset();
}

void TqTemporaryUserFoldersFixture::TearDown()
{
    CTqUserVersions::Reset();
    CTqFileLocationVariables::Reset();
    CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
    SetTqResources(m_pSavedResources);
    if (!m_savedNativeSettingsFolder.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_savedNativeSettingsFolder);
    CTqSystemFilesImpl::ClearSystemPaths();
    Restore(m_home);
    Restore(m_configHome);
    Restore(m_temp);
    if (HasFailure()) {
        m_root.setAutoRemove(false);
        std::cerr << "Kept the user folders of the failed test: " << Root().toStdString()
                  << '\n';
    }
}

void TqTemporaryUserFoldersFixture::Point(SavedVariable& variable, const QString& value)
{
    if (qEnvironmentVariableIsSet(variable.name))
        variable.value = qgetenv(variable.name);
    variable.bPointed = true;
    qputenv(variable.name, QFile::encodeName(value));
}

void TqTemporaryUserFoldersFixture::Restore(const SavedVariable& variable)
{
    if (!variable.bPointed)
        return;
    if (variable.value)
        qputenv(variable.name, *variable.value);
    else
        qunsetenv(variable.name);
}
