#pragma once

#include "TqExport.h"

#include "OdDbObject.h"
#include "OdDbProxyOf.h"

// An object of a kind the kit does not model, read from a drawing file: it
// keeps the name it was written under and its groups exactly as read, and
// writes them back unchanged. Its groups cannot be changed.
class TQ_EXPORT OdDbProxyObject : public OdDbProxyOf<OdDbObject>
{
    ODRX_DECLARE_MEMBERS(OdDbProxyObject);
};

using OdDbProxyObjectPtr = OdSmartPtr<OdDbProxyObject>;
