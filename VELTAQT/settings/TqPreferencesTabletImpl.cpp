#include "TqPreferencesTabletImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesTabletImpl

const CTqString CTqPreferencesTabletImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesTabletImpl");

CTqPreferencesTabletImpl::CTqPreferencesTabletImpl()
{
#define TQ_PREFERENCES_Tablet TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesTabletImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Tablet TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesTabletImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Tablet TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Tablet TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
