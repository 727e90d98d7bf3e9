#include "OdDbAbstractViewportData.h"

#include "OdDbViewport.h"
#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDbAbstractViewportData, OdAbstractViewPE)

void OdDbAbstractViewportData::setCircleSides(OdRxObject* pViewport, OdUInt16 sides) const
{
    if (OdDbViewport* pPaperViewport = dynamic_cast<OdDbViewport*>(pViewport))
        pPaperViewport->setCircleSides(sides);
}

OdUInt16 OdDbAbstractViewportData::circleSides(const OdRxObject* pViewport) const
{
    const auto* pPaperViewport = dynamic_cast<const OdDbViewport*>(pViewport);
    return pPaperViewport ? pPaperViewport->circleSides() : 0;
}
