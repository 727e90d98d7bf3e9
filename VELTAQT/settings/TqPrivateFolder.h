#pragma once

#include <kit/TqExport.h>

#include <QString>

// A folder only this user can use: a real folder (not a symbolic link) owned
// by the effective user, mode 0700. The program's temporary files go into
// such a folder, so that another user on the machine can neither create the
// folder first under its predictable name nor read or replace what is in it.
class TQ_EXPORT CTqPrivateFolder
{
public:
    enum State
    {
        Missing,   // nothing at the path
        Private,   // a real folder owned by this user
        Foreign,   // a link, a file, or a folder of another owner
    };

    // Looks at the path itself (lstat): a link is Foreign whatever it points to.
    static State Inspect(const QString& path);
    // Makes the folder (parents with the usual mode, the folder itself 0700)
    // or narrows an existing folder of ours to 0700. False, with *pError
    // saying why, when the path is Foreign or cannot be made.
    static bool Ensure(const QString& path, QString* pError);
    // A new private folder "<prefix>XXXXXX" below parent, under a name
    // nobody could have taken first (mkdtemp); empty when none could be made.
    static QString CreateUnique(const QString& parent, const QString& prefix);
};
