#include "TqPreferencesEnterpointImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesEnterpointImpl

const CTqString CTqPreferencesEnterpointImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesEnterpointImpl");

CTqPreferencesEnterpointImpl::CTqPreferencesEnterpointImpl()
{
#define TQ_PREFERENCES_Enterpoint TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesEnterpointImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Enterpoint TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesEnterpointImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Enterpoint TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Enterpoint TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
