#include "OdDbMemoryDwgFiler.h"

#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"

#include <cstring>
#include <string>

OdDbMemoryDwgFiler::OdDbMemoryDwgFiler(std::vector<OdUInt8> bytes) : m_bytes(std::move(bytes))
{
}

void OdDbMemoryDwgFiler::clear()
{
    m_bytes.clear();
    m_nPosition = 0;
}

void OdDbMemoryDwgFiler::seek(OdInt64 offset, OdDb::FilerSeekType seekType)
{
    OdInt64 origin = 0;
    switch (seekType) {
    case OdDb::kSeekFromStart: origin = 0; break;
    case OdDb::kSeekFromCurrent: origin = static_cast<OdInt64>(m_nPosition); break;
    case OdDb::kSeekFromEnd: origin = static_cast<OdInt64>(m_bytes.size()); break;
    default: throw OdError(OdString(L"Unknown filer seek origin"));
    }
    const OdInt64 target = origin + offset;
    if (target < 0) {
        OdString text;
        text.format(L"Filer seek to %lld lies before the start", static_cast<long long>(target));
        throw OdError(eInvalidInput, text);
    }
    if (target > static_cast<OdInt64>(m_bytes.size())) {
        OdString text;
        text.format(L"Filer seek to %lld lies past the end (%llu bytes)",
                    static_cast<long long>(target),
                    static_cast<unsigned long long>(m_bytes.size()));
        throw OdError(eEndOfFile, text);
    }
    m_nPosition = static_cast<std::size_t>(target);
}

void OdDbMemoryDwgFiler::put(const void* pData, std::size_t count)
{
    if (m_nPosition + count > m_bytes.size())
        m_bytes.resize(m_nPosition + count);
    if (count != 0)
        std::memcpy(m_bytes.data() + m_nPosition, pData, count);
    m_nPosition += count;
}

void OdDbMemoryDwgFiler::requireAvailable(std::size_t count) const
{
    if (count > m_bytes.size() - m_nPosition) {
        OdString text;
        text.format(L"Filer read of %llu bytes at %llu runs past the end (%llu bytes)",
                    static_cast<unsigned long long>(count),
                    static_cast<unsigned long long>(m_nPosition),
                    static_cast<unsigned long long>(m_bytes.size()));
        throw OdError(eEndOfFile, text);
    }
}

void OdDbMemoryDwgFiler::putUnsigned(OdUInt64 value, int byteCount)
{
    OdUInt8 little[8];
    for (int i = 0; i < byteCount; ++i)
        little[i] = static_cast<OdUInt8>(value >> (8 * i));
    put(little, static_cast<std::size_t>(byteCount));
}

OdUInt64 OdDbMemoryDwgFiler::getUnsigned(int byteCount)
{
    requireAvailable(static_cast<std::size_t>(byteCount));
    OdUInt64 value = 0;
    for (int i = 0; i < byteCount; ++i)
        value |= static_cast<OdUInt64>(m_bytes[m_nPosition + static_cast<std::size_t>(i)])
            << (8 * i);
    m_nPosition += static_cast<std::size_t>(byteCount);
    return value;
}

void OdDbMemoryDwgFiler::wrBool(bool value) { putUnsigned(value ? 1 : 0, 1); }
void OdDbMemoryDwgFiler::wrInt8(OdInt8 value) { putUnsigned(static_cast<OdUInt8>(value), 1); }
void OdDbMemoryDwgFiler::wrInt16(OdInt16 value) { putUnsigned(static_cast<OdUInt16>(value), 2); }
void OdDbMemoryDwgFiler::wrInt32(OdInt32 value) { putUnsigned(static_cast<OdUInt32>(value), 4); }
void OdDbMemoryDwgFiler::wrInt64(OdInt64 value) { putUnsigned(static_cast<OdUInt64>(value), 8); }

void OdDbMemoryDwgFiler::wrDouble(double value)
{
    OdUInt64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putUnsigned(bits, 8);
}

void OdDbMemoryDwgFiler::wrString(const OdString& value)
{
    const std::string utf8 = value.toUtf8();
    wrInt32(static_cast<OdInt32>(utf8.size()));
    put(utf8.data(), utf8.size());
}

void OdDbMemoryDwgFiler::wrPoint2d(const OdGePoint2d& value)
{
    wrDouble(value.x);
    wrDouble(value.y);
}

void OdDbMemoryDwgFiler::wrPoint3d(const OdGePoint3d& value)
{
    wrDouble(value.x);
    wrDouble(value.y);
    wrDouble(value.z);
}

void OdDbMemoryDwgFiler::wrVector3d(const OdGeVector3d& value)
{
    wrDouble(value.x);
    wrDouble(value.y);
    wrDouble(value.z);
}

void OdDbMemoryDwgFiler::wrBytes(const void* pData, OdUInt32 count)
{
    put(pData, count);
}

