#include "TqLISPKernelFactory.h"

#include "TqLISPKernelImpl.h"

std::unique_ptr<CTqLISPKernel> CreateTqLISPKernel(CTqDocument* pDocument)
{
    return std::make_unique<CTqLISPKernelImpl>(pDocument);
}

CTqLISPKernelImpl* TqLISPKernelImplOf(CTqLISPKernel* pKernel)
{
    return static_cast<CTqLISPKernelImpl*>(pKernel);
}
