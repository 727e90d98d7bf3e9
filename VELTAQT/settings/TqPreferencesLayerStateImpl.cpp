#include "TqPreferencesLayerStateImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesLayerStateImpl

const CTqString CTqPreferencesLayerStateImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesLayerStateImpl");

CTqPreferencesLayerStateImpl::CTqPreferencesLayerStateImpl()
{
#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesLayerStateImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesLayerStateImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
