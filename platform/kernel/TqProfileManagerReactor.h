#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqSettings;

// Observer of the profile manager. It is told before and after a profile is
// loaded, saved, reset or made current; the operations starting with
// "current" concern the profile that is current at that moment, the others
// any other profile. Every notification does nothing unless overridden.
class TQ_EXPORT CTqProfileManagerReactor
{
public:
    virtual ~CTqProfileManagerReactor();

    virtual void currentProfileWillChange(const CTqString& name);
    virtual void currentProfileChanged(const CTqString& name);
    virtual void currentProfileWillBeReset(const CTqString& name);
    virtual void currentProfileReset(const CTqString& name);
    virtual void currentProfileWillBeSaved(const CTqString& name, CTqSettings* pSettings);
    virtual void currentProfileWillBeLoaded(const CTqString& name, CTqSettings* pSettings);
    virtual void currentProfileSaved(const CTqString& name);
    virtual void currentProfileLoaded(const CTqString& name);
    virtual void profileWillReset(const CTqString& name);
    virtual void profileReset(const CTqString& name);
    virtual void profileWillBeSaved(const CTqString& name, CTqSettings* pSettings);
    virtual void profileWillBeLoaded(const CTqString& name, CTqSettings* pSettings);
    virtual void profileSaved(const CTqString& name);
    virtual void profileLoaded(const CTqString& name);
};
