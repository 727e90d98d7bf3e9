#include "OdRxRasterServices.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdRxRasterServices, OdRxModule)

OdGiRasterImagePtr OdRxRasterServices::createRasterImage()
{
    return OdRxObjectImpl<OdGiRasterImageDesc>::createObject();
}
