#include "TqProfileManagerImpl.h"

#include "TqSystemFilesImpl.h"

#include <QDir>

QString CTqProfileManagerImpl::GetUserDataPath(const CTqString& first, const CTqString& second)
{
    const QString root =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData, false, false, false)
            .toQString();
    // Without a root the parts alone would name a folder below the working
    // folder or, cleaned, below "/".
    if (root.isEmpty())
        return QString();
    const QString separator = QDir::separator();
    return QDir::toNativeSeparators(QDir::cleanPath(root + separator + first.toQString()
                                                    + separator + second.toQString()
                                                    + separator));
}

CTqString CTqProfileManagerImpl::GetProgramDataFolder(const CTqString& inner,
                                                      const CTqString& outer)
{
    const QString shared = QStringLiteral("/Users/Shared");
    if (!QDir(shared).exists())
        return CTqString(QStringLiteral("."));
    const QString separator = QDir::separator();
    return CTqString(shared + separator + outer.toQString() + separator + inner.toQString());
}
