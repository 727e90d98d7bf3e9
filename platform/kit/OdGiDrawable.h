#pragma once

#include "OdArray.h"
#include "OdRxObject.h"
#include "OdSmartPtr.h"

// Something the graphics side can draw. In this kit every object may be
// handed over as one; what draws is an entity (its outline) and a block
// (its entities). Anything else is drawn as nothing and measures as no
// extents, so callers need not sort their objects first.
using OdGiDrawable = OdRxObject;
using OdGiDrawablePtr = OdSmartPtr<OdGiDrawable>;
using OdGiDrawablePtrArray = OdArray<OdGiDrawablePtr>;
