#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

// A 3D solid entity, a registration shell: kit start registers the class so
// that overrules (selection) can be registered on it.
// TODO(kit): its data and its place under the entity classes.
class TQ_EXPORT OdDb3dSolid : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDb3dSolid);
};

using OdDb3dSolidPtr = OdSmartPtr<OdDb3dSolid>;
