#include "TqPreferencesDesignResourcesImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesDesignResourcesImpl

const CTqString CTqPreferencesDesignResourcesImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesDesignResourcesImpl");

CTqPreferencesDesignResourcesImpl::CTqPreferencesDesignResourcesImpl()
{
#define TQ_PREFERENCES_DesignResources TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDesignResourcesImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DesignResources TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesDesignResourcesImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_DesignResources TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_DesignResources TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
