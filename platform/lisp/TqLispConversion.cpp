#include "TqLispConversion.h"

#include "TqLispArguments.h"
#include "TqLispError.h"
#include "TqLispPrinter.h"

#include <kernel/TqAPI.h>

#include <cwchar>
#include <limits>

namespace {

constexpr int kMaxResultDepth = 1000;

void AppendNode(OdResBufPtr& pHead, OdResBufPtr& pTail, const OdResBufPtr& pNode)
{
    if (pTail)
        pTail = pTail->setNext(pNode.get());
    else
        pHead = pTail = pNode;
}

void AppendValue(OdResBufPtr& pHead, OdResBufPtr& pTail, const CTqLispValuePtr& pValue,
                 const CTqLispValuePtr& pT, int depth)
{
    if (depth > kMaxResultDepth)
        throw CTqLispError(L"stack overflow");
    if (!pValue) {
        AppendNode(pHead, pTail, OdResBuf::newRb(5019));
        return;
    }
    double point[3];
    switch (pValue->m_kind) {
    case CTqLispValue::Kind::Integer: {
        const std::int32_t value = pValue->m_nInteger;
        const bool bShort = value >= std::numeric_limits<std::int16_t>::min()
                            && value <= std::numeric_limits<std::int16_t>::max();
        OdResBufPtr pNode = OdResBuf::newRb(bShort ? OdResBuf::kRtInt16 : OdResBuf::kRtInt32);
        pNode->setInt32(value);
        AppendNode(pHead, pTail, pNode);
        return;
    }
    case CTqLispValue::Kind::Real: {
        OdResBufPtr pNode = OdResBuf::newRb(OdResBuf::kRtDouble);
        pNode->setDouble(pValue->m_dReal);
        AppendNode(pHead, pTail, pNode);
        return;
    }
    case CTqLispValue::Kind::Cons:
        if (TqLispPoint(pValue, point)) {
            OdResBufPtr pNode = OdResBuf::newRb(OdResBuf::kRtPoint3d);
            pNode->setPoint3d(OdGePoint3d(point[0], point[1], point[2]));
            AppendNode(pHead, pTail, pNode);
            return;
        }
        break;
    case CTqLispValue::Kind::Symbol:
        if (pValue == pT) {
            AppendNode(pHead, pTail, OdResBuf::newRb(5021));
            return;
        }
        if (pValue->m_text.empty()) {
            AppendNode(pHead, pTail, OdResBuf::newRb(OdResBuf::kRtNone));
            return;
        }
        [[fallthrough]];
    default: {
        OdResBufPtr pNode = OdResBuf::newRb(OdResBuf::kRtString);
        pNode->setString(OdString(TqLispText(pValue, false)));
        AppendNode(pHead, pTail, pNode);
        return;
    }
    }
    AppendNode(pHead, pTail, OdResBuf::newRb(OdResBuf::kRtListBeg));
    CTqLispValuePtr pRest = pValue;
    while (TqLispIsCons(pRest)) {
        AppendValue(pHead, pTail, pRest->m_pCar, pT, depth + 1);
        pRest = pRest->m_pCdr;
    }
    if (pRest) {
        AppendValue(pHead, pTail, pRest, pT, depth + 1);
        AppendNode(pHead, pTail, OdResBuf::newRb(5018));
    } else {
        AppendNode(pHead, pTail, OdResBuf::newRb(OdResBuf::kRtListEnd));
    }
}

} // namespace

zpk_resbufW* TqLispToNode(CTqAPI& api, const CTqLispValuePtr& pValue)
{
    double point[3];
    if (!pValue || pValue->m_kind == CTqLispValue::Kind::String) {
        const std::wstring text = pValue ? pValue->m_text : std::wstring();
        zpk_resbufW* pNode = api.zpk_newrbW(5005);
        pNode->value.text = api.zpk_strmallocW(static_cast<int>(text.size()));
        std::wcscpy(pNode->value.text, text.c_str());
        return pNode;
    }
    if (pValue->m_kind == CTqLispValue::Kind::Integer) {
        const std::int32_t value = pValue->m_nInteger;
        if (value >= std::numeric_limits<std::int16_t>::min()
            && value <= std::numeric_limits<std::int16_t>::max()) {
            zpk_resbufW* pNode = api.zpk_newrbW(5003);
            pNode->value.shortInt = static_cast<std::int16_t>(value);
            return pNode;
        }
        zpk_resbufW* pNode = api.zpk_newrbW(5010);
        pNode->value.longInt = value;
        return pNode;
    }
    if (pValue->m_kind == CTqLispValue::Kind::Real) {
        zpk_resbufW* pNode = api.zpk_newrbW(5001);
        pNode->value.real = pValue->m_dReal;
        return pNode;
    }
    if (TqLispPoint(pValue, point)) {
        zpk_resbufW* pNode = api.zpk_newrbW(5009);
        for (int i = 0; i < 3; ++i)
            pNode->value.point[i] = point[i];
        return pNode;
    }
    TqLispBadType(L"stringp", pValue);
}

CTqLispValuePtr TqLispFromNode(const zpk_resbufW& node)
{
    switch (node.type) {
    case 5001:
    case 5004:
        return CTqLispValue::Real(node.value.real);
    case 5003:
        return CTqLispValue::Integer(node.value.shortInt);
    case 5010:
        return CTqLispValue::Integer(node.value.longInt);
    case 5005:
        return CTqLispValue::String(node.value.text ? node.value.text : L"");
    case 5002:
        return CTqLispValue::List(
            {CTqLispValue::Real(node.value.point[0]), CTqLispValue::Real(node.value.point[1])});
    case 5009:
        return CTqLispValue::List({CTqLispValue::Real(node.value.point[0]),
                                   CTqLispValue::Real(node.value.point[1]),
                                   CTqLispValue::Real(node.value.point[2])});
    default:
        return nullptr;
    }
}

OdResBufPtr TqLispToResBuf(const CTqLispValuePtr& pValue, const CTqLispValuePtr& pT)
{
    OdResBufPtr pHead;
    OdResBufPtr pTail;
    AppendValue(pHead, pTail, pValue, pT, 0);
    return pHead;
}
