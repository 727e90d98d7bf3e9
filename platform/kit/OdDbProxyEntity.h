#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbProxyOf.h"

// An entity of a kind the kit does not model, read from a drawing file: it
// keeps the name it was written under and its groups exactly as read, and
// writes them back unchanged. Its groups cannot be changed.
class TQ_EXPORT OdDbProxyEntity : public OdDbProxyOf<OdDbEntity>
{
    ODRX_DECLARE_MEMBERS(OdDbProxyEntity);
};

using OdDbProxyEntityPtr = OdSmartPtr<OdDbProxyEntity>;
