#include "OdDbUndoFiler.h"

#include "OdError.h"


OdRxClass* OdDbUndoFiler::recordClass(OdUInt32 index) const
{
    return recordAt(index).pClass.get();
}

OdUInt64 OdDbUndoFiler::recordLength(OdUInt32 index) const
{
    return endOf(index) - recordAt(index).start;
}

const OdDbUndoFiler::Record& OdDbUndoFiler::recordAt(OdUInt32 index) const
{
    if (index >= m_records.size())
        throw OdError_InvalidIndex();
    return m_records[index];
}

OdUInt64 OdDbUndoFiler::endOf(std::size_t index) const
{
    return index + 1 < m_records.size() ? m_records[index + 1].start : m_bytes.length();
}

void OdDbUndoFiler::openRecord(OdUInt32 index)
{
    const Record& record = recordAt(index);
    m_bReading = true;
    m_nRecordStart = record.start;
    m_nRecordEnd = endOf(index);
    m_bytes.seek(static_cast<OdInt64>(m_nRecordStart), OdDb::kSeekFromStart);
}

void OdDbUndoFiler::truncate(OdUInt32 count)
{
    if (count >= m_records.size())
        return;
    // The bytes after the kept records stay behind unread: a group is never
    // written again once it has been replayed, and only the table says where
    // its last record ends.
    const OdUInt64 end = m_records[count].start;
    m_records.resize(count);
    m_bytes = OdDbMemoryDwgFiler(std::vector<OdUInt8>(
        m_bytes.bytes().begin(), m_bytes.bytes().begin() + static_cast<std::ptrdiff_t>(end)));
    m_nRecordStart = m_nRecordEnd = 0;
}

OdUInt64 OdDbUndoFiler::tell() const
{
    if (m_bReading)
        return m_bytes.tell() - m_nRecordStart;
    return m_records.empty() ? 0 : m_bytes.tell() - m_records.back().start;
}

void OdDbUndoFiler::seek(OdInt64 offset, OdDb::FilerSeekType seekType)
{
    requireReading();
    OdInt64 origin = 0;
    switch (seekType) {
    case OdDb::kSeekFromStart: origin = 0; break;
    case OdDb::kSeekFromCurrent: origin = static_cast<OdInt64>(tell()); break;
    case OdDb::kSeekFromEnd: origin = static_cast<OdInt64>(m_nRecordEnd - m_nRecordStart); break;
    default: throw OdError(OdString(L"Unknown filer seek origin"));
    }
    const OdInt64 target = origin + offset;
    const OdInt64 length = static_cast<OdInt64>(m_nRecordEnd - m_nRecordStart);
    if (target < 0 || target > length) {
        OdString text;
        text.format(L"Undo record seek to %lld lies outside the record (%lld bytes)",
                    static_cast<long long>(target), static_cast<long long>(length));
        throw OdError(target < 0 ? eInvalidInput : eEndOfFile, text);
    }
    m_bytes.seek(static_cast<OdInt64>(m_nRecordStart) + target, OdDb::kSeekFromStart);
}

OdDbMemoryDwgFiler& OdDbUndoFiler::writer()
{
    if (m_bReading)
        throw OdError(eNotApplicable, OdString(L"an undo group being replayed takes no records"));
    if (m_records.empty())
        throw OdError(eInvalidInput, OdString(L"an undo record starts with its class"));
    return m_bytes;
}

void OdDbUndoFiler::requireReading() const
{
    if (!m_bReading)
        throw OdError(eNotApplicable, OdString(L"no undo record is open for reading"));
}

template <typename Read>
auto OdDbUndoFiler::bounded(Read read)
{
    requireReading();
    const OdUInt64 start = m_bytes.tell();
    auto value = read();
    if (m_bytes.tell() > m_nRecordEnd) {
        m_bytes.seek(static_cast<OdInt64>(start), OdDb::kSeekFromStart);
        OdString text;
        text.format(L"Read at %llu runs past the end of the undo record (%llu bytes)",
                    static_cast<unsigned long long>(start - m_nRecordStart),
                    static_cast<unsigned long long>(m_nRecordEnd - m_nRecordStart));
        throw OdError(eEndOfFile, text);
    }
    return value;
}

void OdDbUndoFiler::wrBool(bool value) { writer().wrBool(value); }
void OdDbUndoFiler::wrInt8(OdInt8 value) { writer().wrInt8(value); }
void OdDbUndoFiler::wrInt16(OdInt16 value) { writer().wrInt16(value); }
void OdDbUndoFiler::wrInt32(OdInt32 value) { writer().wrInt32(value); }
void OdDbUndoFiler::wrInt64(OdInt64 value) { writer().wrInt64(value); }
void OdDbUndoFiler::wrDouble(double value) { writer().wrDouble(value); }
void OdDbUndoFiler::wrString(const OdString& value) { writer().wrString(value); }
void OdDbUndoFiler::wrPoint2d(const OdGePoint2d& value) { writer().wrPoint2d(value); }
void OdDbUndoFiler::wrPoint3d(const OdGePoint3d& value) { writer().wrPoint3d(value); }
void OdDbUndoFiler::wrVector3d(const OdGeVector3d& value) { writer().wrVector3d(value); }
void OdDbUndoFiler::wrBytes(const void* pData, OdUInt32 count) { writer().wrBytes(pData, count); }
void OdDbUndoFiler::wrSoftPointerId(const OdDbObjectId& id) { writer().wrSoftPointerId(id); }
void OdDbUndoFiler::wrHardPointerId(const OdDbObjectId& id) { writer().wrHardPointerId(id); }
void OdDbUndoFiler::wrSoftOwnershipId(const OdDbObjectId& id) { writer().wrSoftOwnershipId(id); }
void OdDbUndoFiler::wrHardOwnershipId(const OdDbObjectId& id) { writer().wrHardOwnershipId(id); }
void OdDbUndoFiler::wrAddress(const void* pAddress) { writer().wrAddress(pAddress); }

