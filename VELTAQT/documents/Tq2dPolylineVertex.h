#pragma once

#include "TqVertex.h"

#include <kit/OdDb2dVertex.h>

// The program's vertex of a 2D polyline, in place of the kit's OdDb2dVertex
// once registered (rxInit) until unregistered (rxUninit).
class CTq2dPolylineVertex : public CTqVertex<OdDb2dVertex, CTq2dPolylineVertex>
{
public:
    static constexpr const OdChar* kClassName = L"CTq2dPolylineVertex";
    static constexpr const OdChar* kKitKey = L"AcDb2dPolylineVertex";
};
