#pragma once

#include "OdResult.h"
#include "OdRxOverrule.h"

#include <vector>

// Overrules how an entity is transformed or exploded. A registration shell
// for now: the entity classes it works on get their geometry with the
// database, and with it the transform operations; explode is the one the
// host overrides today.
class OdDbTransformOverrule : public OdRxOverrule
{
    ODRX_DECLARE_MEMBERS(OdDbTransformOverrule);

public:
    // Fills entitySet with the pieces pSubject breaks into. The default
    // answers eNotApplicable: the entity explodes itself.
    virtual OdResult explode(const OdRxObject* pSubject,
                             std::vector<OdRxObjectPtr>& entitySet) const;
};

using OdDbTransformOverrulePtr = OdSmartPtr<OdDbTransformOverrule>;
