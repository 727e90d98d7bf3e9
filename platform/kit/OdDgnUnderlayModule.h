#pragma once

#include "TqExport.h"

#include "OdRxModule.h"

class OdDbBaseHostAppServices;

// The "TD_DgnUnderlay" module. The host hands it its host services once
// after loading it, and the module keeps them (without a reference: the
// host services outlive the module) until it is unloaded.
// TODO(kit): attaching DGN underlays, with the underlay classes of the
// database.
class TQ_EXPORT OdDgnUnderlayModule : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(OdDgnUnderlayModule);

public:
    void initApp() override;
    void uninitApp() override;     // forgets the host services

    virtual void setHostAppServices(OdDbBaseHostAppServices* pServices);
    OdDbBaseHostAppServices* hostAppServices() const { return m_pServices; }

private:
    OdDbBaseHostAppServices* m_pServices = nullptr;
};

using OdDgnUnderlayModulePtr = OdSmartPtr<OdDgnUnderlayModule>;
