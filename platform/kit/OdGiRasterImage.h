#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdSmartPtr.h"
#include "OdTypes.h"

// A picture of pixels the graphics side can draw or hand on: its size in
// pixels and the bits of one pixel. Whoever holds the pixels derives.
class TQ_EXPORT OdGiRasterImage : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdGiRasterImage);

public:
    virtual OdUInt32 pixelWidth() const = 0;
    virtual OdUInt32 pixelHeight() const = 0;
    // 0 for a picture without pixels.
    virtual OdUInt32 colorDepth() const = 0;
};

using OdGiRasterImagePtr = OdSmartPtr<OdGiRasterImage>;

// A raster image that is only its size: no pixels are kept, so a new one
// (0 x 0, depth 0) is the empty picture the raster services hand out.
class TQ_EXPORT OdGiRasterImageDesc : public OdGiRasterImage
{
    ODRX_DECLARE_MEMBERS(OdGiRasterImageDesc);

public:
    OdUInt32 pixelWidth() const override { return m_nWidth; }
    OdUInt32 pixelHeight() const override { return m_nHeight; }
    OdUInt32 colorDepth() const override { return m_nDepth; }
    void setPixelWidth(OdUInt32 width) { m_nWidth = width; }
    void setPixelHeight(OdUInt32 height) { m_nHeight = height; }
    void setColorDepth(OdUInt32 depth) { m_nDepth = depth; }

private:
    OdUInt32 m_nWidth = 0;
    OdUInt32 m_nHeight = 0;
    OdUInt32 m_nDepth = 0;
};

using OdGiRasterImageDescPtr = OdSmartPtr<OdGiRasterImageDesc>;
