#pragma once

#include <kit/TqExport.h>

#include <QMap>
#include <QString>

// The process-wide pinned flags of the recent files, by path in native
// separators. Callers take a copy, change it and hand the whole copy back,
// so a reader never sees a half-made change.
class TQ_EXPORT CTqPinnedFiles
{
public:
    static QMap<QString, bool> GetPinnedList();
    static void SetPinnedList(const QMap<QString, bool>& pinned);
    static void clearPinnedList();
};
