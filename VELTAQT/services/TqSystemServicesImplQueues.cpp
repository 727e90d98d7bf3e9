#include "TqSystemServicesImpl.h"
#include "commands/TqPostedExpressions.h"
#include "commands/TqSendCommand.h"

#include <kernel/TqDocumentManager.h>

void CTqSystemServicesImpl::QueueExpr(const OdResBuf* pExpr)
{
    // A copy: the caller may go on using its chain.
    if (pExpr)
        CTqPostedExpressions::Append(pExpr->cloneChain());
}

void CTqSystemServicesImpl::QueueExpr(int firstType, ...)
{
    va_list rest;
    va_start(rest, firstType);
    const OdResBufPtr pChain = CreateRbCommandChain(firstType, rest);
    va_end(rest);
    // Through the interface, so an override of the chain form sees it.
    CTqSystemServices* pServices = this;
    pServices->QueueExpr(pChain.get());
}

OdResBufPtr CTqSystemServicesImpl::SendStringToExecute(const CTqString& text,
                                                       const CTqExpressionParserData* pData)
{
    OdResBufPtr pChain = OdResBuf::newRb(1000);
    pChain->setString(text);
    pChain->setNext(OdResBuf::newRb(TqResult::kNone).get());
    const bool bRaw = pData && pData->Get(CTqExpressionParserData::kRawInput);
    return TqSendCommand(bRaw, ACTIVE_DOCUMENT(), pData, pChain);
}

OdResBufPtr CTqSystemServicesImpl::SendStringToExecute(const CTqExpressionParserData* pData,
                                                       int firstType, ...)
{
    va_list rest;
    va_start(rest, firstType);
    CTqSystemServices* pServices = this;
    const OdResBufPtr pResult = pServices->SendStringToExecute(pData, firstType, rest);
    va_end(rest);
    return pResult;
}

OdResBufPtr CTqSystemServicesImpl::SendStringToExecute(const CTqExpressionParserData* pData,
                                                       int firstType, va_list rest)
{
    va_list copy;
    va_copy(copy, rest);
    const OdResBufPtr pChain = CreateRbCommandChain(firstType, copy);
    va_end(copy);
    CTqSystemServices* pServices = this;
    return pServices->SendStringToExecute(pData, pChain);
}

OdResBufPtr CTqSystemServicesImpl::SendStringToExecute(const CTqExpressionParserData* pData,
                                                       const OdResBufPtr& pChain)
{
    CTqSystemServices* pServices = this;
    return pServices->SendStringToExecute(ACTIVE_DOCUMENT(), pData, pChain);
}

OdResBufPtr CTqSystemServicesImpl::SendStringToExecute(CTqDocument* pDocument,
                                                       const CTqExpressionParserData* pData,
                                                       const OdResBufPtr& pChain)
{
    // Without settings of its own the send is typed input, as the raw-input
    // switch of the kernel's defaults says for chains.
    CTqExpressionParserData defaults;
    defaults.Set(CTqExpressionParserData::kRawInput);
    return TqSendCommand(true, pDocument, pData ? pData : &defaults, pChain);
}
