#include "TqPreferencesAutoSplitDimensionsImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesAutoSplitDimensionsImpl

const CTqString CTqPreferencesAutoSplitDimensionsImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesAutoSplitDimensionsImpl");

CTqPreferencesAutoSplitDimensionsImpl::CTqPreferencesAutoSplitDimensionsImpl()
{
#define TQ_PREFERENCES_AutoSplitDimensions TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesAutoSplitDimensionsImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_AutoSplitDimensions TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesAutoSplitDimensionsImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_AutoSplitDimensions TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_AutoSplitDimensions TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
