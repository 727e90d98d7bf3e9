#include "TqPreferencesLayerPalleteImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesLayerPalleteImpl

const CTqString CTqPreferencesLayerPalleteImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesLayerPalleteImpl");

CTqPreferencesLayerPalleteImpl::CTqPreferencesLayerPalleteImpl()
{
#define TQ_PREFERENCES_LayerPallete TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesLayerPalleteImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_LayerPallete TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesLayerPalleteImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_LayerPallete TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_LayerPallete TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
