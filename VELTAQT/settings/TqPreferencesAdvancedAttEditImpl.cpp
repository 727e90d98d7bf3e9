#include "TqPreferencesAdvancedAttEditImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesAdvancedAttEditImpl

const CTqString CTqPreferencesAdvancedAttEditImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesAdvancedAttEditImpl");

CTqPreferencesAdvancedAttEditImpl::CTqPreferencesAdvancedAttEditImpl()
{
#define TQ_PREFERENCES_AdvancedAttEdit TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesAdvancedAttEditImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_AdvancedAttEdit TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesAdvancedAttEditImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_AdvancedAttEdit TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_AdvancedAttEdit TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
