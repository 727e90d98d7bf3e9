#include "TqUndoControllerImpl.h"

#include "TqUndoControllerIterator.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdError.h>
#include <kit/OdRxClassMacros.h>
#include <kit/OdStreamBuf.h>

#include <QCoreApplication>
#include <QtEndian>

ODRX_DEFINE_MEMBERS(CTqUndoControllerImpl, CTqUndoController)

namespace
{

const OdBinaryData kNoRecord;

} // namespace

CTqUndoControllerImpl::CTqUndoControllerImpl()
{
    m_spillFile.SetLoadingLimit(m_nMemoryLimit);
}

void CTqUndoControllerImpl::pushData(OdStreamBuf* pStream, OdUInt32 size, OdUInt32 options)
{
    if (size > 0xFFFFFFFFu - 4 || !pushRecord(size + 4)) {
        writeLine(QT_TRANSLATE_NOOP("CTqDatabase", "Undo step too large to keep"));
        return;
    }
    OdBinaryData& record = m_records.back();
    qToLittleEndian<quint32>(options, record.begin());
    try {
        if (size)
            pStream->getBytes(record.begin() + 4, size);
    } catch (...) {
        // A short stream must not leave a record without its options entry.
        freeBackRecord();
        throw;
    }
    m_options.push_back(options);
}

bool CTqUndoControllerImpl::hasData() const
{
    return !m_records.empty() || !m_spillFile.IsEmpty();
}

OdUInt32 CTqUndoControllerImpl::popData(OdStreamBuf* pStream)
{
    // Spilled steps come back even when spilling has been switched off
    // since: hasData counts them.
    if (m_records.empty() && !m_spillFile.IsEmpty()) {
        m_spillFile.SetLoadingLimit(m_nMemoryLimit);
        if (m_spillFile.Begin(CTqUndoDiskDumper::kRead)) {
            while (m_spillFile.HasLoadedRecords()) {
                m_records.push_back(m_spillFile.PopRecord());
                m_nMemoryUsed += recordMemory(m_records.back().size());
            }
            m_spillFile.End();
        }
    }
    if (m_records.empty() || m_records.back().size() < 4)
        throw OdError(eEndOfFile);
    const OdBinaryData& record = m_records.back();
    const OdUInt32 options = qFromLittleEndian<quint32>(record.begin());
    if (record.size() > 4)
        pStream->putBytes(record.begin() + 4, record.size() - 4);
    m_nMemoryUsed -= recordMemory(record.size());
    m_records.pop_back();
    if (!m_options.empty())
        m_options.pop_back();
    return options;
}

OdRxIteratorPtr CTqUndoControllerImpl::newRecordStackIterator() const
{
    return OdRxObjectImpl<CTqUndoControllerIterator>::createObject(
        std::vector<OdUInt32>(m_options.begin(), m_options.end()));
}

void CTqUndoControllerImpl::clearData()
{
    m_spillFile.Clear();
    m_options.clear();
    m_records.clear();
    m_nMemoryUsed = 160;
}

void CTqUndoControllerImpl::StoreData(const CTqString&, CTqDatabase*) {}
void CTqUndoControllerImpl::LoadData(const CTqString&, CTqDatabase*) {}

const OdBinaryData& CTqUndoControllerImpl::GetRecordData(OdUInt32 index) const
{
    if (index >= m_records.size())
        return kNoRecord;
    return m_records[m_records.size() - 1 - index];
}

OdUInt32 CTqUndoControllerImpl::GetRecordCount() const
{
    return static_cast<OdUInt32>(m_records.size());
}

