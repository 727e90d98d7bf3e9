#include "TqPreferencesOpenSaveImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesOpenSaveImpl

const CTqString CTqPreferencesOpenSaveImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesOpenSaveImpl");

CTqPreferencesOpenSaveImpl::CTqPreferencesOpenSaveImpl()
{
#define TQ_PREFERENCES_OpenSave TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesOpenSaveImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_OpenSave TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesOpenSaveImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_OpenSave TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_OpenSave TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
