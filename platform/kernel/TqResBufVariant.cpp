#include "TqResBufVariant.h"

#include "TqDatabase.h"

#include <kit/OdDbDwgFiler.h>
#include <kit/OdDxfCode.h>
#include <kit/OdError.h>

#include <climits>
#include <cmath>
#include <type_traits>

namespace {

// Result-buffer codes this variant writes; see the table in the header.
constexpr int kCodeUnsigned = 160;
constexpr int kCodeVector = 210;
constexpr int kCodeObjectId = 330;

OdString TypeName(std::size_t index)
{
    static const wchar_t* const kNames[] = {
        L"no value", L"short", L"int", L"unsigned int", L"bool", L"signed char", L"double",
        L"code page", L"line weight", L"proxy image", L"string", L"2D point", L"3D point",
        L"vector", L"object id", L"date",
    };
    return index < sizeof kNames / sizeof kNames[0] ? OdString(kNames[index]) : OdString();
}

} // namespace

CTqResBufVariant::CTqResBufVariant(short value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(int value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(unsigned int value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(bool value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(signed char value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(double value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(OdCodePageId value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(OdDb::LineWeight value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(OdDb::ProxyImage value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(const OdString& value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(const OdGePoint2d& value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(const OdGePoint3d& value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(const OdGeVector3d& value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(const OdDbObjectId& value) : m_value(value) {}
CTqResBufVariant::CTqResBufVariant(const OdTimeStamp& value) : m_value(value) {}

CTqResBufVariant::CTqResBufVariant(OdSmartPtr<OdResBuf> pResBuf,
                                   const CTqDatabase* pDatabase)
{
    if (!pResBuf)
        return;
    const int code = pResBuf->restype();
    const OdDxfCode::Type type = OdDxfCode::_getType(code);
    if (OdDxfCode::isIdKind(type)) {
        // Ids only name objects; the database is not changed through them.
        m_value = pResBuf->getObjectId(const_cast<CTqDatabase*>(pDatabase));
        return;
    }
    switch (type) {
    case OdDxfCode::Unknown:
        if (code == OdResBuf::kRtNone)
            return;
        break;
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
        m_value = pResBuf->getString();
        return;
    case OdDxfCode::Bool:
        m_value = pResBuf->getBool();
        return;
    case OdDxfCode::Integer8:
        m_value = static_cast<signed char>(pResBuf->getInt8());
        return;
    case OdDxfCode::Integer16:
        m_value = static_cast<short>(pResBuf->getInt16());
        return;
    case OdDxfCode::Integer32:
        m_value = static_cast<int>(pResBuf->getInt32());
        return;
    case OdDxfCode::Integer64: {
        // Only unsigned int travels this wide; a negative value that fits an
        // int is still a value this variant can hold.
        const OdInt64 value = pResBuf->getInt64();
        if (value >= 0 && value <= static_cast<OdInt64>(UINT_MAX))
            m_value = static_cast<unsigned int>(value);
        else if (value >= INT_MIN && value < 0)
            m_value = static_cast<int>(value);
        else
            break;
        return;
    }
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        m_value = pResBuf->getDouble();
        return;
    case OdDxfCode::Point:
        if (code == OdResBuf::kRtPoint2d) {
            m_value = pResBuf->getPoint2d();
        } else if (code >= 210 && code <= 239) {
            // Extrusion directions and other vectors of the DXF groups.
            const OdGePoint3d point = pResBuf->getPoint3d();
            m_value = OdGeVector3d(point.x, point.y, point.z);
        } else {
            m_value = pResBuf->getPoint3d();
        }
        return;
    case OdDxfCode::BinaryChunk:
    default:
        break;
    }
    OdString text;
    text.format(L"A variable value cannot come from a result buffer of code %d", code);
    throw OdError(eInvalidInput, text);
}

CTqResBufVariant::~CTqResBufVariant() = default;

OdSmartPtr<OdResBuf> CTqResBufVariant::GetResBuf() const
{
    return std::visit(
        [](const auto& value) -> OdResBufPtr {
            using T = std::decay_t<decltype(value)>;
            OdResBufPtr pRb;
            if constexpr (std::is_same_v<T, std::monostate>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtNone);
            } else if constexpr (std::is_same_v<T, short> || std::is_same_v<T, signed char>
                                 || std::is_same_v<T, bool>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtInt16);
                pRb->setInt16(static_cast<OdInt16>(value));
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, OdCodePageId>
                                 || std::is_same_v<T, OdDb::LineWeight>
                                 || std::is_same_v<T, OdDb::ProxyImage>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtInt32);
                pRb->setInt32(static_cast<OdInt32>(value));
            } else if constexpr (std::is_same_v<T, unsigned int>) {
                pRb = OdResBuf::newRb(kCodeUnsigned);
                pRb->setInt64(static_cast<OdInt64>(value));
            } else if constexpr (std::is_same_v<T, double>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtDouble);
                pRb->setDouble(value);
            } else if constexpr (std::is_same_v<T, OdTimeStamp>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtDouble);
                pRb->setDouble(value.julianDate());
            } else if constexpr (std::is_same_v<T, OdString>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtString);
                pRb->setString(value);
            } else if constexpr (std::is_same_v<T, OdGePoint2d>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtPoint2d);
                pRb->setPoint2d(value);
            } else if constexpr (std::is_same_v<T, OdGePoint3d>) {
                pRb = OdResBuf::newRb(OdResBuf::kRtPoint3d);
                pRb->setPoint3d(value);
            } else if constexpr (std::is_same_v<T, OdGeVector3d>) {
                pRb = OdResBuf::newRb(kCodeVector);
                pRb->setPoint3d(OdGePoint3d(value.x, value.y, value.z));
            } else {
                static_assert(std::is_same_v<T, OdDbObjectId>);
                pRb = OdResBuf::newRb(kCodeObjectId);
                pRb->setObjectId(value);
            }
            return pRb;
        },
        m_value);
}

void CTqResBufVariant::Refuse(const wchar_t* asked) const
{
    OdString text;
    text.format(L"A variable value of type %ls cannot be read as %ls",
                TypeName(m_value.index()).c_str(), asked);
    throw OdError(eInvalidInput, text);
}

bool CTqResBufVariant::IntegerValue(long long& value) const
{
    return std::visit(
        [&value](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                value = static_cast<long long>(held);
                return true;
            } else {
                return false;
            }
        },
        m_value);
}

long long CTqResBufVariant::IntegerIn(long long low, long long high, const wchar_t* asked) const
{
    long long value = 0;
    if (!IntegerValue(value))
        Refuse(asked);
    if (value < low || value > high) {
        OdString text;
        text.format(L"The variable value %lld is out of the range of %ls", value, asked);
        throw OdError(eInvalidInput, text);
    }
    return value;
}

CTqResBufVariant::operator short() const
{
    return static_cast<short>(IntegerIn(SHRT_MIN, SHRT_MAX, L"short"));
}

CTqResBufVariant::operator int() const
{
    return static_cast<int>(IntegerIn(INT_MIN, INT_MAX, L"int"));
}

CTqResBufVariant::operator unsigned int() const
{
    return static_cast<unsigned int>(IntegerIn(0, UINT_MAX, L"unsigned int"));
}

CTqResBufVariant::operator unsigned short() const
{
    return static_cast<unsigned short>(IntegerIn(0, USHRT_MAX, L"unsigned short"));
}

CTqResBufVariant::operator bool() const
{
    long long value = 0;
    if (!IntegerValue(value))
        Refuse(L"bool");
    return value != 0;
}

CTqResBufVariant::operator signed char() const
{
    return static_cast<signed char>(IntegerIn(SCHAR_MIN, SCHAR_MAX, L"signed char"));
}

CTqResBufVariant::operator double() const
{
    if (const double* pValue = std::get_if<double>(&m_value))
        return *pValue;
    long long value = 0;
    if (!IntegerValue(value))
        Refuse(L"double");
    return static_cast<double>(value);
}

CTqResBufVariant::operator OdCodePageId() const
{
    return static_cast<OdCodePageId>(IntegerIn(INT_MIN, INT_MAX, L"code page"));
}

CTqResBufVariant::operator OdDb::LineWeight() const
{
    return static_cast<OdDb::LineWeight>(IntegerIn(INT_MIN, INT_MAX, L"line weight"));
}

CTqResBufVariant::operator OdDb::ProxyImage() const
{
    return static_cast<OdDb::ProxyImage>(IntegerIn(INT_MIN, INT_MAX, L"proxy image"));
}

CTqResBufVariant::operator OdString() const
{
    if (const OdString* pValue = std::get_if<OdString>(&m_value))
        return *pValue;
    Refuse(L"string");
}

CTqResBufVariant::operator OdGePoint2d() const
{
    if (const OdGePoint2d* pValue = std::get_if<OdGePoint2d>(&m_value))
        return *pValue;
    if (const OdGePoint3d* pValue = std::get_if<OdGePoint3d>(&m_value)) {
        if (pValue->z == 0.0)
            return OdGePoint2d(pValue->x, pValue->y);
    }
    Refuse(L"2D point");
}

CTqResBufVariant::operator OdGePoint3d() const
{
    if (const OdGePoint3d* pValue = std::get_if<OdGePoint3d>(&m_value))
        return *pValue;
    if (const OdGePoint2d* pValue = std::get_if<OdGePoint2d>(&m_value))
        return OdGePoint3d(pValue->x, pValue->y, 0.0);
    Refuse(L"3D point");
}

CTqResBufVariant::operator OdGeVector3d() const
{
    if (const OdGeVector3d* pValue = std::get_if<OdGeVector3d>(&m_value))
        return *pValue;
    Refuse(L"vector");
}

CTqResBufVariant::operator OdDbObjectId() const
{
    if (const OdDbObjectId* pValue = std::get_if<OdDbObjectId>(&m_value))
        return *pValue;
    Refuse(L"object id");
}

CTqResBufVariant::operator OdDbDate() const
{
    if (const OdTimeStamp* pValue = std::get_if<OdTimeStamp>(&m_value))
        return *pValue;
    if (const double* pValue = std::get_if<double>(&m_value)) {
        OdTimeStamp date;
        try {
            date.setJulianDate(*pValue);
        } catch (const OdError&) {
            Refuse(L"date");
        }
        return date;
    }
    Refuse(L"date");
}

void CTqResBufVariant::Write(OdDbDwgFiler* pFiler) const
{
    pFiler->wrInt16(static_cast<OdInt16>(m_value.index()));
    std::visit(
        [pFiler](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                // The tag says it all.
            } else if constexpr (std::is_same_v<T, short>) {
                pFiler->wrInt16(value);
            } else if constexpr (std::is_same_v<T, bool>) {
                pFiler->wrBool(value);
            } else if constexpr (std::is_same_v<T, signed char>) {
                pFiler->wrInt8(value);
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned int>
                                 || std::is_enum_v<T>) {
                pFiler->wrInt32(static_cast<OdInt32>(value));
            } else if constexpr (std::is_same_v<T, double>) {
                pFiler->wrDouble(value);
            } else if constexpr (std::is_same_v<T, OdString>) {
                pFiler->wrString(value);
            } else if constexpr (std::is_same_v<T, OdGePoint2d>) {
                pFiler->wrPoint2d(value);
            } else if constexpr (std::is_same_v<T, OdGePoint3d>) {
                pFiler->wrPoint3d(value);
            } else if constexpr (std::is_same_v<T, OdGeVector3d>) {
                pFiler->wrVector3d(value);
            } else if constexpr (std::is_same_v<T, OdDbObjectId>) {
                pFiler->wrSoftPointerId(value);
            } else {
                static_assert(std::is_same_v<T, OdTimeStamp>);
                pFiler->wrInt64(value.packedValue());
            }
        },
        m_value);
}

namespace {

// Reads the alternative of index I from the filer into value.
template <std::size_t I, typename Value>
void ReadAlternative(OdDbDwgFiler* pFiler, Value& value)
{
    using T = std::variant_alternative_t<I, Value>;
    if constexpr (std::is_same_v<T, std::monostate>) {
        value = std::monostate();
    } else if constexpr (std::is_same_v<T, short>) {
        value.template emplace<I>(pFiler->rdInt16());
    } else if constexpr (std::is_same_v<T, bool>) {
        value.template emplace<I>(pFiler->rdBool());
    } else if constexpr (std::is_same_v<T, signed char>) {
        value.template emplace<I>(pFiler->rdInt8());
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned int>
                         || std::is_enum_v<T>) {
        value.template emplace<I>(static_cast<T>(pFiler->rdInt32()));
    } else if constexpr (std::is_same_v<T, double>) {
        value.template emplace<I>(pFiler->rdDouble());
    } else if constexpr (std::is_same_v<T, OdString>) {
        value.template emplace<I>(pFiler->rdString());
    } else if constexpr (std::is_same_v<T, OdGePoint2d>) {
        value.template emplace<I>(pFiler->rdPoint2d());
    } else if constexpr (std::is_same_v<T, OdGePoint3d>) {
        value.template emplace<I>(pFiler->rdPoint3d());
    } else if constexpr (std::is_same_v<T, OdGeVector3d>) {
        value.template emplace<I>(pFiler->rdVector3d());
    } else if constexpr (std::is_same_v<T, OdDbObjectId>) {
        value.template emplace<I>(pFiler->rdSoftPointerId());
    } else {
        static_assert(std::is_same_v<T, OdTimeStamp>);
        OdTimeStamp date;
        date.setPackedValue(pFiler->rdInt64());
        value.template emplace<I>(date);
    }
}

template <typename Value, std::size_t... I>
bool ReadByTag(OdDbDwgFiler* pFiler, std::size_t tag, Value& value,
               std::index_sequence<I...>)
{
    return ((tag == I ? (ReadAlternative<I>(pFiler, value), true) : false) || ...);
}

} // namespace

void CTqResBufVariant::Read(OdDbDwgFiler* pFiler)
{
    const OdUInt64 start = pFiler->tell();
    const OdInt16 tag = pFiler->rdInt16();
    Value incoming;
    try {
        if (tag < 0
            || !ReadByTag(pFiler, static_cast<std::size_t>(tag), incoming,
                          std::make_index_sequence<std::variant_size_v<Value>>())) {
            OdString text;
            text.format(L"Unknown variable value tag %d", static_cast<int>(tag));
            throw OdError(eFilerError, text);
        }
    } catch (const OdError&) {
        pFiler->seek(static_cast<OdInt64>(start), OdDb::kSeekFromStart);
        throw;
    }
    m_value = std::move(incoming);
}
