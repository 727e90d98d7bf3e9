#include "TqPreferencesSystemImpl.h"

#include "TqPreferenceTargets.h"
#include "TqProfileImpl.h"
#include "TqProfileManagerImpl.h"
#include "TqSettingsImpl.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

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

// No range check: the value is stored as it is; each document clamps it for
// its own output. A document opened later takes it for its own output.
void CTqPreferencesSystemImpl::SetOutputMaxLineCount(const int& value)
{
    m_OutputMaxLineCount = value;
    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqDocumentManager* pDocuments = pServices ? pServices->GetTqDocumentManager() : nullptr)
        pDocuments->SetOutputMaxLineCount(value);
    CTqPreferenceTargets* pTargets = CTqPreferenceTargets::Get();
    if (!pTargets)
        return;
    for (int document = 0; document < pTargets->DocumentCount(); ++document)
        pTargets->SetOutputLineLimit(document, value);
}

namespace {

CTqSettingsImpl* fixedProfileSettings(CTqProfileManagerImpl* pManager)
{
    CTqProfileImpl* pFixed = pManager ? pManager->GetFixedProfile() : nullptr;
    return pFixed ? pFixed->GetSettingsImpl() : nullptr;
}

} // namespace

const CTqPreferencesSystemImpl::TopLevelModeNames& CTqPreferencesSystemImpl::TopLevelMode_Strings()
{
    static const TopLevelModeNames names{
        CTqString(QStringLiteral("mac_ui")),
        CTqString(QStringLiteral("top_mode")),
        CTqString(QStringLiteral("top_mode_next")),
        CTqString(QStringLiteral("preferences_system")),
        CTqString(QStringLiteral("TopLevelMode")),
    };
    return names;
}

bool CTqPreferencesSystemImpl::GetTopLevelMode() const
{
    const TopLevelModeNames& names = TopLevelMode_Strings();
    CTqProfileManagerImpl* pManager = CTqProfileManagerImpl::Instance();
    CTqSettingsImpl* pFixed = fixedProfileSettings(pManager);
    if (pFixed && pFixed->HasKey(names.group, names.key))
        return pFixed->Read<int>(names.group, names.key) != 0;

    CTqProfileImpl* pCurrent = pManager ? pManager->GetCurrentProfile() : nullptr;
    CTqSettingsImpl* pSettings = pCurrent ? pCurrent->GetSettingsImpl() : nullptr;
    if (!pSettings || !pSettings->HasKey(names.systemGroup, names.systemKey))
        return false;
    const int value = pSettings->Read<int>(names.systemGroup, names.systemKey);
    // The value leaves the profile only when the fixed profile can take it.
    if (pFixed) {
        pSettings->RemoveKey(names.systemGroup, names.systemKey);
        pFixed->Write<int>(names.group, names.key, value);
    }
    return value != 0;
}

void CTqPreferencesSystemImpl::SetTopLevelMode(const bool& value)
{
    // Before the profiles are up there is no place for the mode; the main
    // window that reads it does not exist yet either.
    const TopLevelModeNames& names = TopLevelMode_Strings();
    if (CTqSettingsImpl* pFixed = fixedProfileSettings(CTqProfileManagerImpl::Instance()))
        pFixed->Write<int>(names.group, names.nextKey, value ? 1 : 0);
}
