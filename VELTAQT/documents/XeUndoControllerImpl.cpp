#include "XeUndoControllerImpl.h"

#include <kit/OdError.h>
#include <kit/OdRxClassMacros.h>
#include <kit/OdStreamBuf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

ODRX_DEFINE_MEMBERS(CXeUndoControllerImpl, CTqUndoController)

namespace
{

const OdBinaryData kNoRecord;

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

void CXeUndoControllerImpl::StoreData(const CTqString& folder, CTqDatabase*)
{
    const QString path = folder.toQString();
    if (!IsReplaceableFolder(path))
        return;
    QDir dir(path);
    if (dir.exists())
        dir.removeRecursively();
    if (!QDir().mkpath(path))
        return;
    int number = 1;
    for (const OdBinaryData& record : m_records) {
        QFile file(recordFileName(path, number));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(reinterpret_cast<const char*>(record.begin()),
                   static_cast<qint64>(record.size()));
        file.close();
        ++number;
    }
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

