#pragma once

#include "OdDbObjectId.h"
#include "OdRxObject.h"

// What the client of the graphics system told a view about itself when it
// made it: which of its viewports the view shows. A caller presets
// viewportId to -1 and everything else to zero before it asks.
struct OdGsClientViewInfo
{
    OdIntPtr viewportId = -1;               // the client's own number of the view
    OdIntPtr acadWindowId = 0;
    OdDbObjectId viewportObjectId;          // the viewport object the view shows
    OdUInt32 viewportFlags = 0;
};

// A view of the graphics system onto a drawing. It keeps the client's
// information given when the view was made; its camera and drawing come
// with the graphics system.
class OdGsView : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdGsView);

public:
    void setClientViewInfo(const OdGsClientViewInfo& info) { m_clientInfo = info; }
    void clientViewInfo(OdGsClientViewInfo& info) const { info = m_clientInfo; }

private:
    OdGsClientViewInfo m_clientInfo;
};

using OdGsViewPtr = OdSmartPtr<OdGsView>;
