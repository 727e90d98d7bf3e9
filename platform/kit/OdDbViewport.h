#pragma once

#include "OdRxObject.h"

// A paper-space viewport entity. A registration shell for now: kit start
// registers the class so that protocol extensions can be attached to it; its
// data and its place under the entity classes come with the database.
class OdDbViewport : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbViewport);
};

using OdDbViewportPtr = OdSmartPtr<OdDbViewport>;
