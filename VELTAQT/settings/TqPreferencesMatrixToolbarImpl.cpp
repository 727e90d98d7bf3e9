#include "TqPreferencesMatrixToolbarImpl.h"

#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesMatrixToolbarImpl

const CTqString CTqPreferencesMatrixToolbarImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesMatrixToolbarImpl");

CTqPreferencesMatrixToolbarImpl::CTqPreferencesMatrixToolbarImpl()
{
#define TQ_PREFERENCES_MatrixToolbar TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesMatrixToolbarImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_MatrixToolbar TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesMatrixToolbarImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_MatrixToolbar TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_MatrixToolbar TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>
