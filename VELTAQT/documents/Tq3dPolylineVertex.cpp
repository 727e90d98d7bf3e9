#include "Tq3dPolylineVertex.h"

OdRxClass* CTq3dPolylineVertex::s_pDesc = nullptr;
OdPseudoConstructorType CTq3dPolylineVertex::s_pKitConstructor = nullptr;

OdRxObject* CTq3dPolylineVertex::queryX(const OdRxClass* pClass) const
{
    return QueryX(this, pClass);
}

OdRxObjectPtr CTq3dPolylineVertex::pseudoConstructor()
{
    return OdRxObjectImpl<CTq3dPolylineVertex>::createObject();
}

void CTq3dPolylineVertex::rxInit()
{
    RegisterOver<CTq3dPolylineVertex>(L"CTq3dPolylineVertex", L"AcDb3dPolylineVertex", s_pKitConstructor);
}

void CTq3dPolylineVertex::rxUninit()
{
    UnregisterFrom<CTq3dPolylineVertex>(L"CTq3dPolylineVertex", s_pKitConstructor);
}
