#include "TqLISPKernelImpl.h"

void CTqLISPKernelImpl::InitializeLISP(CZPKWrapper* pApi)
{
    if (!pApi)
        return;
    m_pApi = pApi;
    ++m_nInitializations;
}

void CTqLISPKernelImpl::UninitializeLISP()
{
    m_pApi = nullptr;
}

void CTqLISPKernelImpl::ExecuteLISP(const CTqString& /*expression*/, OdResBufPtr& pResult,
                                    bool /*bWanted*/)
{
    pResult = OdResBuf::newRb(-5001);
}
