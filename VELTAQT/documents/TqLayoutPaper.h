#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbLayoutPaperPE.h>
#include <kit/OdStaticRxObject.h>

// The paper of a paper layout as the program shows it: no sheet, no
// border, no margins. The services own the one instance.
class TQ_EXPORT CTqLayoutPaper : public OdStaticRxObject<OdDbLayoutPaperPE>
{
public:
    bool drawPaper(const OdDbLayout* pLayout, OdGiWorldDraw* pWd, OdGePoint3d* points) override;
    bool drawBorder(const OdDbLayout* pLayout, OdGiWorldDraw* pWd, OdGePoint3d* points) override;
    bool drawMargins(const OdDbLayout* pLayout, OdGiWorldDraw* pWd, OdGePoint3d* points) override;
};
