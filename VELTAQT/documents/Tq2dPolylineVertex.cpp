#include "Tq2dPolylineVertex.h"

OdRxClass* CTq2dPolylineVertex::s_pDesc = nullptr;
OdPseudoConstructorType CTq2dPolylineVertex::s_pKitConstructor = nullptr;

OdRxObject* CTq2dPolylineVertex::queryX(const OdRxClass* pClass) const
{
    return QueryX(this, pClass);
}

OdRxObjectPtr CTq2dPolylineVertex::pseudoConstructor()
{
    return OdRxObjectImpl<CTq2dPolylineVertex>::createObject();
}

void CTq2dPolylineVertex::rxInit()
{
    RegisterOver<CTq2dPolylineVertex>(L"CTq2dPolylineVertex", L"AcDb2dPolylineVertex", s_pKitConstructor);
}

void CTq2dPolylineVertex::rxUninit()
{
    UnregisterFrom<CTq2dPolylineVertex>(L"CTq2dPolylineVertex", s_pKitConstructor);
}
