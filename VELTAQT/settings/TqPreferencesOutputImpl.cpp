#include "TqPreferencesOutputImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesOutputImpl

const CTqString CTqPreferencesOutputImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesOutputImpl");

CTqPreferencesOutputImpl::CTqPreferencesOutputImpl()
{
#define TQ_PREFERENCES_Output TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesOutputImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Output TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesOutputImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Output TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Output TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
