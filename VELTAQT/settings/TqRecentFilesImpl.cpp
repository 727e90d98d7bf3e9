#include "TqRecentFilesImpl.h"

#include "TqSettingsImpl.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqPinnedFiles.h>

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// Above this many entries an Add makes room by dropping unpinned files from
// the end. A loaded list may hold more; the next Add brings it back down as
// far as its pinned entries allow.
constexpr int kMaxEntries = 10;

QString NativePath(const CTqString& path)
{
    return QDir::toNativeSeparators(path.toQString());
}

// The extension's default from the preference table: a fresh group holds
// its initial value, which only a load turns into the default.
CTqString DefaultTempExtension()
{
#define TQ_PREFERENCES_OpenSave(Name, kind, AccessorType, MemberType, persistence, setter, \
                                defaultValue, ...)                                         \
    [[maybe_unused]] const AccessorType kDefault##Name = defaultValue;
#include <TqPreferencesTable.inc>
    return kDefaultTempFileExtension;
}

} // namespace

CTqRecentFilesImpl::CTqRecentFilesImpl() = default;

CTqString CTqRecentFilesImpl::RecentFilesGroupName()
{
    return CTqString(QStringLiteral("Recent Files"));
}

CTqString CTqRecentFilesImpl::PinnedGroupName()
{
    return CTqString(RecentFilesGroupName().toQString() + QStringLiteral("/Pinned"));
}

CTqString CTqRecentFilesImpl::RecentFileName(int n)
{
    return CTqString(QStringLiteral("File ") + QString::number(n));
}

void CTqRecentFilesImpl::Clear()
{
    m_files.clear();
    CTqPinnedFiles::clearPinnedList();
}

void CTqRecentFilesImpl::Add(const CTqString& path)
{
    const QString file = NativePath(path);
    if (!QFileInfo::exists(file))
        return;

    QMap<QString, bool> pinned = CTqPinnedFiles::GetPinnedList();
    const bool bPinned = pinned.value(file, false);
    const bool bWasListed = m_files.removeOne(file);

    // Drop unpinned entries from the end until there is room; pinned ones
    // stay where they are.
    bool bFull = false;
    while (m_files.size() >= kMaxEntries) {
        int victim = m_files.size() - 1;
        while (victim >= 0 && pinned.value(m_files.at(victim), false))
            --victim;
        if (victim < 0) {
            bFull = true;
            break;
        }
        const QString dropped = m_files.at(victim);
        Remove(CTqString(dropped));
        pinned.remove(dropped);
    }

    // A list of pinned files only keeps a file it already held, at the front;
    // a new one finds no room.
    if (!bFull || bWasListed) {
        m_files.prepend(file);
        pinned.insert(file, bPinned);
    }
    CTqPinnedFiles::SetPinnedList(pinned);
}

void CTqRecentFilesImpl::Remove(const CTqString& path)
{
    const QString file = NativePath(path);
    m_files.removeAll(file);
    QMap<QString, bool> pinned = CTqPinnedFiles::GetPinnedList();
    pinned.remove(file);
    CTqPinnedFiles::SetPinnedList(pinned);
}

std::vector<CTqString> CTqRecentFilesImpl::GetFileNames()
{
    std::vector<CTqString> names;
    names.reserve(static_cast<std::size_t>(m_files.size()));
    for (const QString& file : m_files)
        names.emplace_back(file);
    return names;
}

void CTqRecentFilesImpl::Load(CTqSettingsImpl* pSettings)
{
    m_files.clear();
    CTqPinnedFiles::clearPinnedList();
    QMap<QString, bool> pinned;
    const bool bHasPinned = pSettings->HasGroup(PinnedGroupName());
    for (int n = 1;; ++n) {
        const CTqString key = RecentFileName(n);
        const QString file = pSettings->Read<QString>(RecentFilesGroupName(), key);
        if (file.isEmpty())
            break;
        m_files.append(file);
        if (bHasPinned)
            pinned.insert(file, pSettings->Read<bool>(PinnedGroupName(), key));
    }
    CTqPinnedFiles::SetPinnedList(pinned);
}

void CTqRecentFilesImpl::Save(CTqSettingsImpl* pSettings)
{
    if (pSettings->HasGroup(RecentFilesGroupName())) {
        pSettings->RemoveGroup(RecentFilesGroupName());
        pSettings->RemoveGroup(PinnedGroupName());
    }
    const QMap<QString, bool> pinned = CTqPinnedFiles::GetPinnedList();
    for (int i = 0; i < m_files.size(); ++i) {
        const CTqString key = RecentFileName(i + 1);
        pSettings->Write<QString>(RecentFilesGroupName(), key, m_files.at(i));
        pSettings->Write<bool>(PinnedGroupName(), key, pinned.value(m_files.at(i), false));
    }
}

void CTqRecentFilesImpl::saveComplete(OdDbDatabase* pDb, const OdString& actualName)
{
    if (!HasDocument(pDb))
        return;
    // The program's own temporary saves (automatic saves) are no drawings the
    // user chose; only an exact match of the extension marks one.
    const QString file = actualName.toQString();
    if (QFileInfo(file).suffix() == TempExtension())
        return;
    Add(CTqString(file));
}

void CTqRecentFilesImpl::SetDocumentFinder(DocumentFinder finder)
{
    m_findDocument = std::move(finder);
}

void CTqRecentFilesImpl::SetTempExtensionSource(TempExtensionSource source)
{
    m_tempExtension = std::move(source);
}

bool CTqRecentFilesImpl::HasDocument(OdDbDatabase* pDb) const
{
    if (!pDb)
        return false;
    if (m_findDocument)
        return m_findDocument(pDb);
    CTqDocument* pDocument = ACTIVE_DOCUMENT();
    return pDocument && pDocument->baseDatabase() == pDb;
}

QString CTqRecentFilesImpl::TempExtension() const
{
    if (m_tempExtension)
        return m_tempExtension();
    return DefaultTempExtension().toQString();
}
