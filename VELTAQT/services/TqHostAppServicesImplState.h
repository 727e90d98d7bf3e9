#pragma once

#include "sysvars/TqSysVariable.h"
#include "sysvars/TqVariableFramework.h"

#include <kit/OdGePoint2d.h>
#include <kit/OdString.h>

#include <utility>

// The hooks the generated accessors of the host variable store call: an
// application-wide variable reads its member and changes through the
// generic steps unless a specialisation below answers it from the
// documents, the active drawing, its display or its editing histories. The
// specialisations live in TqHostAppServicesImplState.cpp.
namespace NTqHostState {

template <int Id, typename T>
T HostValue(const CTqSysVariable<Id, T>& variable)
{
    return variable.m_value;
}

// False refuses the value; the store's setter then throws with the name.
template <int Id, typename T>
bool HostSet(CTqSysVariable<Id, T>& variable, T value, const OdChar* name, bool bValid)
{
    return CTqVariableFramework::set_impl(variable, std::move(value), name, bValid, nullptr);
}

// DIMFIT: the active drawing's, through the kit, which alone decides about
// the value.
template <>
short HostValue<4193, short>(const CTqSysVariable<4193, short>& variable);
template <>
bool HostSet<4193, short>(CTqSysVariable<4193, short>& variable, short value, const OdChar* name,
                          bool bValid);
// ACTDB: the number of the active document (-1: none); setting activates
// the document of that number.
template <>
short HostValue<4410, short>(const CTqSysVariable<4410, short>& variable);
template <>
bool HostSet<4410, short>(CTqSysVariable<4410, short>& variable, short value, const OdChar* name,
                          bool bValid);
// LASTPROMPT: the command line's copy of the last line it wrote; announced,
// never recorded for undo.
template <>
bool HostSet<4420, OdString>(CTqSysVariable<4420, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
// REFEDITNAME and BEDITNAME: the names in the active drawing's editing
// history; REFEDITNAME announces every write, BEDITNAME none.
template <>
OdString HostValue<4430, OdString>(const CTqSysVariable<4430, OdString>& variable);
template <>
bool HostSet<4430, OdString>(CTqSysVariable<4430, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
template <>
OdString HostValue<4431, OdString>(const CTqSysVariable<4431, OdString>& variable);
template <>
bool HostSet<4431, OdString>(CTqSysVariable<4431, OdString>& variable, OdString value,
                             const OdChar* name, bool bValid);
// SCREENSIZE: the size of the view that shows the active viewport.
template <>
OdGePoint2d HostValue<4435, OdGePoint2d>(const CTqSysVariable<4435, OdGePoint2d>& variable);
// VPMAXIMIZEDSTATE: 1 while the active document shows a viewport maximised.
template <>
short HostValue<4441, short>(const CTqSysVariable<4441, short>& variable);
// ACTRECORDERSTATE: 1 recording, 2 playing a macro back, else 0.
template <>
short HostValue<4460, short>(const CTqSysVariable<4460, short>& variable);

// Every variable the table marks special has its hand-written hooks. They
// are declared here from the table, so a missing body fails the link instead
// of quietly reading the stored placeholder through the templates above.
#define TQ_HOST_VARIABLE(...)
#define TQ_HOST_SPECIAL(id, type, special) TQ_HOST_DECLARE_##special(id, type)
#define TQ_HOST_DECLARE_get(id, type) \
    template <>                       \
    type HostValue<id, type>(const CTqSysVariable<id, type>& variable);
#define TQ_HOST_DECLARE_set(id, type)                                                        \
    template <>                                                                              \
    bool HostSet<id, type>(CTqSysVariable<id, type>& variable, type value, const OdChar* name, \
                           bool bValid);
#define TQ_HOST_DECLARE_getset(id, type) TQ_HOST_DECLARE_get(id, type) TQ_HOST_DECLARE_set(id, type)
#include <TqHostAppVariables.inc>
#undef TQ_HOST_DECLARE_get
#undef TQ_HOST_DECLARE_set
#undef TQ_HOST_DECLARE_getset

} // namespace NTqHostState

#include "TqHostAppServicesImplEnvironment.h"
#include "TqHostAppServicesImplAlias.h"
