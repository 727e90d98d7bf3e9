#include "TqPreferencesPackAndGoImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesPackAndGoImpl

const CTqString CTqPreferencesPackAndGoImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesPackAndGoImpl");

CTqPreferencesPackAndGoImpl::CTqPreferencesPackAndGoImpl()
{
#define TQ_PREFERENCES_PackAndGo TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesPackAndGoImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_PackAndGo TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesPackAndGoImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_PackAndGo TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_PackAndGo TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
