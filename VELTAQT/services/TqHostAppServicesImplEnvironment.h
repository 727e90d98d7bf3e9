#pragma once

// The hooks' primary templates; that header includes this one at its end,
// so every caller of the hooks sees these specialisations.
#include "TqHostAppServicesImplState.h"

#include <kit/OdString.h>

// The host variable store's environment variables: values that live in the
// running system and process, the program's resources and hub, the current
// profile and its file locations, and the main window's docks. None reads its
// member; every read asks again, so two reads may differ. The four that can
// be written (DCTMAIN, DCTCUST, FONTMAP, MTEXTED) go straight into the
// current profile's file locations: no check, no event, no undo record. The
// specialisations live in TqHostAppServicesImplEnvironment.cpp.
namespace NTqHostState {

// Profile file entries: the current profile's file locations; empty, and a
// write refused, while the profile has none (or there is no profile).
template <>
OdString HostValue<4188, OdString>(const CTqSysVariable<4188, OdString>& variable);   // DCTCUST
template <>
bool HostSet<4188, OdString>(CTqSysVariable<4188, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
template <>
OdString HostValue<4189, OdString>(const CTqSysVariable<4189, OdString>& variable);   // DCTMAIN
template <>
bool HostSet<4189, OdString>(CTqSysVariable<4189, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
template <>
OdString HostValue<4220, OdString>(const CTqSysVariable<4220, OdString>& variable);   // FONTMAP
template <>
bool HostSet<4220, OdString>(CTqSysVariable<4220, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
template <>
OdString HostValue<4266, OdString>(const CTqSysVariable<4266, OdString>& variable);   // MTEXTED
template <>
bool HostSet<4266, OdString>(CTqSysVariable<4266, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);

// ACADPREFIX: the existing support folders, then the existing driver
// folders, joined by ";", no ";" at the end; a folder in both lists shows
// twice.
template <>
OdString HostValue<4408, OdString>(const CTqSysVariable<4408, OdString>& variable);
// CLEANSCREENSTATE: 1 while the interface shows the drawing alone.
template <>
short HostValue<4412, short>(const CTqSysVariable<4412, short>& variable);
// CPROFILE: the current profile's name; empty before there is one.
template <>
OdString HostValue<4413, OdString>(const CTqSysVariable<4413, OdString>& variable);
// LOCALE: the system locale's name, "de_DE".
template <>
OdString HostValue<4422, OdString>(const CTqSysVariable<4422, OdString>& variable);
// MEMORYSIZE: the program's resident memory in kilobytes.
template <>
int HostValue<4423, int>(const CTqSysVariable<4423, int>& variable);
// MYDOCUMENTSPREFIX: the user's documents folder, no separator added.
template <>
OdString HostValue<4424, OdString>(const CTqSysVariable<4424, OdString>& variable);
// The dock states: 1 while a dock of the main window with that object name
// (letter case ignored) is visible; 0 without a main window.
template <>
short HostValue<4425, short>(const CTqSysVariable<4425, short>& variable);   // OPMSTATE
template <>
short HostValue<4426, short>(const CTqSysVariable<4426, short>& variable);   // CLOUDSTORAGESTATE
// PLATFORM: the running system's version text.
template <>
OdString HostValue<4428, OdString>(const CTqSysVariable<4428, OdString>& variable);
// ROAMABLEROOTPREFIX: the user data folder of the running version with one
// separator, in native form; empty while that folder is missing (or there
// is no current profile to ask).
template <>
OdString HostValue<4432, OdString>(const CTqSysVariable<4432, OdString>& variable);
// TEMPPREFIX: the current profile's temporary folder with exactly one
// separator; empty without the hub, a profile or a folder.
template <>
OdString HostValue<4440, OdString>(const CTqSysVariable<4440, OdString>& variable);
template <>
short HostValue<4442, short>(const CTqSysVariable<4442, short>& variable);   // ADCSTATE
// CLISTATE: 1 while the main window's command window is visible.
template <>
short HostValue<4445, short>(const CTqSysVariable<4445, short>& variable);
template <>
short HostValue<4447, short>(const CTqSysVariable<4447, short>& variable);   // DRSTATE
template <>
short HostValue<4448, short>(const CTqSysVariable<4448, short>& variable);   // LAYERMANAGERSTATE
// PRODUCT and PROGRAM: the product name of the program's resources, the
// text the host services' product() gives; empty while none are registered.
template <>
OdString HostValue<4452, OdString>(const CTqSysVariable<4452, OdString>& variable);
template <>
OdString HostValue<4453, OdString>(const CTqSysVariable<4453, OdString>& variable);
// BUILDVERSION: the hub's version text, "19.0.1.1026".
template <>
OdString HostValue<4463, OdString>(const CTqSysVariable<4463, OdString>& variable);

} // namespace NTqHostState
