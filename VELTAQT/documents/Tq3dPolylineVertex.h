#pragma once

#include "TqVertex.h"

#include <kit/OdDb3dPolylineVertex.h>

// The program's vertex of a 3D polyline, in place of the kit's OdDb3dPolylineVertex
// once registered (rxInit) until unregistered (rxUninit).
class CTq3dPolylineVertex : public CTqVertex<OdDb3dPolylineVertex, CTq3dPolylineVertex>
{
public:
    static constexpr const OdChar* kClassName = L"CTq3dPolylineVertex";
    static constexpr const OdChar* kKitKey = L"AcDb3dPolylineVertex";
};
