#pragma once

#include <kit/TqExport.h>

// Computes how a raster image is placed when an add-on takes over the
// placement of images. Add-ons implement it and install it with the
// program's image-transform helper (CTqCustomImageTransformHelper).
class TQ_EXPORT CTqCustomImageTransformCalculator
{
public:
    virtual ~CTqCustomImageTransformCalculator();
};
