#include "TqPreferencesHeadsUpDisplayImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesHeadsUpDisplayImpl

const CTqString CTqPreferencesHeadsUpDisplayImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesHeadsUpDisplayImpl");

CTqPreferencesHeadsUpDisplayImpl::CTqPreferencesHeadsUpDisplayImpl()
{
#define TQ_PREFERENCES_HeadsUpDisplay TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesHeadsUpDisplayImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_HeadsUpDisplay TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesHeadsUpDisplayImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_HeadsUpDisplay TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_HeadsUpDisplay TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
