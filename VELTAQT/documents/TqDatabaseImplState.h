#pragma once

#include "TqDatabaseImpl.h"

#include "sysvars/TqVariableFramework.h"

#include <kernel/TqDatabaseReactor.h>

#include <kit/OdString.h>

#include <utility>

// The drawing's command, document and view state variables: the hooks the
// generated accessors of CTqDatabaseImpl call. Each variable reads and sets
// through the generic steps unless a specialisation below says otherwise;
// the specialisations live in TqDatabaseImplState.cpp.
namespace NTqDrawingState {

// A state variable reads as stored unless the document's state answers it.
template <int Id, typename T>
T stateValue(const CTqDatabaseImpl*, const T& stored)
{
    return stored;
}

// UNDOCTL: the stored bits, with 1 (recording) and 8 (a group is open) live.
template <>
short stateValue<4122, short>(const CTqDatabaseImpl* pDb, const short& stored);
// CMDACTIVE: 1 a command runs, 2 a transparent one, 4 a script, 8 a modal
// dialog is open, 32 a LISP expression runs a command.
template <>
short stateValue<4124, short>(const CTqDatabaseImpl* pDb, const short& stored);
// CMDNAMES: the names of the commands running in the document.
template <>
OdString stateValue<4125, OdString>(const CTqDatabaseImpl* pDb, const OdString& stored);
// LOGFILENAME: "history.txt" in the current profile's log folder.
template <>
OdString stateValue<4131, OdString>(const CTqDatabaseImpl* pDb, const OdString& stored);
// OPENFORMATVERSION: the version of the file the drawing came from.
template <>
short stateValue<4132, short>(const CTqDatabaseImpl* pDb, const short& stored);
// PREVCMD: the document's most recent command name.
template <>
OdString stateValue<4134, OdString>(const CTqDatabaseImpl* pDb, const OdString& stored);

// A state variable changes through the generic steps unless its own
// setter below does more (or less).
template <int Id, typename T>
bool stateSet(CTqVariable<Id, T>& variable, T value, CTqDatabaseImpl* pDb, const OdChar* name,
              bool bValid, CTqDatabaseReactor::VariableNotification willChange,
              CTqDatabaseReactor::VariableNotification changed)
{
    return CTqVariableFramework::set_impl(variable, std::move(value), pDb, name, bValid,
                                          willChange, changed);
}

// UNDOCTL: bit 1 switches the drawing's undo recording, changed or not.
template <>
bool stateSet<4122, short>(CTqVariable<4122, short>& variable, short value, CTqDatabaseImpl* pDb,
                           const OdChar* name, bool bValid,
                           CTqDatabaseReactor::VariableNotification willChange,
                           CTqDatabaseReactor::VariableNotification changed);
// DIASTAT: 0 also ends the document's multiple mode, changed or not.
template <>
bool stateSet<4126, short>(CTqVariable<4126, short>& variable, short value, CTqDatabaseImpl* pDb,
                           const OdChar* name, bool bValid,
                           CTqDatabaseReactor::VariableNotification willChange,
                           CTqDatabaseReactor::VariableNotification changed);
// ERRNO and DBMOD: stored quietly, any value.
template <>
bool stateSet<4128, short>(CTqVariable<4128, short>& variable, short value, CTqDatabaseImpl* pDb,
                           const OdChar* name, bool bValid,
                           CTqDatabaseReactor::VariableNotification willChange,
                           CTqDatabaseReactor::VariableNotification changed);
template <>
bool stateSet<4138, short>(CTqVariable<4138, short>& variable, short value, CTqDatabaseImpl* pDb,
                           const OdChar* name, bool bValid,
                           CTqDatabaseReactor::VariableNotification willChange,
                           CTqDatabaseReactor::VariableNotification changed);

// A variable taken over from the kit reads through the framework (the
// kit's getter where it has one)...
template <int Id, typename T>
T QuasiValue(const CTqQuasiVariable<Id, T>& variable, const CTqDatabaseImpl* pDb)
{
    return CTqVariableFramework::get_impl(variable, pDb);
}

// ... except those the drawing's own file record and title answer:
// DWGNAME, DWGPREFIX and DWGTITLED; and GRIDMODE and SNAPMODE, which read
// as off where the kit cannot tell.
OdString QuasiValue(const CTqQuasiVariable<4479, OdString>& variable, const CTqDatabaseImpl* pDb);
OdString QuasiValue(const CTqQuasiVariable<4480, OdString>& variable, const CTqDatabaseImpl* pDb);
bool QuasiValue(const CTqQuasiVariable<4481, bool>& variable, const CTqDatabaseImpl* pDb);
bool QuasiValue(const CTqQuasiVariable<4486, bool>& variable, const CTqDatabaseImpl* pDb);
bool QuasiValue(const CTqQuasiVariable<4496, bool>& variable, const CTqDatabaseImpl* pDb);

} // namespace NTqDrawingState
