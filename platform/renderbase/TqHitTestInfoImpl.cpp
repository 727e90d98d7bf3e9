#include "TqHitTestInfoImpl.h"

CTqHitTestInfoImpl::CTqHitTestInfoImpl(CTqInputPointManagerImpl* pManager) : m_pManager(pManager) {}

void CTqHitTestInfoImpl::EnableCursor()
{
    if (m_nCursorDisableCount > 0)
        --m_nCursorDisableCount;
}

void CTqHitTestInfoImpl::Uninit()
{
    m_pDocument = nullptr;
    m_nCursorDisableCount = 0;
}
