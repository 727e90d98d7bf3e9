#pragma once

#include "TqHostAppServicesImplState.h"

#include <kit/TqExport.h>

#include <kit/OdString.h>

#include <functional>

// The hooks of the application-wide variables that are other names for a
// variable, are computed from others, live outside the store or guard one
// another. Each changes the variables it stands for through their own
// typed setters, so those check, announce and record the change under
// their own names. The specialisations live in
// TqHostAppServicesImplAlias.cpp.
namespace NTqHostState {

// SELECTBOX: another name for PICKBOX. The whole value meets PICKBOX's
// range before it is narrowed, so a value out of it is PICKBOX's error.
template <>
int HostValue<4322, int>(const CTqSysVariable<4322, int>& variable);
template <>
bool HostSet<4322, int>(CTqSysVariable<4322, int>& variable, int value, const OdChar* name,
                        bool bValid);
// AUTOSNAP: another name for DYNASNAP.
template <>
short HostValue<4202, short>(const CTqSysVariable<4202, short>& variable);
template <>
bool HostSet<4202, short>(CTqSysVariable<4202, short>& variable, short value, const OdChar* name,
                          bool bValid);
// TEXTED: reads DTEXTED; a value its own rule takes is stored and handed on
// to DTEXTED, any other changes nothing.
template <>
short HostValue<4196, short>(const CTqSysVariable<4196, short>& variable);
template <>
bool HostSet<4196, short>(CTqSysVariable<4196, short>& variable, short value, const OdChar* name,
                          bool bValid);
// OSNAPHATCH: 1 while bit 0 of OSOPTIONS is clear; set, it changes that bit
// through OSOPTIONS (any value but 0 counts as 1).
template <>
int HostValue<4279, int>(const CTqSysVariable<4279, int>& variable);
template <>
bool HostSet<4279, int>(CTqSysVariable<4279, int>& variable, int value, const OdChar* name,
                        bool bValid);
// UOSNAP: the common value of PDFOSNAP, DWFOSNAP and DGNOSNAP, 2 while they
// differ; a value its own rule takes is stored and sets all three.
template <>
short HostValue<4397, short>(const CTqSysVariable<4397, short>& variable);
template <>
bool HostSet<4397, short>(CTqSysVariable<4397, short>& variable, short value, const OdChar* name,
                          bool bValid);
// ANNOAUTOSCALE: kept in the current profile's drafting preferences, one
// value for the model and one for the layouts, by the active drawing's
// TILEMODE. Setting needs an active drawing; nothing is announced or
// recorded.
template <>
short HostValue<4147, short>(const CTqSysVariable<4147, short>& variable);
template <>
bool HostSet<4147, short>(CTqSysVariable<4147, short>& variable, short value, const OdChar* name,
                          bool bValid);
// WSCURRENT: the user-interface manager's current workspace.
template <>
OdString HostValue<4465, OdString>(const CTqSysVariable<4465, OdString>& variable);
template <>
bool HostSet<4465, OdString>(CTqSysVariable<4465, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
// SDI: 1 only while a single drawing is open, and it turns FILETABSTATE
// off first; refused with a message (no error) while more are open.
template <>
bool HostSet<4321, bool>(CTqSysVariable<4321, bool>& variable, bool value, const OdChar* name,
                         bool bValid);
// FILETABSTATE: reads 0 under SDI 1 and in an automation server whose
// product shows no file tabs; refuses 1 with a message under SDI 1.
template <>
short HostValue<4219, short>(const CTqSysVariable<4219, short>& variable);
template <>
bool HostSet<4219, short>(CTqSysVariable<4219, short>& variable, short value, const OdChar* name,
                          bool bValid);
// SELECTIONEFFECT and PRESELECTIONEFFECT: 1 only where the driver filters
// with shaders (a message refuses it elsewhere, no error); each takes the
// other along.
template <>
bool HostSet<4327, short>(CTqSysVariable<4327, short>& variable, short value, const OdChar* name,
                          bool bValid);
template <>
bool HostSet<4296, short>(CTqSysVariable<4296, short>& variable, short value, const OdChar* name,
                          bool bValid);

// LANGUAGE lives in the file-location variables, so its setter is written
// by hand and asks here: a language the language manager does not support
// is refused with a message (false); a supported one within the variable's
// range is stored and announced. False makes the caller throw.
bool SetLanguage(int value, const OdChar* name);

// Whether the program runs as an automation server; the application
// answers, and without an answer it does not. Tests install their own.
// TODO(application start): the application installs its switch here.
TQ_EXPORT void SetAutomationQuery(std::function<bool()> query);

} // namespace NTqHostState
