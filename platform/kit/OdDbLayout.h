#pragma once

#include "OdRxObject.h"

// A layout: a sheet with its plot settings. A registration shell for now: kit
// start registers the class so that the paper protocol can be attached to
// it; its data and its place under the database objects come with the
// database.
class OdDbLayout : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbLayout);
};

using OdDbLayoutPtr = OdSmartPtr<OdDbLayout>;
