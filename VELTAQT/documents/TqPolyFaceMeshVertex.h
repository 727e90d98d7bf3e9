#pragma once

#include "TqVertex.h"

#include <kit/OdDbPolyFaceMeshVertex.h>

// The program's vertex of a polyface mesh, in place of the kit's OdDbPolyFaceMeshVertex
// once registered (rxInit) until unregistered (rxUninit).
class CTqPolyFaceMeshVertex : public CTqVertex<OdDbPolyFaceMeshVertex, CTqPolyFaceMeshVertex>
{
public:
    static constexpr const OdChar* kClassName = L"CTqPolyFaceMeshVertex";
    static constexpr const OdChar* kKitKey = L"AcDbPolyFaceMeshVertex";
};
