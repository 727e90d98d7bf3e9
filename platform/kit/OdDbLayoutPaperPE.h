#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

class OdDbLayout;
class OdGePoint3d;
class OdGiWorldDraw;

// How a layout's paper is drawn (sheet, border, margins). A host attaches
// its own to OdDbLayout; each operation answers whether it drew that part
// itself, so that the kit leaves it alone. This base draws nothing and
// answers false.
class TQ_EXPORT OdDbLayoutPaperPE : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdDbLayoutPaperPE);

public:
    // points: the corners of the part, as the caller computed them.
    virtual bool drawPaper(const OdDbLayout* pLayout, OdGiWorldDraw* pWd, OdGePoint3d* points);
    virtual bool drawBorder(const OdDbLayout* pLayout, OdGiWorldDraw* pWd, OdGePoint3d* points);
    virtual bool drawMargins(const OdDbLayout* pLayout, OdGiWorldDraw* pWd, OdGePoint3d* points);
};

using OdDbLayoutPaperPEPtr = OdSmartPtr<OdDbLayoutPaperPE>;
