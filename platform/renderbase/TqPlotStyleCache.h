#pragma once

#include <kit/TqExport.h>

// The plot styles the views resolved, kept for reuse. Nothing is cached in
// this product: the views draw without plot styles, so there is no cache.
class TQ_EXPORT CTqPlotStyleCache
{
public:
    // Null: nothing is cached.
    static CTqPlotStyleCache* GetCache();
    // Forgets every cached style.
    virtual void Reset() = 0;

protected:
    virtual ~CTqPlotStyleCache() = default;
};
