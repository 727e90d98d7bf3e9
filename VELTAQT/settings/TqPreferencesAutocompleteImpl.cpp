#include "TqPreferencesAutocompleteImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesAutocompleteImpl

const CTqString CTqPreferencesAutocompleteImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesAutocompleteImpl");

CTqPreferencesAutocompleteImpl::CTqPreferencesAutocompleteImpl()
{
#define TQ_PREFERENCES_Autocomplete TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesAutocompleteImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Autocomplete TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesAutocompleteImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Autocomplete TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Autocomplete TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
