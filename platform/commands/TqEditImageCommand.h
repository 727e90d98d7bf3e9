#pragma once

#include "TqDrawingCommand.h"

// "_EDITIMAGE" "_Attach" path: attaches a raster image file to the drawing,
// as a dropped picture asks. The image is placed at the origin, one drawing
// unit per pixel, in the current space. A file that is missing or no image
// the program can read is refused, and the drawing stays as it was.
class CTqEditImageCommand : public CTqDrawingCommand
{
public:
    CTqEditImageCommand();

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;
};
