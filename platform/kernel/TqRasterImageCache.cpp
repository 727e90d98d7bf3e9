#include "TqRasterImageCache.h"

namespace {

CTqRasterImageCache* s_pCache = nullptr;

} // namespace

CTqRasterImageCache* GetTqRasterImageCache()
{
    return s_pCache;
}

void SetTqRasterImageCache(CTqRasterImageCache* pCache)
{
    s_pCache = pCache;
}
