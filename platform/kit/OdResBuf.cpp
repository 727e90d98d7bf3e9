#include "OdResBuf.h"

#include "OdDxfCode.h"
#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxObjectImpl.h"

#include <cwchar>
#include <limits>

ODRX_DEFINE_MEMBERS(OdResBuf, OdRxObject)

namespace {

enum class Storage
{
    None,
    Text,
    Integer,
    Real,
    Point,
    Binary,
    Handle,
    Object,
};

Storage storageFor(int restype)
{
    if (restype == OdResBuf::kRtPickSet)
        return Storage::Object;
    const OdDxfCode::Type type = OdDxfCode::_getType(restype);
    if (OdDxfCode::isIdKind(type))
        return Storage::Handle;
    switch (type) {
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
        return Storage::Text;
    case OdDxfCode::Bool:
    case OdDxfCode::Integer8:
    case OdDxfCode::Integer16:
    case OdDxfCode::Integer32:
    case OdDxfCode::Integer64:
        return Storage::Integer;
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        return Storage::Real;
    case OdDxfCode::Point:
        return Storage::Point;
    case OdDxfCode::BinaryChunk:
        return Storage::Binary;
    default:
        break;
    }
    return Storage::None;
}

template <typename T>
bool fits(OdInt64 value)
{
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

} // namespace

OdResBuf::~OdResBuf()
{
    // Release the rest of the chain node by node: letting each node release
    // its successor would recurse once per node, and a long chain of raw
    // groups would exhaust the stack.
    OdResBufPtr pRest = m_pNext;
    m_pNext.release();
    while (pRest && pRest->numRefs() == 1) {
        OdResBufPtr pAfter = pRest->m_pNext;
        pRest->m_pNext.release();
        pRest = pAfter;
    }
}

OdResBufPtr OdResBuf::newRb(int restype)
{
    OdResBufPtr pRb = OdRxObjectImpl<OdResBuf>::createObject();
    pRb->setRestype(restype);
    return pRb;
}

OdResBuf::Value OdResBuf::emptyValueFor(int restype)
{
    switch (storageFor(restype)) {
    case Storage::Text: return OdString();
    case Storage::Integer: return OdInt64(0);
    case Storage::Real: return 0.0;
    case Storage::Point: return OdGePoint3d();
    case Storage::Binary: return OdBinaryData();
    case Storage::Handle: return OdUInt64(0);
    case Storage::Object: return OdRxObjectPtr();
    case Storage::None: break;
    }
    return std::monostate();
}

void OdResBuf::setRestype(int restype)
{
    if (storageFor(restype) != storageFor(m_nRestype)) {
        m_value = emptyValueFor(restype);
        m_pIdDatabase = nullptr;
        m_nRestype = restype;
        return;
    }
    const int previous = m_nRestype;
    m_nRestype = restype;
    if (const OdInt64* pInteger = std::get_if<OdInt64>(&m_value)) {
        try {
            writeInteger(L"integer", *pInteger);   // the new width must hold the value
        } catch (const OdError&) {
            m_nRestype = previous;
            throw;
        }
    }
}

void OdResBuf::refuse(const OdChar* asked) const
{
    OdString text;
    text.format(L"Result buffer of code %d holds no %ls", m_nRestype, asked);
    throw OdError(text);
}

OdString OdResBuf::getString() const
{
    if (const OdString* pText = std::get_if<OdString>(&m_value))
        return *pText;
    if (const OdUInt64* pHandle = std::get_if<OdUInt64>(&m_value)) {
        OdString hex;
        hex.format(L"%llX", static_cast<unsigned long long>(*pHandle));
        return hex;
    }
    refuse(L"text");
}

void OdResBuf::setString(const OdString& value)
{
    if (OdString* pText = std::get_if<OdString>(&m_value)) {
        *pText = value;
        return;
    }
    if (std::holds_alternative<OdUInt64>(m_value)) {
        const bool allHex = !value.isEmpty() && value.getLength() <= 16
            && value.spanIncluding(L"0123456789abcdefABCDEF").getLength() == value.getLength();
        if (!allHex)
            throw OdError(OdString(L"Not a handle: \"") + value + L"\"");
        m_value = static_cast<OdUInt64>(std::wcstoull(value.c_str(), nullptr, 16));
        m_pIdDatabase = nullptr;
        return;
    }
    refuse(L"text");
}

OdInt64 OdResBuf::readInteger(const OdChar* asked, OdInt64 low, OdInt64 high) const
{
    const OdInt64* pInteger = std::get_if<OdInt64>(&m_value);
    if (!pInteger)
        refuse(asked);
    if (*pInteger < low || *pInteger > high) {
        OdString text;
        text.format(L"Result buffer of code %d holds %lld, too wide for %ls", m_nRestype,
                    static_cast<long long>(*pInteger), asked);
        throw OdError(text);
    }
    return *pInteger;
}

void OdResBuf::writeInteger(const OdChar* asked, OdInt64 value)
{
    OdInt64* pInteger = std::get_if<OdInt64>(&m_value);
    if (!pInteger)
        refuse(asked);
    bool fitsKind = true;
    switch (OdDxfCode::_getType(m_nRestype)) {
    case OdDxfCode::Bool: fitsKind = value == 0 || value == 1; break;
    case OdDxfCode::Integer8: fitsKind = fits<OdInt8>(value); break;
    case OdDxfCode::Integer16: fitsKind = fits<OdInt16>(value); break;
    case OdDxfCode::Integer32: fitsKind = fits<OdInt32>(value); break;
    default: break;
    }
    if (!fitsKind) {
        OdString text;
        text.format(L"%lld does not fit result buffer code %d", static_cast<long long>(value),
                    m_nRestype);
        throw OdError(text);
    }
    *pInteger = value;
}

bool OdResBuf::getBool() const
{
    return readInteger(L"boolean", std::numeric_limits<OdInt64>::min(),
                       std::numeric_limits<OdInt64>::max()) != 0;
}

void OdResBuf::setBool(bool value)
{
    writeInteger(L"boolean", value ? 1 : 0);
}

OdInt8 OdResBuf::getInt8() const
{
    return static_cast<OdInt8>(readInteger(L"8-bit integer", std::numeric_limits<OdInt8>::min(),
                                           std::numeric_limits<OdInt8>::max()));
}

void OdResBuf::setInt8(OdInt8 value)
{
    writeInteger(L"8-bit integer", value);
}

OdInt16 OdResBuf::getInt16() const
{
    return static_cast<OdInt16>(readInteger(L"16-bit integer",
                                            std::numeric_limits<OdInt16>::min(),
                                            std::numeric_limits<OdInt16>::max()));
}

void OdResBuf::setInt16(OdInt16 value)
{
    writeInteger(L"16-bit integer", value);
}

OdInt32 OdResBuf::getInt32() const
{
    return static_cast<OdInt32>(readInteger(L"32-bit integer",
                                            std::numeric_limits<OdInt32>::min(),
                                            std::numeric_limits<OdInt32>::max()));
}

void OdResBuf::setInt32(OdInt32 value)
{
    writeInteger(L"32-bit integer", value);
}

OdInt64 OdResBuf::getInt64() const
{
    return readInteger(L"64-bit integer", std::numeric_limits<OdInt64>::min(),
                       std::numeric_limits<OdInt64>::max());
}

void OdResBuf::setInt64(OdInt64 value)
{
    writeInteger(L"64-bit integer", value);
}

double OdResBuf::getDouble() const
{
    if (const double* pReal = std::get_if<double>(&m_value))
        return *pReal;
    refuse(L"real");
}

void OdResBuf::setDouble(double value)
{
    double* pReal = std::get_if<double>(&m_value);
    if (!pReal)
        refuse(L"real");
    *pReal = value;
}

OdGePoint2d OdResBuf::getPoint2d() const
{
    return getPoint3d().convert2d();
}

void OdResBuf::setPoint2d(const OdGePoint2d& value)
{
    setPoint3d(OdGePoint3d(value.x, value.y, 0.0));
}

OdGePoint3d OdResBuf::getPoint3d() const
{
    if (const OdGePoint3d* pPoint = std::get_if<OdGePoint3d>(&m_value))
        return *pPoint;
    refuse(L"point");
}

void OdResBuf::setPoint3d(const OdGePoint3d& value)
{
    OdGePoint3d* pPoint = std::get_if<OdGePoint3d>(&m_value);
    if (!pPoint)
        refuse(L"point");
    *pPoint = value;
}

const OdBinaryData& OdResBuf::getBinaryChunk() const
{
    if (const OdBinaryData* pData = std::get_if<OdBinaryData>(&m_value))
        return *pData;
    refuse(L"binary chunk");
}

void OdResBuf::setBinaryChunk(const OdBinaryData& value)
{
    OdBinaryData* pData = std::get_if<OdBinaryData>(&m_value);
    if (!pData)
        refuse(L"binary chunk");
    *pData = value;
}

OdUInt64 OdResBuf::getHandle() const
{
    if (const OdUInt64* pHandle = std::get_if<OdUInt64>(&m_value))
        return *pHandle;
    refuse(L"handle");
}

void OdResBuf::setHandle(OdUInt64 value)
{
    OdUInt64* pHandle = std::get_if<OdUInt64>(&m_value);
    if (!pHandle)
        refuse(L"handle");
    *pHandle = value;
    m_pIdDatabase = nullptr;
}

OdDbObjectId OdResBuf::getObjectId(OdDbDatabase* pDatabase) const
{
    const OdUInt64* pHandle = std::get_if<OdUInt64>(&m_value);
    if (!pHandle)
        refuse(L"object id");
    return OdDbObjectId(OdDbHandle(*pHandle), m_pIdDatabase ? m_pIdDatabase : pDatabase);
}

void OdResBuf::setObjectId(const OdDbObjectId& id)
{
    OdUInt64* pHandle = std::get_if<OdUInt64>(&m_value);
    if (!pHandle)
        refuse(L"object id");
    *pHandle = id.getHandle();
    m_pIdDatabase = id.database();
}

OdRxObjectPtr OdResBuf::getPickSet() const
{
    if (const OdRxObjectPtr* pObject = std::get_if<OdRxObjectPtr>(&m_value))
        return *pObject;
    refuse(L"selection set");
}

void OdResBuf::setPickSet(OdRxObject* pSelectionSet)
{
    OdRxObjectPtr* pObject = std::get_if<OdRxObjectPtr>(&m_value);
    if (!pObject)
        refuse(L"selection set");
    *pObject = pSelectionSet;
}

OdResBufPtr OdResBuf::setNext(OdResBuf* pNext)
{
    for (const OdResBuf* pNode = pNext; pNode; pNode = pNode->m_pNext.get()) {
        if (pNode == this)
            throw OdError(OdString(L"Linking these result buffers would close a loop"));
    }
    m_pNext = pNext;
    return m_pNext;
}

OdResBufPtr OdResBuf::last() const
{
    const OdResBuf* pNode = this;
    while (pNode->m_pNext)
        pNode = pNode->m_pNext.get();
    return OdResBufPtr(pNode);
}

OdResBufPtr OdResBuf::insert(OdResBuf* pChain)
{
    if (!pChain)
        return OdResBufPtr();
    const OdResBufPtr pKeep(pChain);
    const OdResBufPtr pRest = m_pNext;
    // Check both links before making either, so a refused insert leaves both
    // chains as they were.
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->m_pNext.get()) {
        if (pNode == this)
            throw OdError(OdString(L"Linking these result buffers would close a loop"));
    }
    pChain->last()->setNext(pRest);
    m_pNext = pChain;
    return pKeep;
}