void OdDbUndoFiler::wrClass(const OdRxClass* pClass)
{
    if (m_bReading)
        throw OdError(eNotApplicable, OdString(L"an undo group being replayed takes no records"));
    if (!pClass)
        throw OdError(eNotRegistered, OdString(L"an undo record needs a class"));
    m_records.push_back(Record{OdRxClassPtr(pClass), m_bytes.length()});
}

bool OdDbUndoFiler::rdBool()
{
    return bounded([this] { return m_bytes.rdBool(); });
}

OdInt8 OdDbUndoFiler::rdInt8()
{
    return bounded([this] { return m_bytes.rdInt8(); });
}

OdInt16 OdDbUndoFiler::rdInt16()
{
    return bounded([this] { return m_bytes.rdInt16(); });
}

OdInt32 OdDbUndoFiler::rdInt32()
{
    return bounded([this] { return m_bytes.rdInt32(); });
}

OdInt64 OdDbUndoFiler::rdInt64()
{
    return bounded([this] { return m_bytes.rdInt64(); });
}

double OdDbUndoFiler::rdDouble()
{
    return bounded([this] { return m_bytes.rdDouble(); });
}

OdString OdDbUndoFiler::rdString()
{
    return bounded([this] { return m_bytes.rdString(); });
}

OdGePoint2d OdDbUndoFiler::rdPoint2d()
{
    return bounded([this] { return m_bytes.rdPoint2d(); });
}

OdGePoint3d OdDbUndoFiler::rdPoint3d()
{
    return bounded([this] { return m_bytes.rdPoint3d(); });
}

OdGeVector3d OdDbUndoFiler::rdVector3d()
{
    return bounded([this] { return m_bytes.rdVector3d(); });
}

void OdDbUndoFiler::rdBytes(void* pData, OdUInt32 count)
{
    requireReading();
    // Checked before copying, so a short record leaves pData untouched.
    if (count > m_nRecordEnd - m_bytes.tell()) {
        OdString text;
        text.format(L"Read of %u bytes runs past the end of the undo record", count);
        throw OdError(eEndOfFile, text);
    }
    m_bytes.rdBytes(pData, count);
}

OdDbObjectId OdDbUndoFiler::rdSoftPointerId()
{
    return bounded([this] { return m_bytes.rdSoftPointerId(); });
}

OdDbObjectId OdDbUndoFiler::rdHardPointerId()
{
    return bounded([this] { return m_bytes.rdHardPointerId(); });
}

OdDbObjectId OdDbUndoFiler::rdSoftOwnershipId()
{
    return bounded([this] { return m_bytes.rdSoftOwnershipId(); });
}

OdDbObjectId OdDbUndoFiler::rdHardOwnershipId()
{
    return bounded([this] { return m_bytes.rdHardOwnershipId(); });
}

const void* OdDbUndoFiler::rdAddress()
{
    return bounded([this] { return m_bytes.rdAddress(); });
}

OdRxClass* OdDbUndoFiler::rdClass()
{
    throw OdError(eNotApplicable,
                  OdString(L"an undo record holds no class marker of its own"));
}

std::vector<OdUInt8> OdDbUndoFiler::toBytes() const
{
    OdDbMemoryDwgFiler out;
    out.wrInt32(static_cast<OdInt32>(m_records.size()));
    const std::vector<OdUInt8>& bytes = m_bytes.bytes();
    for (std::size_t index = 0; index < m_records.size(); ++index) {
        const Record& record = m_records[index];
        const OdUInt64 length = endOf(index) - record.start;
        out.wrClass(record.pClass.get());
        out.wrInt64(static_cast<OdInt64>(length));
        out.wrBytes(bytes.data() + record.start, static_cast<OdUInt32>(length));
    }
    return out.bytes();
}

std::unique_ptr<OdDbUndoFiler> OdDbUndoFiler::fromBytes(const std::vector<OdUInt8>& bytes)
{
    const auto damaged = [](const wchar_t* what) {
        return OdError(eInvalidUndoRecord, OdString(L"a damaged undo step: ") + OdString(what));
    };
    OdDbMemoryDwgFiler in(bytes);
    auto pGroup = std::make_unique<OdDbUndoFiler>();
    try {
        const OdInt32 count = in.rdInt32();
        if (count < 0)
            throw damaged(L"a negative record count");
        pGroup->m_records.reserve(static_cast<std::size_t>(count));
        for (OdInt32 index = 0; index < count; ++index) {
            OdRxClass* pClass = in.rdClass();
            if (!pClass)
                throw damaged(L"a record without a class");
            const OdInt64 length = in.rdInt64();
            if (length < 0 || static_cast<OdUInt64>(length) > in.length() - in.tell())
                throw damaged(L"a record longer than the step");
            pGroup->m_records.push_back(Record{OdRxClassPtr(pClass), pGroup->m_bytes.length()});
            pGroup->m_bytes.wrBytes(bytes.data() + in.tell(), static_cast<OdUInt32>(length));
            in.seek(length, OdDb::kSeekFromCurrent);
        }
    } catch (const OdError& error) {
        if (error.code() == eEndOfFile)
            throw damaged(L"cut short");
        throw;
    }
    if (in.tell() != in.length())
        throw damaged(L"bytes after the last record");
    return pGroup;
}
