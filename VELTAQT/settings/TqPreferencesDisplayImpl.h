#pragma once

#include <kit/TqExport.h>

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesDisplay.h>

class CTqSettingsImpl;

// The "preferences_display" group of a profile's preferences: how the user
// interface and the drawing views look. The only group whose Apply acts, and
// some of its setters act at once on the open windows, through the targets
// the main window registers (CTqPreferenceTargets); without them they only
// store.
class TQ_EXPORT CTqPreferencesDisplayImpl : public CTqPreferencesDisplay
{
public:
    static const CTqString s_GroupName;

    CTqPreferencesDisplayImpl();

#define TQ_PREFERENCES_Display TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    // The toolbars and the command window take the display values again;
    // nothing before the main window exists.
    void Apply();

    // Each refreshes the toolbars as Apply does.
    void ApplyUseLargeToolbarsButtons();
    void ApplyLargeToolbarsIconSize();
    void ApplySmallToolbarsIconSize();

private:
    static void RefreshToolbars();
    static void RefreshCommandWindow();

#define TQ_PREFERENCES_Display TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
