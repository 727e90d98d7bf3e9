#include "TqPreferencesSystemImpl.h"

#include "TqPreferenceTargets.h"
#include "TqSettingsImpl.h"

#define TQ_PREFERENCE_CLASS CTqPreferencesSystemImpl

const CTqString CTqPreferencesSystemImpl::s_GroupName =
    tqPreferenceGroupName("CTqPreferencesSystemImpl");

CTqPreferencesSystemImpl::CTqPreferencesSystemImpl()
{
#define TQ_PREFERENCES_System TQ_PREFERENCE_INITIALISE
#include <TqPreferencesTable.inc>
}

void CTqPreferencesSystemImpl::Load(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_System TQ_PREFERENCE_LOAD
#include <TqPreferencesTable.inc>
}

void CTqPreferencesSystemImpl::Save(CTqSettingsImpl* pSettings)
{
    const CTqString& group = s_GroupName;
#define TQ_PREFERENCES_System TQ_PREFERENCE_SAVE
#include <TqPreferencesTable.inc>
}

#define TQ_PREFERENCES_System TQ_PREFERENCE_DEFINE_ACCESSORS
#include <TqPreferencesTable.inc>

// No range check: the value goes to the documents as it is. A document
// opened later takes it for its own output.
void CTqPreferencesSystemImpl::SetOutputMaxLineCount(const int& value)
{
    m_OutputMaxLineCount = value;
    CTqPreferenceTargets* pTargets = CTqPreferenceTargets::Get();
    if (!pTargets)
        return;
    for (int document = 0; document < pTargets->DocumentCount(); ++document)
        pTargets->SetOutputLineLimit(document, value);
}
