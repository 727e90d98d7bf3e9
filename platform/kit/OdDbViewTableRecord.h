#pragma once

#include "OdRxObject.h"

// A record of the view table (a named view). A registration shell for now:
// kit start registers the class so that protocol extensions can be attached
// to it; its data and its place under the symbol-table records come with the
// database.
class OdDbViewTableRecord : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbViewTableRecord);
};

using OdDbViewTableRecordPtr = OdSmartPtr<OdDbViewTableRecord>;
