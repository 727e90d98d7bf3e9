#include "TqPreferencesDraftingImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDraftingImpl

const CTqString CTqPreferencesDraftingImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDraftingImpl");

CTqPreferencesDraftingImpl::CTqPreferencesDraftingImpl()
{
#define TQ_PREFERENCES_Drafting TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDraftingImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Drafting TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDraftingImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_Drafting TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_Drafting TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
