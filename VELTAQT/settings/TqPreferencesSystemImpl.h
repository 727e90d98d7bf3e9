#pragma once

#include <kit/TqExport.h>

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesSystem.h>

class CTqSettingsImpl;

// The "preferences_system" group of a profile's preferences: general program behaviour.
// "UsePerformanceMonitor" and "UseDefaultFileLocationSetting" are read but never written, so Save
// leaves whatever the file holds for them. SetOutputMaxLineCount also limits the command-line
// output of every open document at once. The top-level window mode is no value of the group: it
// lives in the fixed profile, whichever profile the group belongs to.
class TQ_EXPORT CTqPreferencesSystemImpl : public CTqPreferencesSystem
{
public:
    static const CTqString s_GroupName;

    CTqPreferencesSystemImpl();

#define TQ_PREFERENCES_System TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    // The names of the top-level window mode in the settings.
    struct TopLevelModeNames
    {
        CTqString group;         // "mac_ui", in the fixed profile
        CTqString key;           // "top_mode": the mode in force
        CTqString nextKey;       // "top_mode_next": the mode of the next start
        CTqString systemGroup;   // "preferences_system"
        CTqString systemKey;     // "TopLevelMode": the older place in an ordinary profile
    };
    static const TopLevelModeNames& TopLevelMode_Strings();

    // The mode in force, read from the fixed profile at every call. A value
    // still kept in the current profile (older settings) moves to the fixed
    // profile on the first read.
    bool GetTopLevelMode() const override;
    // Stored for the next start: the mode in force stays until then.
    void SetTopLevelMode(const bool& value) override;

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    void Apply() {}

private:
#define TQ_PREFERENCES_System TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
