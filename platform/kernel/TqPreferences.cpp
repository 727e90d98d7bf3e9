#include "TqPreferences.h"

#include "TqProfile.h"
#include "TqProfileManager.h"
#include "TqSystemServices.h"

CTqPreferences::~CTqPreferences() = default;

CTqPreferences* CTqPreferences::OfCurrentProfile()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    return pProfile ? pProfile->GetPreferences() : nullptr;
}
