#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// The automation server: lets other programs drive this one. This build has
// none, so GetTqKVAPIManager() is null and every caller copes; the interface
// is here for the callers and for a module that may bring one.
class TQ_EXPORT CTqKVAPIManager
{
public:
    virtual ~CTqKVAPIManager();

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void SetControlMode() = 0;   // driven by another program from now on
    virtual void RegisterAutomation() = 0;
    virtual bool LoadLibrary(const CTqString& path) = 0;
    virtual bool ClaimsCommand(const CTqString& commandName) const = 0;
};

TQ_EXPORT CTqKVAPIManager* GetTqKVAPIManager();   // null: no automation server in this build
// A test's manager in place of none; null takes it away. Not owned.
TQ_EXPORT void SetTqKVAPIManager(CTqKVAPIManager* pManager);
