#pragma once

#include "OdArray.h"
#include "OdTypes.h"

// A chunk of bytes: thumbnails, proxy data, binary groups.
using OdBinaryData = OdArray<OdUInt8>;
