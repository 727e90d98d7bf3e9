#include "TqAPI.h"

#include "TqResult.h"

#include <kit/OdAlloc.h>
#include <kit/OdDxfCode.h>
#include <kit/OdGePoint3d.h>

#include <cstring>
#include <cwchar>

CTqAPI::~CTqAPI() = default;

bool CTqAPI::IsTextType(int type)
{
    switch (type) {
    case 5005:
    case 5020:
    case 5023:
        return true;
    default:
        break;
    }
    if (type >= 5000)
        return false;
    switch (OdDxfCode::_getType(type)) {
    case OdDxfCode::Name:
    case OdDxfCode::String:
    case OdDxfCode::LayerName:
    case OdDxfCode::Handle:
        return true;
    default:
        return false;
    }
}

zpk_resbufW* CTqAPI::zpk_newrbW(int type)
{
    auto* pNode = static_cast<zpk_resbufW*>(odrxAlloc(sizeof(zpk_resbufW)));
    std::memset(pNode, 0, sizeof(zpk_resbufW));
    pNode->type = static_cast<std::int16_t>(type);
    return pNode;
}

int CTqAPI::zpk_relrbW(zpk_resbufW* pList)
{
    while (pList) {
        zpk_resbufW* pNext = pList->next;
        if (IsTextType(pList->type))
            odrxFree(pList->value.text);
        else if (pList->type == 5022
                 || (pList->type < 5000 && OdDxfCode::_getType(pList->type) == OdDxfCode::BinaryChunk))
            odrxFree(pList->value.binary.data);
        odrxFree(pList);
        pList = pNext;
    }
    return TqResult::kSuccess;
}

wchar_t* CTqAPI::zpk_strmallocW(int n)
{
    if (n < 0)
        return nullptr;
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    auto* pText = static_cast<wchar_t*>(odrxAlloc(count * sizeof(wchar_t)));
    pText[0] = L'\0';
    return pText;
}

int CTqAPI::zpk_loadW(const wchar_t* /*fileName*/)
{
    return TqResult::kError;
}

zpk_resbufW* CTqAPI::zpk_buildlistW(int type, ...)
{
    va_list rest;
    va_start(rest, type);
    zpk_resbufW* pList = zpk_buildlistV(type, rest);
    va_end(rest);
    return pList;
}

zpk_resbufW* CTqAPI::zpk_buildlistV(int type, va_list rest)
{
    zpk_resbufW* pHead = nullptr;
    zpk_resbufW* pTail = nullptr;
    // Whatever was built goes with the first value that cannot be taken.
    const auto fail = [&]() -> zpk_resbufW* {
        zpk_relrbW(pHead);
        return nullptr;
    };
    for (; type != 0; type = va_arg(rest, int)) {
        zpk_resbufW* pNode = zpk_newrbW(type);
        if (!pNode)
            return fail();
        if (pTail)
            pTail->next = pNode;
        else
            pHead = pNode;
        pTail = pNode;
        switch (type) {
        case 5001:
        case 5004:
            pNode->value.real = va_arg(rest, double);
            break;
        case 5002:
        case 5008:
        case 5009: {
            const double* pPoint = va_arg(rest, const double*);
            if (!pPoint)
                return fail();
            pNode->value.point[0] = pPoint[0];
            pNode->value.point[1] = pPoint[1];
            pNode->value.point[2] = type == 5002 ? 0.0 : pPoint[2];
            break;
        }
        case 5003:
            pNode->value.shortInt = static_cast<std::int16_t>(va_arg(rest, int));
            break;
        case 5010:
            pNode->value.longInt = static_cast<std::int32_t>(va_arg(rest, int));
            break;
        case 5005: {
            const wchar_t* text = va_arg(rest, const wchar_t*);
            pNode->value.text = string_duplicateW(text);
            if (!pNode->value.text)
                return fail();
            break;
        }
        case 5016:
        case 5017:
        case 5018:
        case 5019:
        case 5021:
            break;
        default:
            // The size of an unknown value is unknown: nothing after it can
            // be read.
            return fail();
        }
    }
    return pHead;
}

wchar_t* CTqAPI::string_duplicateW(const wchar_t* text)
{
    if (!text)
        return nullptr;
    const int length = static_cast<int>(std::wcslen(text));
    wchar_t* pCopy = zpk_strmallocW(length);
    if (pCopy)
        std::wmemcpy(pCopy, text, static_cast<std::size_t>(length) + 1);
    return pCopy;
}

void CTqAPI::GetPointZPK(const OdGePoint3d& point, double* out)
{
    if (!out)
        return;
    out[0] = point.x;
    out[1] = point.y;
    out[2] = point.z;
}
