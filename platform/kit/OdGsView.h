#pragma once

#include "OdRxObject.h"

// A view of the graphics system onto a drawing. A registration shell for now:
// kit start registers the class so that the view protocol can be attached
// to it; its camera and drawing come with the graphics system.
class OdGsView : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdGsView);
};

using OdGsViewPtr = OdSmartPtr<OdGsView>;
