#include "TqPolygonMeshVertex.h"

OdRxClass* CTqPolygonMeshVertex::s_pDesc = nullptr;
OdPseudoConstructorType CTqPolygonMeshVertex::s_pKitConstructor = nullptr;

OdRxObject* CTqPolygonMeshVertex::queryX(const OdRxClass* pClass) const
{
    return QueryX(this, pClass);
}

OdRxObjectPtr CTqPolygonMeshVertex::pseudoConstructor()
{
    return OdRxObjectImpl<CTqPolygonMeshVertex>::createObject();
}

void CTqPolygonMeshVertex::rxInit()
{
    RegisterOver<CTqPolygonMeshVertex>(L"CTqPolygonMeshVertex", L"AcDbPolygonMeshVertex", s_pKitConstructor);
}

void CTqPolygonMeshVertex::rxUninit()
{
    UnregisterFrom<CTqPolygonMeshVertex>(L"CTqPolygonMeshVertex", s_pKitConstructor);
}
