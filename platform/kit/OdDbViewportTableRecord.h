#pragma once

#include "OdRxObject.h"

// A record of the viewport table (a model-space viewport configuration). A
// registration shell for now: kit start registers the class so that protocol
// extensions can be attached to it; its data and its place under the
// symbol-table records come with the database.
class OdDbViewportTableRecord : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbViewportTableRecord);
};

using OdDbViewportTableRecordPtr = OdSmartPtr<OdDbViewportTableRecord>;
