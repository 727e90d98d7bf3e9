#include "TqView.h"

#include <kit/OdRxClassMacros.h>

ODRX_NO_CONS_DEFINE_MEMBERS(CTqView, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqViewImpl, CTqView)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqVectorizeDevice, OdGsDevice)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqBitmapDevice, CTqVectorizeDevice)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGsViewGate, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGiLayerTraits, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGiContextForDbDatabase, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGiXForm, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGeometryClipper, OdRxObject)
ODRX_DEFINE_MEMBERS(CTqGeometryClipperImpl, CTqGeometryClipper)
