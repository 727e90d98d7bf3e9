#pragma once

// Computes how a raster image is placed when an add-on takes over the
// placement of images. Add-ons implement it and install it with the
// program's image-transform helper (CTqCustomImageTransformHelper).
class CTqCustomImageTransformCalculator
{
public:
    virtual ~CTqCustomImageTransformCalculator();
};
