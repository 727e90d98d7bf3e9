#pragma once

#include <kit/OdString.h>

class OdDbDatabase;

// How layouts are handled program-wide. What is set so far is whether
// layouts keep their print settings as print configurations of their own,
// and whom to tell when a layout's print settings change.
class CTqLayoutControl
{
public:
    // Told the database and the layout name whose print settings changed.
    using SettingsCallback = void (*)(OdDbDatabase* pDb, const OdString& layoutName);

    // Set once at program start; stores both.
    static void SetFeaturePrintConfigurations(bool bEnabled, SettingsCallback callback);
    static bool IsFeaturePrintConfigurations();
    static SettingsCallback GetSettingsCallback();
};
