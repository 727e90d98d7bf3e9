#pragma once

#include "TqVertex.h"

#include <kit/OdDbPolyFaceMeshVertex.h>

// The program's vertex of a polyface mesh, in place of the kit's OdDbPolyFaceMeshVertex
// once registered (rxInit) until unregistered (rxUninit).
class CTqPolyFaceMeshVertex : public CTqVertex<OdDbPolyFaceMeshVertex>
{
public:
    static OdRxClass* s_pDesc;      // null while not registered
    static OdRxClass* desc() { return s_pDesc; }
    OdRxClass* isA() const override { return s_pDesc; }
    OdRxObject* queryX(const OdRxClass* pClass) const override;
    static OdRxObjectPtr pseudoConstructor();

    // Registers the class under "CTqPolyFaceMeshVertex" and in place of the kit's
    // class under "AcDbPolyFaceMeshVertex"; a second call throws OdError 313.
    static void rxInit();
    // Gives the kit its class and constructor back; without rxInit throws
    // OdError 255.
    static void rxUninit();

private:
    static OdPseudoConstructorType s_pKitConstructor;
};
