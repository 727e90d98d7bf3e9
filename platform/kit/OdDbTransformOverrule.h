#pragma once

#include "TqExport.h"

#include "OdResult.h"
#include "OdRxOverrule.h"

#include <vector>

// Overrules how an entity is transformed or exploded: a registration shell;
// explode is the one the host overrides today.
// TODO(kit): the transform operations, with the geometry of the entity
// classes it works on.
class TQ_EXPORT OdDbTransformOverrule : public OdRxOverrule
{
    ODRX_DECLARE_MEMBERS(OdDbTransformOverrule);

public:
    // Fills entitySet with the pieces pSubject breaks into. The default
    // answers eNotApplicable: the entity explodes itself.
    virtual OdResult explode(const OdRxObject* pSubject,
                             std::vector<OdRxObjectPtr>& entitySet) const;
};

using OdDbTransformOverrulePtr = OdSmartPtr<OdDbTransformOverrule>;
