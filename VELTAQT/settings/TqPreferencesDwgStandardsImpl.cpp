#include "TqPreferencesDwgStandardsImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDwgStandardsImpl

const CTqString CTqPreferencesDwgStandardsImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDwgStandardsImpl");

CTqPreferencesDwgStandardsImpl::CTqPreferencesDwgStandardsImpl()
{
#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDwgStandardsImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDwgStandardsImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
