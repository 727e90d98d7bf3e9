#include "OdDbTransformOverrule.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbTransformOverrule, OdRxOverrule)

OdResult OdDbTransformOverrule::explode(const OdRxObject* /*pSubject*/,
                                        std::vector<OdRxObjectPtr>& /*entitySet*/) const
{
    return eNotApplicable;
}
