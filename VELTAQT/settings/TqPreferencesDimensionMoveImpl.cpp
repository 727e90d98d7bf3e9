#include "TqPreferencesDimensionMoveImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDimensionMoveImpl

const CTqString CTqPreferencesDimensionMoveImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDimensionMoveImpl");

CTqPreferencesDimensionMoveImpl::CTqPreferencesDimensionMoveImpl()
{
#define TQ_PREFERENCES_DimensionMove TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDimensionMoveImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DimensionMove TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDimensionMoveImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DimensionMove TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_DimensionMove TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
