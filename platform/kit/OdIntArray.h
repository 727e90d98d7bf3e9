#pragma once

#include "OdArray.h"

using OdIntArray = OdArray<int>;
