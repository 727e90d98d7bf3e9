#include "TqPreferencesDimensionPaletteImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDimensionPaletteImpl

const CTqString CTqPreferencesDimensionPaletteImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDimensionPaletteImpl");

CTqPreferencesDimensionPaletteImpl::CTqPreferencesDimensionPaletteImpl()
{
#define TQ_PREFERENCES_DimensionPalette TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDimensionPaletteImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DimensionPalette TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDimensionPaletteImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DimensionPalette TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_DimensionPalette TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
