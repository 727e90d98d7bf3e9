#include "OdDbLayoutPaperPE.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbLayoutPaperPE, OdRxObject)

bool OdDbLayoutPaperPE::drawPaper(const OdDbLayout*, OdGiWorldDraw*, OdGePoint3d*)
{
    return false;
}

bool OdDbLayoutPaperPE::drawBorder(const OdDbLayout*, OdGiWorldDraw*, OdGePoint3d*)
{
    return false;
}

bool OdDbLayoutPaperPE::drawMargins(const OdDbLayout*, OdGiWorldDraw*, OdGePoint3d*)
{
    return false;
}
