#include "TqPreferencesInputHistoryImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesInputHistoryImpl

const CTqString CTqPreferencesInputHistoryImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesInputHistoryImpl");

CTqPreferencesInputHistoryImpl::CTqPreferencesInputHistoryImpl()
{
#define TQ_PREFERENCES_InputHistory TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesInputHistoryImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_InputHistory TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesInputHistoryImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_InputHistory TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_InputHistory TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
