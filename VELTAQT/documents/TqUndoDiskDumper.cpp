#include "TqUndoDiskDumper.h"

#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>

#include <QDir>
#include <QTemporaryFile>
#include <QtEndian>

namespace
{

bool writeAll(QIODevice& device, const char* data, qint64 size)
{
    return device.write(data, size) == size;
}

bool readAt(QIODevice& device, qint64 position, char* data, qint64 size)
{
    return device.seek(position) && device.read(data, size) == size;
}

} // namespace

CTqUndoDiskDumper::CTqUndoDiskDumper()
    : m_write(&writeAll)
{
}

// The temporary file removes itself.
CTqUndoDiskDumper::~CTqUndoDiskDumper() = default;

QString CTqUndoDiskDumper::TemplateName() const
{
    QString folder = m_folder;
    if (folder.isEmpty()) {
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
        CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
        CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
        if (pFiles)
            folder = pFiles->GetTempPath().toQString();
        if (folder.isEmpty())
            folder = QDir::tempPath();
    }
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + QStringLiteral("XXXXXX.und");
}

bool CTqUndoDiskDumper::CreateDumpFile()
{
    auto pFile = std::make_unique<QTemporaryFile>(TemplateName());
    if (!pFile->open())
        return false;
    pFile->close();
    m_pFile = std::move(pFile);
    return true;
}

QString CTqUndoDiskDumper::FileName() const
{
    return m_pFile ? m_pFile->fileName() : QString();
}

bool CTqUndoDiskDumper::Begin(Mode mode)
{
    if (!m_pFile && !CreateDumpFile())
        return false;
    m_mode = mode;
    if (!m_pFile->open())
        return false;
    if (mode == kRead)
        Load();
    return true;
}

void CTqUndoDiskDumper::Load()
{
    qint64 position = m_pFile->size();
    OdUInt64 nLoaded = 0;
    while (position >= 4) {
        quint32 length = 0;
        char lengthBytes[4];
        if (!readAt(*m_pFile, position - 4, lengthBytes, 4))
            break;
        length = qFromLittleEndian<quint32>(lengthBytes);
        if (length > position - 4)
            break;      // damaged: leave the rest where it is
        const OdUInt64 nMemory = recordMemory(length);
        if (!m_records.empty() && nLoaded + nMemory > m_nLoadingLimit)
            break;      // stays in the file for the next load
        const qint64 start = position - 4 - length;
        OdBinaryData record;
        record.resize(length);
        if (length && !readAt(*m_pFile, start, reinterpret_cast<char*>(record.begin()), length))
            break;
        nLoaded += nMemory;
        m_records.push_front(std::move(record));
        position = start;
    }
    m_pFile->resize(position);
}

bool CTqUndoDiskDumper::End()
{
    if (!m_pFile)
        return false;
    bool bWritten = true;
    if (m_mode == kWrite) {
        const qint64 size = m_pFile->size();
        bWritten = m_pFile->seek(size);
        for (const OdBinaryData& record : m_records) {
            if (!bWritten)
                break;
            char lengthBytes[4];
            qToLittleEndian<quint32>(static_cast<quint32>(record.size()), lengthBytes);
            bWritten = m_write(*m_pFile, reinterpret_cast<const char*>(record.begin()),
                               static_cast<qint64>(record.size()))
                       && m_write(*m_pFile, lengthBytes, 4);
        }
        if (!bWritten) {
            // Half a record at the end would be read back as garbage.
            m_pFile->resize(size);
            m_nCount -= static_cast<OdUInt32>(m_records.size());
        }
        m_records.clear();
    }
    m_pFile->close();
    return bWritten;
}

void CTqUndoDiskDumper::PushRecord(const OdBinaryData& record)
{
    m_records.push_back(record);
    ++m_nCount;
}

OdBinaryData CTqUndoDiskDumper::PopRecord()
{
    if (m_records.empty())
        return OdBinaryData();
    OdBinaryData record = std::move(m_records.front());
    m_records.pop_front();
    --m_nCount;
    return record;
}

void CTqUndoDiskDumper::Clear()
{
    m_pFile.reset();
    m_records.clear();
    m_nCount = 0;
}
