#pragma once

#include <kit/TqExport.h>

#include <QString>
#include <QSurfaceFormat>

class CTqHostAppServices;
class CTqPreferencesSystem;

// The start-up's choices about graphics: which OpenGL profile the views
// ask for, and what the graphics driver's known problems change in the
// display variables. Apart from the start-up sequence so that each choice
// can be checked on its own.

// DISPLAYOPTIONS with the profile bit (0x80: the compatibility profile)
// as the switch "glprofile" and the driver decide: "core" in any case asks
// for the core profile, any other value for the compatibility one; a
// driver without the core profile gets the compatibility one whatever was
// asked.
TQ_EXPORT int TqChooseGLProfile(int displayOptions, const QString& glProfileSwitch);

// The default surface format for those options.
TQ_EXPORT QSurfaceFormat TqDefaultSurfaceFormat(int displayOptions);

// What the graphics-driver checks need from the rest of the program.
struct TqGraphicsDriverContext
{
    CTqHostAppServices* pHost = nullptr;           // the display variables
    CTqPreferencesSystem* pPreferences = nullptr;  // the back-buffer check preference
    bool bIgnoreBlacklist = false;                 // switch "ignoreblacklist"
    bool bAutomation = false;                      // started as automation server
    QString driverHelpUrl;                         // from the resources
};

// The checks against the known bad drivers: a warning the user may answer
// with Abort (which ends the program), and the display variables the
// driver's problems call for.
void TqCheckGraphicsDriver(const TqGraphicsDriverContext& context);
