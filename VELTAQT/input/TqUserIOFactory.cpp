#include "TqUserIOFactory.h"

#include "TqUserIOImpl.h"

std::unique_ptr<CTqUserIO> CreateTqUserIO(CTqDocument* pDocument)
{
    return std::make_unique<CTqUserIOImpl>(pDocument);
}

CTqUserIOImpl* TqUserIOImplOf(CTqUserIO* pUserIO)
{
    return static_cast<CTqUserIOImpl*>(pUserIO);
}
