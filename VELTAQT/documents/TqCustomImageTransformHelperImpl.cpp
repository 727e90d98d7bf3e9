#include "TqCustomImageTransformHelperImpl.h"

void CTqCustomImageTransformHelperImpl::installCustomImageTransformCalculator(
    CTqCustomImageTransformCalculator* pCalculator)
{
    m_pCalculator = pCalculator;
}

void CTqCustomImageTransformHelperImpl::uninstallCustomImageTransformCalculator()
{
    m_pCalculator = nullptr;
}

CTqCustomImageTransformCalculator*
CTqCustomImageTransformHelperImpl::getCustomImageTransformCalculator()
{
    return m_pCalculator;
}

const CTqCustomImageTransformCalculator*
CTqCustomImageTransformHelperImpl::getCustomImageTransformCalculator() const
{
    return m_pCalculator;
}
