#include "TqPreferencesMLeaderSettingsImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesMLeaderSettingsImpl

const CTqString CTqPreferencesMLeaderSettingsImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesMLeaderSettingsImpl");

CTqPreferencesMLeaderSettingsImpl::CTqPreferencesMLeaderSettingsImpl()
{
#define TQ_PREFERENCES_MLeaderSettings TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesMLeaderSettingsImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_MLeaderSettings TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesMLeaderSettingsImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_MLeaderSettings TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_MLeaderSettings TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
