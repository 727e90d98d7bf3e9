#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

class OdRxModule;

// Told about module loads and unloads by the dynamic linker. The defaults do
// nothing, so a reactor overrides only what it watches.
class TQ_EXPORT OdRxDLinkerReactor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxDLinkerReactor);

public:
    virtual void rxAppWillBeLoaded(const OdString& moduleName);
    virtual void rxAppLoaded(OdRxModule* pModule);        // after its initApp
    virtual void rxAppLoadAborted(const OdString& moduleName);
    virtual void rxAppWillBeUnloaded(OdRxModule* pModule); // before its uninitApp
    virtual void rxAppUnloaded(const OdString& moduleName);
    virtual void rxAppUnloadAborted(OdRxModule* pModule);
};

using OdRxDLinkerReactorPtr = OdSmartPtr<OdRxDLinkerReactor>;
