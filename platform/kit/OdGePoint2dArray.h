#pragma once

#include "OdArray.h"
#include "OdGePoint2d.h"

using OdGePoint2dArray = OdArray<OdGePoint2d>;
