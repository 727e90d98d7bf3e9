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

public:
    // How many sides a circle is drawn with in the viewport (open for write
    // to set). Paper-space viewports keep it; on other objects setting does
    // nothing and the answer is 0 (the drawing decides).
    virtual void setCircleSides(OdRxObject* pViewport, OdUInt16 sides) const;
    virtual OdUInt16 circleSides(const OdRxObject* pViewport) const;
};

using OdDbAbstractViewportDataPtr = OdSmartPtr<OdDbAbstractViewportData>;
