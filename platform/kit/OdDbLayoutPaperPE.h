#pragma once

#include "OdRxObject.h"

// How a layout's paper is drawn (sheet, margins, shadow). Kit start attaches
// a default one to OdDbLayout. A registration shell for now: drawing the
// paper comes with layouts and the graphics system.
class OdDbLayoutPaperPE : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbLayoutPaperPE);
};

using OdDbLayoutPaperPEPtr = OdSmartPtr<OdDbLayoutPaperPE>;
