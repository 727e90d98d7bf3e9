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
