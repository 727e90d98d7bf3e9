#include "TqLispArguments.h"

#include "TqLispError.h"
#include "TqLispPrinter.h"

void TqLispBadType(const wchar_t* predicate, const CTqLispValuePtr& pValue)
{
    throw CTqLispError(std::wstring(L"bad argument type: ") + predicate + L": "
                       + TqLispText(pValue, true));
}

const std::wstring& TqLispString(const CTqLispValuePtr& pValue)
{
    if (!TqLispIsKind(pValue, CTqLispValue::Kind::String))
        TqLispBadType(L"stringp", pValue);
    return pValue->m_text;
}

std::int32_t TqLispInteger(const CTqLispValuePtr& pValue)
{
    if (!TqLispIsKind(pValue, CTqLispValue::Kind::Integer))
        TqLispBadType(L"fixnump", pValue);
    return pValue->m_nInteger;
}

double TqLispNumber(const CTqLispValuePtr& pValue)
{
    if (!TqLispIsNumber(pValue))
        TqLispBadType(L"numberp", pValue);
    return pValue->Number();
}

const CTqLispValuePtr& TqLispSymbol(const CTqLispValuePtr& pValue)
{
    if (!TqLispIsKind(pValue, CTqLispValue::Kind::Symbol))
        TqLispBadType(L"symbolp", pValue);
    return pValue;
}

CTqLispArgs TqLispItems(const CTqLispValuePtr& pList)
{
    CTqLispArgs items;
    CTqLispValuePtr pRest = pList;
    while (TqLispIsCons(pRest)) {
        items.push_back(pRest->m_pCar);
        pRest = pRest->m_pCdr;
    }
    if (pRest)
        TqLispBadType(L"listp", pList);
    return items;
}

bool TqLispPoint(const CTqLispValuePtr& pValue, double point[3])
{
    int count = 0;
    point[2] = 0.0;
    for (CTqLispValuePtr pRest = pValue; pRest; pRest = pRest->m_pCdr) {
        if (!pRest->IsCons() || count == 3 || !TqLispIsNumber(pRest->m_pCar))
            return false;
        point[count++] = pRest->m_pCar->Number();
    }
    return count >= 2;
}
