#include "TqApiResBufs.h"

#include <kernel/TqResult.h>

#include <kit/OdDxfCode.h>
#include <kit/OdError.h>

#include <cwchar>

namespace {

constexpr int kComment = 999;

bool isValueless(int type)
{
    switch (type) {
    case 5000:
    case 5014:
    case 5016:
    case 5017:
    case 5018:
    case 5019:
    case 5021:
    case -3:
        return true;
    default:
        return false;
    }
}

// The kit buffer of one node; null for a kind without a kit form.
OdResBufPtr kitBufferOf(const zpk_resbufW& node)
{
    const int type = node.type;
    OdResBufPtr pBuffer = OdResBuf::newRb(type);
    if (isValueless(type))
        return pBuffer;
    const zpk_u_valW& value = node.value;
    switch (OdDxfCode::_getType(type)) {
    case OdDxfCode::Double:
    case OdDxfCode::Angle:
        pBuffer->setDouble(value.real);
        break;
    case OdDxfCode::Point:
        if (type == OdResBuf::kRtPoint2d)
            pBuffer->setPoint2d(OdGePoint2d(value.point[0], value.point[1]));
        else
            pBuffer->setPoint3d(OdGePoint3d(value.point[0], value.point[1], value.point[2]));
        break;
    case OdDxfCode::Bool:
        pBuffer->setBool(value.shortInt != 0);
        break;
    case OdDxfCode::Integer8:
        pBuffer->setInt8(static_cast<OdInt8>(value.shortInt));
        break;
    case OdDxfCode::Integer16:
        pBuffer->setInt16(value.shortInt);
        break;
    case OdDxfCode::Integer32:
        pBuffer->setInt32(value.longInt);
        break;
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
    case OdDxfCode::Handle:
        pBuffer->setString(OdString(value.text));
        break;
    default:
        return OdResBufPtr();
    }
    return pBuffer;
}

} // namespace

int TqApiListToChain(const zpk_resbufW* pList, OdResBufPtr& pChain, int count)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    int converted = 0;
    try {
        for (const zpk_resbufW* pNode = pList; pNode; pNode = pNode->next) {
            if (count > 0 && converted == count)
                break;
            if (pNode->type == kComment)
                continue;
            const OdResBufPtr pBuffer = kitBufferOf(*pNode);
            if (pBuffer.isNull())
                return TqResult::kError;
            if (pLast.isNull())
                pHead = pBuffer;
            else
                pLast->setNext(pBuffer.get());
            pLast = pBuffer;
            ++converted;
        }
    } catch (const OdError&) {
        // A value the kit refuses for its code (too wide an integer).
        return TqResult::kError;
    }
    pChain = pHead;
    return TqResult::kSuccess;
}

int TqApiNodeFromValue(CTqAPI& api, const OdResBuf& value, zpk_resbufW* pNode)
{
    if (!pNode)
        return TqResult::kError;
    zpk_u_valW result{};
    int type = 0;
    try {
        switch (OdDxfCode::_getType(value.restype())) {
        case OdDxfCode::Double:
        case OdDxfCode::Angle:
            // An angle reaches a caller as a plain real.
            type = OdResBuf::kRtDouble;
            result.real = value.getDouble();
            break;
        case OdDxfCode::Point:
            if (value.restype() == OdResBuf::kRtPoint2d) {
                type = OdResBuf::kRtPoint2d;
                const OdGePoint2d point = value.getPoint2d();
                result.point[0] = point.x;
                result.point[1] = point.y;
                result.point[2] = 0.0;
            } else {
                type = OdResBuf::kRtPoint3d;
                const OdGePoint3d point = value.getPoint3d();
                result.point[0] = point.x;
                result.point[1] = point.y;
                result.point[2] = point.z;
            }
            break;
        case OdDxfCode::Bool:
            type = OdResBuf::kRtInt16;
            result.shortInt = value.getBool() ? 1 : 0;
            break;
        case OdDxfCode::Integer8:
        case OdDxfCode::Integer16:
            type = OdResBuf::kRtInt16;
            result.shortInt = value.getInt16();
            break;
        case OdDxfCode::Integer32:
            type = OdResBuf::kRtInt32;
            result.longInt = value.getInt32();
            break;
        case OdDxfCode::Name:
        case OdDxfCode::String:
        case OdDxfCode::LayerName: {
            type = OdResBuf::kRtString;
            const OdString text = value.getString();
            wchar_t* pText = api.zpk_strmallocW(text.getLength());
            if (!pText)
                return TqResult::kError;
            std::wmemcpy(pText, text.c_str(), static_cast<std::size_t>(text.getLength()) + 1);
            result.text = pText;
            break;
        }
        default:
            return TqResult::kError;
        }
    } catch (const OdError&) {
        return TqResult::kError;
    }
    pNode->next = nullptr;
    pNode->type = static_cast<std::int16_t>(type);
    pNode->value = result;
    return TqResult::kSuccess;
}
