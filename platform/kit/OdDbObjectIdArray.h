#pragma once

#include "OdArray.h"
#include "OdDbObjectId.h"

using OdDbObjectIdArray = OdArray<OdDbObjectId>;
