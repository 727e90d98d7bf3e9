#include "TqPreferencesDiscardDuplicatesSettingsImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDiscardDuplicatesSettingsImpl

const CTqString CTqPreferencesDiscardDuplicatesSettingsImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDiscardDuplicatesSettingsImpl");

CTqPreferencesDiscardDuplicatesSettingsImpl::CTqPreferencesDiscardDuplicatesSettingsImpl()
{
#define TQ_PREFERENCES_DiscardDuplicatesSettings TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDiscardDuplicatesSettingsImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DiscardDuplicatesSettings TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDiscardDuplicatesSettingsImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DiscardDuplicatesSettings TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_DiscardDuplicatesSettings TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
