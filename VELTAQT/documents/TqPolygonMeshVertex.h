#pragma once

#include "TqVertex.h"

#include <kit/OdDbPolygonMeshVertex.h>

// The program's vertex of a polygon mesh, in place of the kit's OdDbPolygonMeshVertex
// once registered (rxInit) until unregistered (rxUninit).
class CTqPolygonMeshVertex : public CTqVertex<OdDbPolygonMeshVertex, CTqPolygonMeshVertex>
{
public:
    static constexpr const OdChar* kClassName = L"CTqPolygonMeshVertex";
    static constexpr const OdChar* kKitKey = L"AcDbPolygonMeshVertex";
};
