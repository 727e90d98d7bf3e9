#include "TqAPI.h"

#include "TqResult.h"

#include <kit/OdAlloc.h>
#include <kit/OdDxfCode.h>

#include <cstring>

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
