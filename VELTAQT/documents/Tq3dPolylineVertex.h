#pragma once

#include "TqVertex.h"

#include <kit/OdDb3dPolylineVertex.h>

// The program's vertex of a 3D polyline, in place of the kit's OdDb3dPolylineVertex
// once registered (rxInit) until unregistered (rxUninit).
class CTq3dPolylineVertex : public CTqVertex<OdDb3dPolylineVertex>
{
public:
    static OdRxClass* s_pDesc;      // null while not registered
    static OdRxClass* desc() { return s_pDesc; }
    OdRxClass* isA() const override { return s_pDesc; }
    OdRxObject* queryX(const OdRxClass* pClass) const override;
    static OdRxObjectPtr pseudoConstructor();

    // Registers the class under "CTq3dPolylineVertex" and in place of the kit's
    // class under "AcDb3dPolylineVertex"; a second call throws OdError 313.
    static void rxInit();
    // Gives the kit its class and constructor back; without rxInit throws
    // OdError 255.
    static void rxUninit();

private:
    static OdPseudoConstructorType s_pKitConstructor;
};
