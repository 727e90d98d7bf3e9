#pragma once

#include <kit/TqExport.h>

#include <QByteArray>
#include <QString>

#include <map>

// The cloud-storage browser: the cloud drawings this machine holds local
// copies of, each known by its storage identifier. A drawing's references
// (images, external references) are resolved beside its local copy. The
// program has one browser while cloud storage is available (SetOsmeriaBrowser);
// without one, cloud drawings are searched like any other drawing.
class TQ_EXPORT CTqOsmeriaBrowser
{
public:
    // Records the local copy of the cloud file id; an empty path forgets it.
    void AddFile(const QByteArray& id, const QString& localPath);
    bool KnowsFile(const QByteArray& id) const;
    // The existing local file that name denotes relative to the cloud file
    // id (a relative name in its folder, an absolute name as it is); empty
    // when the file is unknown or there is no such local file.
    QString ResolveRelativePath(const QByteArray& id, const QString& name) const;
    // Whether the storage service holds name: the local copy of a known
    // cloud file.
    bool StorageHasFile(const QString& name) const;

    // The program is crashing: the local copies may hold changes the
    // storage never received, so they are no longer taken as the storage's
    // files (the next session must compare them first).
    void ApplicationCrashed() { m_bCrashed = true; }
    bool HasCrashed() const { return m_bCrashed; }

private:
    std::map<QByteArray, QString> m_localCopies;   // identifier -> local path
    bool m_bCrashed = false;
};

// Null while there is no cloud storage.
TQ_EXPORT CTqOsmeriaBrowser* GetOsmeriaBrowser();
TQ_EXPORT void SetOsmeriaBrowser(CTqOsmeriaBrowser* pBrowser);
