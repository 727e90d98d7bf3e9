#pragma once

#include "TqGeomUtils.h"

// The geometry utilities the services hub holds from the kit's start to its
// stop and hands out (GetGeomUtils). The questions themselves are the
// class-wide ones of CTqGeomUtils, so the object keeps no state.
class TQ_EXPORT CTqGeomUtilsImpl : public CTqGeomUtils
{
};
