#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdString.h>

class OdDbDatabase;
class OdDbUserIO;

// How layouts are handled program-wide: whether layouts keep their print
// settings as print configurations of their own, whom to tell when a
// layout's print settings change, and the check that a sheet has a
// viewport onto the model.
class TQ_EXPORT CTqLayoutControl
{
public:
    // Told the database and the layout name whose print settings changed.
    using SettingsCallback = void (*)(OdDbDatabase* pDb, const OdString& layoutName);

    // Set once at program start; stores both.
    static void SetFeaturePrintConfigurations(bool bEnabled, SettingsCallback callback);
    static bool IsFeaturePrintConfigurations();
    static SettingsCallback GetSettingsCallback();

    // The first floating viewport (not the sheet's own view) of the paper
    // layout named layoutName in pDb. A sheet without one gets one when
    // bCreate is set: on the paper limits (PLIMMIN, PLIMMAX) less a margin
    // of a twentieth of their size, on, and zoomed to the model extents when
    // the drawing records them; without bCreate the result is null. Null
    // too for no database, no layout of that name, and the model layout.
    // Makes the layout named layoutName (letter case ignored) current in
    // pDb, and TILEMODE with it: on for the model layout, off for a sheet.
    // False, changing nothing, for no database or no such layout. pUserIO is
    // where a command reports; the switch itself reports nothing. bRegen
    // asks for the drawing's views to be regenerated.
    // TODO(views of a sheet): regenerate on bRegen; the views follow CTAB
    // when they next paint.
    static bool DoActivate(OdDbUserIO* pUserIO, OdDbDatabase* pDb, const OdString& layoutName,
                           bool bRegen);

    // Renames the layout named oldName (letter case ignored) of pDb to
    // newName, as one undo step, telling the host's layout reactors. True
    // when the layout now has that name (unchanged counts). Refused with a
    // message, changing nothing: no such layout, the model layout, an empty
    // name, a name with blanks at its ends, over 255 characters, a character
    // a name may not hold (<>/\":;?*|,=` and control characters), "Model"
    // and a name another layout has (letter case ignored). False without a
    // message for no database. When the print-settings manager says the
    // active print configuration is not carried over, the renamed layout has
    // none afterwards.
    static bool Rename(OdDbDatabase* pDb, const OdString& oldName, const OdString& newName);

    static OdDbObjectId FixEmptyLayout(const OdString& layoutName, OdDbDatabase* pDb,
                                       bool bCreate);
};
