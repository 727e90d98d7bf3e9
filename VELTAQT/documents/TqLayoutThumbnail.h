#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>

#include <QImage>

class CTqDatabase;
class CTqDocument;

// Helpers of the layout previews (the document's thumbnails and the
// drawing tabs' pictures).

// Whether the id opens as a layout whose block is the model space of the
// drawing that owns the block; false for an id that is no layout.
TQ_EXPORT bool IsModelSpaceLayout(OdDbObjectId layoutId);

// image laid on the layout's background: a 32-bit RGB picture of the same
// size, filled with the background, with image drawn over it at (0, 0). The
// model's background is the current profile's model colour (black without
// preferences); a sheet's is the display device's colour when the program
// runs with top-level windows or the main window has no document area,
// else the document area's.
TQ_EXPORT QImage ProcessImage(CTqDocument* pDocument, QImage& image, OdDbObjectId layoutId);

// Whether the drawing's extents are a box: EXTMIN not above EXTMAX in x, y
// and z. A drawing with nothing measured yet has none.
TQ_EXPORT bool IsExtentsValid(CTqDatabase* pDb);
