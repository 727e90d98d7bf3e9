#pragma once

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesSystem.h>

class CTqSettingsImpl;

// The "preferences_system" group of a profile's preferences: general program behaviour.
// "UsePerformanceMonitor" and "UseDefaultFileLocationSetting" are read but never written, so Save
// leaves whatever the file holds for them. SetOutputMaxLineCount also limits the command-line
// output of every open document at once.
class CTqPreferencesSystemImpl : public CTqPreferencesSystem
{
public:
    static const CTqString s_GroupName;

    CTqPreferencesSystemImpl();

#define TQ_PREFERENCES_System TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    void Apply() {}

private:
#define TQ_PREFERENCES_System TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
