#pragma once

#include "TqExport.h"

#include "OdAbstractViewPE.h"

// The viewport protocol, on top of the view protocol: grid, snap and
// coordinate system of a viewport-like object. Kit start attaches a default
// one to viewports, viewport records and view records. A registration
// shell.
// TODO(kit): the operations, with the viewport data of the database.
class TQ_EXPORT OdDbAbstractViewportData : public OdAbstractViewPE
{
    ODRX_DECLARE_MEMBERS(OdDbAbstractViewportData);
};

using OdDbAbstractViewportDataPtr = OdSmartPtr<OdDbAbstractViewportData>;