OdResBufPtr OdResBuf::cloneChain() const
{
    OdResBufPtr pHead = newRb(m_nRestype);
    pHead->m_value = m_value;
    pHead->m_pIdDatabase = m_pIdDatabase;
    OdResBuf* pTail = pHead.get();
    for (const OdResBuf* pNode = m_pNext.get(); pNode; pNode = pNode->m_pNext.get()) {
        OdResBufPtr pCopy = newRb(pNode->m_nRestype);
        pCopy->m_value = pNode->m_value;
        pCopy->m_pIdDatabase = pNode->m_pIdDatabase;
        pTail->m_pNext = pCopy;
        pTail = pCopy.get();
    }
    return pHead;
}

OdRxObjectPtr OdResBuf::clone() const
{
    return cloneChain();
}

void OdResBuf::copyFrom(const OdRxObject* pSource)
{
    const auto* pOther = dynamic_cast<const OdResBuf*>(pSource);
    if (!pOther)
        throw OdError(eNotThatKindOfClass, OdString(L"OdResBuf"));
    m_nRestype = pOther->m_nRestype;
    m_value = pOther->m_value;
    m_pIdDatabase = pOther->m_pIdDatabase;
}

bool OdResBuf::isEqualTo(const OdRxObject* pOther) const
{
    const auto* pResBuf = dynamic_cast<const OdResBuf*>(pOther);
    return pResBuf && *this == *pResBuf;
}

bool OdResBuf::operator==(const OdResBuf& other) const
{
    if (m_nRestype != other.m_nRestype || m_value.index() != other.m_value.index()
        || m_pIdDatabase != other.m_pIdDatabase)
        return false;
    if (const OdGePoint3d* pPoint = std::get_if<OdGePoint3d>(&m_value))
        return pPoint->isEqualTo(std::get<OdGePoint3d>(other.m_value));
    return m_value == other.m_value;
}
