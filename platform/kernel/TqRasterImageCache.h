#pragma once

#include <kit/TqExport.h>

// The decoded pixels of the raster images the drawings show, kept so that
// a redraw does not read and decode each file again. The program has a
// cache only while a raster-image module provides one; when memory runs
// out, the cache is the first thing to give back.
class TQ_EXPORT CTqRasterImageCache
{
public:
    virtual ~CTqRasterImageCache() = default;

    // Drops every cached image; the next redraw reads the files again.
    virtual void FreeImages() = 0;
};

// Null while no raster-image module provides a cache.
TQ_EXPORT CTqRasterImageCache* GetTqRasterImageCache();
// Not owned; null takes the cache away.
TQ_EXPORT void SetTqRasterImageCache(CTqRasterImageCache* pCache);
