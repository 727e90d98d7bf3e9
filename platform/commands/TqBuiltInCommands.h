#pragma once

#include <kit/TqExport.h>

// The commands of this library in the kit's command stack, in the group of
// the program's built-in commands. Registering twice changes nothing;
// unregistering removes the group. Both do nothing while the kit is
// stopped.
TQ_EXPORT void TqRegisterBuiltInCommands();
TQ_EXPORT void TqUnregisterBuiltInCommands();
