#include "TqPreferencesDynamicInputsImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDynamicInputsImpl

const CTqString CTqPreferencesDynamicInputsImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDynamicInputsImpl");

CTqPreferencesDynamicInputsImpl::CTqPreferencesDynamicInputsImpl()
{
#define TQ_PREFERENCES_DynamicInputs TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDynamicInputsImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DynamicInputs TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDynamicInputsImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DynamicInputs TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_DynamicInputs TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
