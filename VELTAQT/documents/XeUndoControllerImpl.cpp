#include "XeUndoControllerImpl.h"

#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/OdRxClassMacros.h>
#include <kit/OdStreamBuf.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

ODRX_DEFINE_MEMBERS(CXeUndoControllerImpl, CTqUndoController)

namespace
{

const OdBinaryData kNoRecord;

QString tr(const char* text)
{
    return QCoreApplication::translate("CXeUndoControllerImpl", text);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = file.errorString();
        return false;
    }
    // A short write, or one the disk refuses only when the buffer is
    // flushed or the file closed, leaves a record the reader would take
    // for a whole one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool renameFolder(const QString& from, const QString& to)
{
    return !QFileInfo::exists(to) && QDir().rename(from, to);
}

CXeUndoControllerImpl::FileOperations& fileOperations()
{
    static CXeUndoControllerImpl::FileOperations s_operations;
    return s_operations;
}

bool writeRecordFile(const QString& path, const QByteArray& bytes, QString& error)
{
    const auto& write = fileOperations().write;
    return write ? write(path, bytes, error) : writeWholeFile(path, bytes, error);
}

bool moveFolder(const QString& from, const QString& to)
{
    const auto& rename = fileOperations().rename;
    return rename ? rename(from, to) : renameFolder(from, to);
}

// A name beside path that nothing uses yet, for the old history while the
// new one moves in.
QString unusedSibling(const QString& path, const QString& suffix)
{
    for (int n = 1;; ++n) {
        const QString candidate = path + suffix + QString::number(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString recordFileName(const QString& folder, int number)
{
    return folder + QDir::separator() + QString::number(number) + QStringLiteral(".und");
}

// The folder itself, and where it leads when it exists (a link to the home
// folder is the home folder).
bool isRootOrHome(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QDir(path).isRoot())
        return true;
    const QString home = QDir::cleanPath(QDir::homePath());
    if (path == home)
        return true;
    const QString canonicalHome = QFileInfo(home).canonicalFilePath();
    return !canonicalHome.isEmpty() && path == canonicalHome;
}

} // namespace

bool CXeUndoControllerImpl::IsReplaceableFolder(const QString& folder)
{
    if (folder.trimmed().isEmpty() || QDir::isRelativePath(folder))
        return false;
    const QString clean = QDir::cleanPath(folder);
    return !isRootOrHome(clean) && !isRootOrHome(QFileInfo(clean).canonicalFilePath());
}

void CXeUndoControllerImpl::pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options)
{
    OdBinaryData record;
    record.resize(size + 4);
    qToLittleEndian<quint32>(options, record.begin());
    if (size)
        pStream->getBytes(record.begin() + 4, size);
    m_records.push_back(std::move(record));
}

bool CXeUndoControllerImpl::hasData() const
{
    return !m_records.empty();
}

OdUInt32 CXeUndoControllerImpl::popData(OdStreamBuf* pStream)
{
    if (m_records.empty() || m_records.back().size() < 4)
        throw OdError(eEndOfFile);
    const OdBinaryData& record = m_records.back();
    const OdUInt32 options = qFromLittleEndian<quint32>(record.begin());
    if (record.size() > 4)
        pStream->putBytes(record.begin() + 4, record.size() - 4);
    m_records.pop_back();
    return options;
}

OdRxIteratorPtr CXeUndoControllerImpl::newRecordStackIterator() const
{
    return OdRxIteratorPtr();
}

void CXeUndoControllerImpl::clearData()
{
    m_records.clear();
}

void CXeUndoControllerImpl::StoreData(const CTqString& folder, CTqDatabase* pDatabase)
{
    QString error;
    if (Store(folder.toQString(), &error))
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return;
    // The line must not become an undo step of the drawing it is about.
    const bool bWasDisabled = pDatabase && pDatabase->isUndoRecordingDisabled();
    if (pDatabase)
        pDatabase->disableUndoRecording(true);
    try {
        pServices->WriteLine(CTqString(
            tr("The undo history was not stored in %1: %2").arg(native(folder.toQString()), error)));
    } catch (...) {
        if (pDatabase)
            pDatabase->disableUndoRecording(bWasDisabled);
        throw;
    }
    if (pDatabase)
        pDatabase->disableUndoRecording(bWasDisabled);
}

bool CXeUndoControllerImpl::Store(const QString& folder, QString* pError) const
{
    const auto fail = [pError](const QString& why) {
        if (pError)
            *pError = why;
        return false;
    };
    if (!IsReplaceableFolder(folder))
        return fail(tr("it is not a folder that may be replaced"));
    const QString path = QDir::cleanPath(folder);
    const QFileInfo target(path);
    if (target.exists() && !target.isDir())
        return fail(tr("a file of that name is in the way"));
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        return fail(tr("the folder %1 could not be made").arg(native(parent)));

    // Beside the target, so the switch is a rename within one file system.
    QTemporaryDir staging(path + QStringLiteral(".new-XXXXXX"));
    if (!staging.isValid())
        return fail(tr("no folder could be made beside it: %1").arg(staging.errorString()));
    int number = 1;
    for (const OdBinaryData& record : m_records) {
        const QString file = recordFileName(staging.path(), number);
        // A view of the record, not a copy: a step may be large.
        const QByteArray bytes = QByteArray::fromRawData(
            reinterpret_cast<const char*>(record.begin()), static_cast<int>(record.size()));
        QString why;
        if (!writeRecordFile(file, bytes, why)) {
            return fail(tr("step %1 could not be written (%2); the previous history was kept")
                            .arg(number)
                            .arg(why));
        }
        ++number;
    }

    QString aside;
    if (target.exists()) {
        aside = unusedSibling(path, QStringLiteral(".old-"));
        if (!moveFolder(path, aside))
            return fail(tr("the previous history could not be moved aside; it was kept"));
    }
    if (!moveFolder(staging.path(), path)) {
        if (aside.isEmpty())
            return fail(tr("the new history could not be moved into place"));
        if (!moveFolder(aside, path)) {
            return fail(tr("the new history could not be moved into place; the previous one "
                           "is in %1")
                            .arg(native(aside)));
        }
        return fail(tr("the new history could not be moved into place; the previous history "
                       "was kept"));
    }
    staging.setAutoRemove(false);
    // The new history is complete in its place; an old one that will not go
    // costs disk space, not steps.
    if (!aside.isEmpty())
        QDir(aside).removeRecursively();
    return true;
}

void CXeUndoControllerImpl::SetFileOperations(FileOperations operations)
{
    fileOperations() = std::move(operations);
}

void CXeUndoControllerImpl::LoadData(const CTqString& folder, CTqDatabase*)
{
    const QString path = folder.toQString();
    if (path.isEmpty() || !QDir(path).exists())
        return;
    for (int number = 1;; ++number) {
        QFile file(recordFileName(path, number));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        OdBinaryData record;
        record.resize(static_cast<OdBinaryData::size_type>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), record.begin());
        m_records.push_back(std::move(record));
    }
}

const OdBinaryData& CXeUndoControllerImpl::GetRecordData(OdUInt32 index) const
{
    if (index >= m_records.size())
        return kNoRecord;
    return m_records[m_records.size() - 1 - index];
}

OdUInt32 CXeUndoControllerImpl::GetRecordCount() const
{
    return static_cast<OdUInt32>(m_records.size());
}

