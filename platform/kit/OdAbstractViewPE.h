#pragma once

#include "OdRxObject.h"

// The view protocol: what the kit asks of a graphics view, a viewport or a
// view record about its camera (extents, zoom, eye to world). Kit start
// attaches a default one to each of those classes. A registration shell for
// now: the operations come with the view data of the database and the
// graphics views.
class OdAbstractViewPE : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdAbstractViewPE);
};

using OdAbstractViewPEPtr = OdSmartPtr<OdAbstractViewPE>;