bool CTqUndoControllerImpl::pushRecord(OdUInt32 length)
{
    if (length >= m_nMemoryLimit)
        return false;
    const OdUInt64 nWithNew = OdUInt64(m_nMemoryUsed) + length;
    if (m_records.size() + 1 <= m_nRecordLimit && nWithNew <= m_nMemoryLimit) {
        m_records.emplace_back();
        m_records.back().resize(length);
        m_nMemoryUsed += recordMemory(length);
        return true;
    }
    // A spill that cannot be written keeps every record in memory and
    // falls back to dropping the oldest, each one announced.
    bool bReportEvery = false;
    if (m_bSpill && !m_records.empty()) {
        if (spillRecords()) {
            m_records.emplace_back();
            m_records.back().resize(length);
            m_nMemoryUsed += recordMemory(length);
            return true;
        }
        bReportEvery = true;
    }
    if (m_records.empty())
        return false;
    while (OdUInt64(m_nMemoryUsed) + length - frontRecordMemory() > m_nMemoryLimit) {
        dropFrontRecord();
        if (m_records.empty())
            return false;
    }
    // The oldest record's storage becomes the new one's.
    OdBinaryData storage = std::move(m_records.front());
    if (bReportEvery)
        writeLine(QT_TRANSLATE_NOOP("CTqDatabase", "Undo truncated"));
    m_nMemoryUsed = m_nMemoryUsed - storage.size() + length;
    m_records.pop_front();
    dropFrontOptions();
    storage.resize(length);
    m_records.push_back(std::move(storage));
    return true;
}

bool CTqUndoControllerImpl::spillRecords()
{
    if (!m_spillFile.Begin(CTqUndoDiskDumper::kWrite))
        return false;
    for (const OdBinaryData& record : m_records)
        m_spillFile.PushRecord(record);
    if (!m_spillFile.End())
        return false;
    for (const OdBinaryData& record : m_records)
        m_nMemoryUsed -= recordMemory(record.size());
    m_records.clear();
    return true;
}

void CTqUndoControllerImpl::setLimits(OdUInt32 recordLimit, OdUInt32 memoryLimit)
{
    m_nRecordLimit = recordLimit;
    m_nMemoryLimit = memoryLimit;
    freeExtra();
}

void CTqUndoControllerImpl::freeExtra()
{
    while (!m_records.empty()
           && (m_nMemoryLimit < m_nMemoryUsed || m_records.size() > m_nRecordLimit))
        dropFrontRecord();
}

void CTqUndoControllerImpl::freeFrontRecord()
{
    writeLine(QT_TRANSLATE_NOOP("CTqDatabase", "Undo truncated"));
    m_nMemoryUsed -= frontRecordMemory();
    m_records.pop_front();
}

void CTqUndoControllerImpl::freeBackRecord()
{
    m_nMemoryUsed -= backRecordMemory();
    m_records.pop_back();
}

OdUInt32 CTqUndoControllerImpl::frontRecordMemory() const
{
    return recordMemory(m_records.front().size());
}

OdUInt32 CTqUndoControllerImpl::backRecordMemory() const
{
    return recordMemory(m_records.back().size());
}

void CTqUndoControllerImpl::dropFrontRecord()
{
    freeFrontRecord();
    dropFrontOptions();
}

void CTqUndoControllerImpl::dropFrontOptions()
{
    const std::size_t index = m_spillFile.Count();
    if (index < m_options.size())
        m_options.erase(m_options.begin() + static_cast<std::ptrdiff_t>(index));
}

void CTqUndoControllerImpl::writeLine(const char* text) const
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return;
    CTqDocumentManager* pDocuments = pServices->GetTqDocumentManager();
    CTqDocument* pDocument = pDocuments ? pDocuments->GetActiveDocument() : nullptr;
    OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    // The line must not become an undo step of the drawing it is about.
    const bool bWasDisabled = pDb && pDb->isUndoRecordingDisabled();
    if (pDb)
        pDb->disableUndoRecording(true);
    try {
        pServices->WriteLine(CTqString(QCoreApplication::translate("CTqDatabase", text)));
    } catch (...) {
        if (pDb)
            pDb->disableUndoRecording(bWasDisabled);
        throw;
    }
    if (pDb)
        pDb->disableUndoRecording(bWasDisabled);
}
