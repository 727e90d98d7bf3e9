#include "TqPreferencesUserImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesUserImpl

const CTqString CTqPreferencesUserImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesUserImpl");

CTqPreferencesUserImpl::CTqPreferencesUserImpl()
{
#define TQ_PREFERENCES_User TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesUserImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_User TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesUserImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_User TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_User TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
