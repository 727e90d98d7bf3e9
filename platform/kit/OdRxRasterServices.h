#pragma once

#include "TqExport.h"

#include "OdGiRasterImage.h"
#include "OdRxModule.h"

// The "RxRasterServices" module: where the kit's users get raster images.
// Reading and writing picture files is not offered here; the program reads
// pictures through Qt.
class TQ_EXPORT OdRxRasterServices : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(OdRxRasterServices);

public:
    void initApp() override {}
    void uninitApp() override {}

    // A new picture without pixels (0 x 0).
    virtual OdGiRasterImagePtr createRasterImage();
};

using OdRxRasterServicesPtr = OdSmartPtr<OdRxRasterServices>;
