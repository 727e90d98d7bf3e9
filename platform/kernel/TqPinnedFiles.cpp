#include "TqPinnedFiles.h"

namespace {

QMap<QString, bool>& PinnedMap()
{
    static QMap<QString, bool> s_pinned;
    return s_pinned;
}

} // namespace

QMap<QString, bool> CTqPinnedFiles::GetPinnedList()
{
    return PinnedMap();
}

void CTqPinnedFiles::SetPinnedList(const QMap<QString, bool>& pinned)
{
    PinnedMap() = pinned;
}

void CTqPinnedFiles::clearPinnedList()
{
    PinnedMap().clear();
}
