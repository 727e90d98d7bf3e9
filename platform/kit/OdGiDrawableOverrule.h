#pragma once

#include "TqExport.h"

#include "OdRxOverrule.h"

class OdGiWorldDraw;

// Overrules how a drawable is drawn (and so how it is picked): a
// registration shell.
// TODO(rendering): drawing, with the graphics interface.
class TQ_EXPORT OdGiDrawableOverrule : public OdRxOverrule
{
    ODRX_DECLARE_MEMBERS(OdGiDrawableOverrule);

public:
    // Draws pSubject in its place; false (the default) lets the drawable
    // draw itself.
    virtual bool worldDraw(const OdRxObject* pSubject, OdGiWorldDraw* pWorldDraw) const;
};

using OdGiDrawableOverrulePtr = OdSmartPtr<OdGiDrawableOverrule>;