void OdDbMemoryDwgFiler::writeId(const OdDbObjectId& id)
{
    wrInt64(static_cast<OdInt64>(OdUInt64(id.getHandle())));
    wrAddress(id.database());
}

void OdDbMemoryDwgFiler::wrSoftPointerId(const OdDbObjectId& id) { writeId(id); }
void OdDbMemoryDwgFiler::wrHardPointerId(const OdDbObjectId& id) { writeId(id); }
void OdDbMemoryDwgFiler::wrSoftOwnershipId(const OdDbObjectId& id) { writeId(id); }
void OdDbMemoryDwgFiler::wrHardOwnershipId(const OdDbObjectId& id) { writeId(id); }

void OdDbMemoryDwgFiler::wrAddress(const void* pAddress)
{
    putUnsigned(reinterpret_cast<std::uintptr_t>(pAddress), 8);
}

void OdDbMemoryDwgFiler::wrClass(const OdRxClass* pClass)
{
    wrString(pClass ? pClass->name() : OdString());
}

bool OdDbMemoryDwgFiler::rdBool()
{
    return getUnsigned(1) != 0;
}

OdInt8 OdDbMemoryDwgFiler::rdInt8() { return static_cast<OdInt8>(getUnsigned(1)); }
OdInt16 OdDbMemoryDwgFiler::rdInt16() { return static_cast<OdInt16>(getUnsigned(2)); }
OdInt32 OdDbMemoryDwgFiler::rdInt32() { return static_cast<OdInt32>(getUnsigned(4)); }
OdInt64 OdDbMemoryDwgFiler::rdInt64() { return static_cast<OdInt64>(getUnsigned(8)); }

double OdDbMemoryDwgFiler::rdDouble()
{
    const OdUInt64 bits = getUnsigned(8);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

OdString OdDbMemoryDwgFiler::rdString()
{
    const std::size_t start = m_nPosition;
    const OdInt32 length = rdInt32();
    try {
        if (length < 0)
            throw OdError(eEndOfFile, OdString(L"Filer string has a negative length"));
        requireAvailable(static_cast<std::size_t>(length));
    } catch (const OdError&) {
        m_nPosition = start;
        throw;
    }
    const std::string utf8(reinterpret_cast<const char*>(m_bytes.data() + m_nPosition),
                           static_cast<std::size_t>(length));
    m_nPosition += static_cast<std::size_t>(length);
    return OdString::fromUtf8(utf8);
}

OdGePoint2d OdDbMemoryDwgFiler::rdPoint2d()
{
    requireAvailable(16);
    const double x = rdDouble();
    return OdGePoint2d(x, rdDouble());
}

OdGePoint3d OdDbMemoryDwgFiler::rdPoint3d()
{
    requireAvailable(24);
    const double x = rdDouble();
    const double y = rdDouble();
    return OdGePoint3d(x, y, rdDouble());
}

OdGeVector3d OdDbMemoryDwgFiler::rdVector3d()
{
    requireAvailable(24);
    const double x = rdDouble();
    const double y = rdDouble();
    return OdGeVector3d(x, y, rdDouble());
}

void OdDbMemoryDwgFiler::rdBytes(void* pData, OdUInt32 count)
{
    requireAvailable(count);
    if (count != 0)
        std::memcpy(pData, m_bytes.data() + m_nPosition, count);
    m_nPosition += count;
}

OdDbObjectId OdDbMemoryDwgFiler::readId()
{
    requireAvailable(16);
    const OdUInt64 handle = static_cast<OdUInt64>(rdInt64());
    // The address is only ever handed back as the database it was.
    auto* pDatabase = static_cast<OdDbDatabase*>(const_cast<void*>(rdAddress()));
    return OdDbObjectId(OdDbHandle(handle), pDatabase);
}

OdDbObjectId OdDbMemoryDwgFiler::rdSoftPointerId() { return readId(); }
OdDbObjectId OdDbMemoryDwgFiler::rdHardPointerId() { return readId(); }
OdDbObjectId OdDbMemoryDwgFiler::rdSoftOwnershipId() { return readId(); }
OdDbObjectId OdDbMemoryDwgFiler::rdHardOwnershipId() { return readId(); }

const void* OdDbMemoryDwgFiler::rdAddress()
{
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(getUnsigned(8)));
}

OdRxClass* OdDbMemoryDwgFiler::rdClass()
{
    const std::size_t start = m_nPosition;
    const OdString name = rdString();
    if (name.isEmpty())
        return nullptr;
    OdRxDictionary* pClasses = odrxClassDictionary();
    OdRxClass* pClass = nullptr;
    if (pClasses)
        pClass = dynamic_cast<OdRxClass*>(pClasses->getAt(name).get());
    if (!pClass) {
        m_nPosition = start;
        throw OdError(eNotRegistered, name);
    }
    return pClass;
}
