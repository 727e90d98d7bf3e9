#include "TqPreferencesOLEEditorImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesOLEEditorImpl

const CTqString CTqPreferencesOLEEditorImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesOLEEditorImpl");

CTqPreferencesOLEEditorImpl::CTqPreferencesOLEEditorImpl()
{
#define TQ_PREFERENCES_OLEEditor TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesOLEEditorImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_OLEEditor TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesOLEEditorImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_OLEEditor TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_OLEEditor TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
