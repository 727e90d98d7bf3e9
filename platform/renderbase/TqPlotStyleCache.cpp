#include "TqPlotStyleCache.h"

CTqPlotStyleCache* CTqPlotStyleCache::GetCache()
{
    return nullptr;
}
