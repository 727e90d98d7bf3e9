#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

class OdDbBaseHostAppServices;

// The kit's hatch patterns, bound to the host services that find the
// pattern files. The services own the manager, so the manager does not
// hold them.
// TODO(kit): the patterns; it only remembers its services yet.
class TQ_EXPORT OdHatchPatternManager : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdHatchPatternManager);

public:
    // createObject() (declared above) refuses with OdError(eNotRegistered)
    // while the kit is stopped, as the class is registered at kit start.

    void setApplicationService(OdDbBaseHostAppServices* pServices) { m_pServices = pServices; }
    OdDbBaseHostAppServices* appServices() const { return m_pServices; }

private:
    OdDbBaseHostAppServices* m_pServices = nullptr;
};

using OdHatchPatternManagerPtr = OdSmartPtr<OdHatchPatternManager>;
