#include "support/TqSettingsParts.h"

#include <settings/TqProfileImpl.h>
#include <settings/TqProfileManagerImpl.h>
#include <settings/TqSettingsImpl.h>
#include <settings/TqSystemFilesImpl.h>

#include <stdexcept>

namespace {

CTqProfileManagerImpl& ManagerOf(CTqProfileManager* pManager)
{
    auto* pProgramManager = dynamic_cast<CTqProfileManagerImpl*>(pManager);
    if (!pProgramManager)
        throw std::logic_error("not the program's profile manager");
    return *pProgramManager;
}

} // namespace

CTqProfileManager* TqAsProfileManager(CTqProfileManagerImpl* pManager)
{
    return pManager;
}

CTqString TqUserVersion(CTqProfileManager* pManager)
{
    return ManagerOf(pManager).GetUserVersion();
}

CTqProfile* TqLoadedProfile(CTqProfileManager* pManager)
{
    return ManagerOf(pManager).GetCurrentProfile();
}

CTqTypedSettings* TqSettingsOf(CTqProfile* pProfile)
{
    auto* pProgramProfile = dynamic_cast<CTqProfileImpl*>(pProfile);
    if (!pProgramProfile)
        throw std::logic_error("not a profile of the program");
    return pProgramProfile->GetSettingsImpl();
}

CTqString TqUserDataVersionFolder()
{
    return CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                       CTqSystemFilesImpl::WithVersion);
}

OdAssertFunc TqProgramAssertFunc()
{
    return &AssertFunc;
}
