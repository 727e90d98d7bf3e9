#pragma once

#include "TqExport.h"

#include "OdString.h"

#include <vector>

// The modules the program's kit start loads by name, and the three its stop
// unloads without the start loading them, as built-in modules of the kit's
// module registry. They stand in for the drawing-command modules of the
// product: loading one runs nothing yet. "TD_DgnUnderlay" is an
// OdDgnUnderlayModule, "ThreadPool" an OdRxThreadPoolService and
// "RxRasterServices" an OdRxRasterServices; the rest
// are plain modules.
// TODO(command modules): the commands each module registers.
//
// "TqAecProperties" (a CTqAecPropertiesModule) is registered with them but
// is not among the names: nothing loads it at start, the AEC module loader
// loads it when an AEC family arrives.
//
// The product's resource module is not among them: its name comes from the
// product's resources and it is a file beside the executable.

// Every standard name, in the order the kit start loads them.
TQ_EXPORT std::vector<OdString> odrxStandardModuleNames();

// Registers each standard module that is not registered yet, so calling it
// again brings back one a test unregistered. Kit start calls it once per
// process; afterwards a test unregisters a name (odrxUnregisterBuiltInModule)
// to make it absent.
TQ_EXPORT void odrxRegisterStandardModules();
// Unregisters the standard modules still registered.
void odrxUnregisterStandardModules();
