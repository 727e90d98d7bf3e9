#include "TqPreferencesEntityMoveImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesEntityMoveImpl

const CTqString CTqPreferencesEntityMoveImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesEntityMoveImpl");

CTqPreferencesEntityMoveImpl::CTqPreferencesEntityMoveImpl()
{
#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesEntityMoveImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesEntityMoveImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
