#pragma once

#include "TqExport.h"

#include "OdRxModule.h"

// The "ThreadPool" module: the host configures it once when it switches
// multi-threading on. This kit runs its work on the calling thread, so the
// service starts no threads; it answers how many the host's machine offers
// and counts the configuration calls it took.
class TQ_EXPORT OdRxThreadPoolService : public OdRxModule
{
    ODRX_DECLARE_MEMBERS(OdRxThreadPoolService);

public:
    void initApp() override;
    void uninitApp() override;

    // The configuration call: the number of processors (at least 1).
    virtual int configure();
    int configureCount() const { return m_nConfigureCalls; }

private:
    int m_nConfigureCalls = 0;
};

using OdRxThreadPoolServicePtr = OdSmartPtr<OdRxThreadPoolService>;
