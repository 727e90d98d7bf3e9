#pragma once

#include "support/TqTemporaryUserFoldersFixture.h"

#include <kernel/TqLanguageManager.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class CTqResourcesImpl;
class CTqResources;

// Makes folder the process's working folder for the object's lifetime.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& folder)
        : m_saved(QDir::currentPath()), m_bSet(QDir::setCurrent(folder))
    {
    }
    ~WorkingFolder() { QDir::setCurrent(m_saved); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool IsSet() const { return m_bSet; }

private:
    QString m_saved;
    bool m_bSet;
};

// Deletes path, but only when it lies strictly inside root: an empty or
// relative path (QDir("") is the working folder) or one outside root fails
// the test and deletes nothing.
void RemoveInside(const QTemporaryDir& root, const QString& path);

// A fresh account (see TqTemporaryUserFoldersFixture) and an installed program
// beside it: Root()/app/bin is the application folder, with the shipped
// "../Default Files/" (version.xml of kVersion and one file per shipped
// folder), "../Fonts/" and "../Resources/<language>/" help files. Four
// languages ("/en", "/de", "/en", "/fr"; id 0 is English), the login name
// "tester", the product "Plandrel" with its predefined group file, and the
// building problems collected in Reports().
class BuildPathsFixture : public TqTemporaryUserFoldersFixture
{
protected:
    BuildPathsFixture();
    ~BuildPathsFixture() override;

    void SetUp() override;
    void TearDown() override;

    QString Application() const { return Root() + QStringLiteral("/app/bin"); }
    QString Shipped(const QString& relative) const;   // below the application folder, cleaned
    QString Version() const { return VersionFolder(QString::fromLatin1(kVersion)); }
    const QStringList& Reports() const { return m_reports; }

    static void Store(const QString& path, const QByteArray& bytes);
    static QByteArray BytesOf(const QString& path);

private:
    QStringList m_reports;
    std::unique_ptr<CTqLanguageManager> m_pLanguages;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    CTqResources* m_pSavedResources = nullptr;
};
