#include "TqCommandContextImpl.h"

CTqCommandContextImpl::CTqCommandContextImpl() = default;

CTqCommandContextImpl::~CTqCommandContextImpl() = default;

CTqString CTqCommandContextImpl::GetActiveCommandName() const
{
    return CTqString();
}

void CTqCommandContextImpl::EnableMultipleMode(bool bOn, const OdResBufPtr& pChain)
{
    m_bMultipleMode = bOn;
    // A copy: the caller's chain goes on being parsed while the repeat
    // waits for the next round.
    m_pRepeatChain = (bOn && !pChain.isNull()) ? pChain->cloneChain() : OdResBufPtr();
}
