#include "TqHistoryArg.h"

#include "TqUtils.h"

#include <utility>

CTqHistoryArg* CTqHistoryArg::Create(const OdResBufPtr& pValue)
{
    OdResBufPtr pCopy;
    if (!pValue.isNull()) {
        // The first item alone: a record must not keep the sender's chain.
        pCopy = OdResBuf::newRb(pValue->restype());
        pCopy->copyFrom(pValue.get());
    }
    return new CTqHistoryArg(std::move(pCopy));
}

CTqHistoryArg::CTqHistoryArg(OdResBufPtr pValue) : m_pValue(std::move(pValue))
{
}

CTqString CTqHistoryArg::ConvertToString(const CTqUnitsFormatter* pFormatter) const
{
    CTqString text;
    if (m_pValue.isNull() || CTqUtils::ConvertToString(text, m_pValue.get(), pFormatter) != 5100)
        return CTqString(L"nil");
    return text;
}
