#include "TqLayoutPaper.h"

bool CTqLayoutPaper::drawPaper(const OdDbLayout*, OdGiWorldDraw*, OdGePoint3d*)
{
    return true;
}

bool CTqLayoutPaper::drawBorder(const OdDbLayout*, OdGiWorldDraw*, OdGePoint3d*)
{
    return true;
}

bool CTqLayoutPaper::drawMargins(const OdDbLayout*, OdGiWorldDraw*, OdGePoint3d*)
{
    return true;
}
