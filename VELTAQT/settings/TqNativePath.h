#pragma once

#include <kernel/TqString.h>

#include <QDir>
#include <QString>

// How the settings build and show paths: joined with the platform's
// separator, and in the platform's form wherever a path is stored or shown
// to the user.
namespace TqNativePath {

inline QString separator()
{
    return QString(QDir::separator());
}

inline QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

inline CTqString native(const CTqString& path)
{
    return CTqString(QDir::toNativeSeparators(path.toQString()));
}

} // namespace TqNativePath
