#pragma once

#include "OdArray.h"
#include "OdGePoint3d.h"

using OdGePoint3dArray = OdArray<OdGePoint3d>;
