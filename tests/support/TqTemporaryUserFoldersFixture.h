#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class CTqResourcesImpl;
class CTqResources;

// A fresh account in a temporary folder: HOME, the configuration folder
// (XDG_CONFIG_HOME, not created yet) and the temporary folder (TMPDIR) point
// into it, the product's folder name is "Plandrel", the current user version
// is kVersion and there is no previous one. Everything is put back afterwards
// and the folder is kept when the test failed.
class TqTemporaryUserFoldersFixture : public ::testing::Test
{
protected:
    static constexpr const char* kVersion = "19.1.1";

    TqTemporaryUserFoldersFixture();
    ~TqTemporaryUserFoldersFixture() override;

    void SetUp() override;
    void TearDown() override;

    QString Root() const { return m_root.path(); }
    const QTemporaryDir& RootDir() const { return m_root; }
    QString Home() const { return Root() + QStringLiteral("/home"); }
    QString Documents() const { return Home() + QStringLiteral("/Documents"); }
    QString ConfigHome() const { return Home() + QStringLiteral("/.config"); }
    QString Temp() const { return Root() + QStringLiteral("/tmp"); }
    QString UserDataRoot() const { return ConfigHome() + QStringLiteral("/Plandrel"); }
    QString VersionFolder(const QString& version) const
    {
        return UserDataRoot() + QLatin1Char('/') + version;
    }

private:
    struct SavedVariable
    {
        const char* name;
        std::optional<QByteArray> value;   // nullopt: was not set
        bool bPointed = false;
    };
    void Point(SavedVariable& variable, const QString& value);
    static void Restore(const SavedVariable& variable);

    QTemporaryDir m_root;
    SavedVariable m_home{"HOME", std::nullopt, false};
    SavedVariable m_configHome{"XDG_CONFIG_HOME", std::nullopt, false};
    SavedVariable m_temp{"TMPDIR", std::nullopt, false};
    QString m_savedNativeSettingsFolder;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    CTqResources* m_pSavedResources = nullptr;
};
