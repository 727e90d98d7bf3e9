#include "TqPreferencesSelectionImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesSelectionImpl

const CTqString CTqPreferencesSelectionImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesSelectionImpl");

CTqPreferencesSelectionImpl::CTqPreferencesSelectionImpl()
{
#define TQ_PREFERENCES_Selection TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesSelectionImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Selection TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesSelectionImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Selection TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Selection TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
