#include "TqPolyFaceMeshVertex.h"

OdRxClass* CTqPolyFaceMeshVertex::s_pDesc = nullptr;
OdPseudoConstructorType CTqPolyFaceMeshVertex::s_pKitConstructor = nullptr;

OdRxObject* CTqPolyFaceMeshVertex::queryX(const OdRxClass* pClass) const
{
    return QueryX(this, pClass);
}

OdRxObjectPtr CTqPolyFaceMeshVertex::pseudoConstructor()
{
    return OdRxObjectImpl<CTqPolyFaceMeshVertex>::createObject();
}

void CTqPolyFaceMeshVertex::rxInit()
{
    RegisterOver<CTqPolyFaceMeshVertex>(L"CTqPolyFaceMeshVertex", L"AcDbPolyFaceMeshVertex", s_pKitConstructor);
}

void CTqPolyFaceMeshVertex::rxUninit()
{
    UnregisterFrom<CTqPolyFaceMeshVertex>(L"CTqPolyFaceMeshVertex", s_pKitConstructor);
}
