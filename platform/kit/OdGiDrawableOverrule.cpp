#include "OdGiDrawableOverrule.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDrawableOverrule, OdRxOverrule)

bool OdGiDrawableOverrule::worldDraw(const OdRxObject* /*pSubject*/,
                                     OdGiWorldDraw* /*pWorldDraw*/) const
{
    return false;
}
