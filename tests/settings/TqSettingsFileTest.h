#pragma once

#include "support/TqCustomizationWarning.h"
#include "support/TqPrinters.h"

#include <settings/TqSettingsImpl.h>
#include <settings/TqSystemFilesImpl.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <iostream>

// A test on settings files: a temporary folder (kept when the test fails),
// the three warning sentences as the comment source, a reporter that
// records what the user would be told, and no path tokens, so that texts
// pass to the file unchanged whatever machine runs the test.
class SettingsFileTest : public ::testing::Test
{
protected:
    // The customisation's warning lines, as the program writes them.
    static QStringList Warnings() { return TqCustomizationWarning(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        CTqSettingsImpl::SetXmlWarningSource(&SettingsFileTest::Warnings);
        CTqSettingsImpl::SetProblemReporter(
            [this](const QString& problem) { m_reports.append(problem); });
        CTqSystemFilesImpl::ClearSystemPaths();
    }

    void TearDown() override
    {
        CTqSettingsImpl::SetXmlWarningSource(nullptr);
        CTqSettingsImpl::SetProblemReporter(nullptr);
        CTqSettingsImpl::SetFileNameResolver(nullptr);
        CTqSystemFilesImpl::ClearSystemPaths();
        if (HasFailure()) {
            m_folder.setAutoRemove(false);
            std::cerr << "Kept the test's folder: " << m_folder.path().toStdString() << '\n';
        }
    }

    QString PathOf(const QString& name) const { return m_folder.filePath(name); }

    // The settings file name in the test's folder, read as a profile reads
    // it (a missing file reads as empty).
    std::unique_ptr<CTqSettingsImpl> Settings(const QString& name)
    {
        auto pSettings = std::make_unique<CTqSettingsImpl>(QSettings::UserScope,
                                                           CTqString(PathOf(name)), false);
        EXPECT_TRUE(pSettings->SyncRead()) << pSettings->LastError().toStdString();
        return pSettings;
    }

    static QByteArray BytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void Store(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_folder;
    QStringList m_reports;
};
