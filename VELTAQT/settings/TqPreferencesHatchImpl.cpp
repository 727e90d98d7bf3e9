#include "TqPreferencesHatchImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesHatchImpl

const CTqString CTqPreferencesHatchImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesHatchImpl");

CTqPreferencesHatchImpl::CTqPreferencesHatchImpl()
{
#define TQ_PREFERENCES_Hatch TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesHatchImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Hatch TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesHatchImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Hatch TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Hatch TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
