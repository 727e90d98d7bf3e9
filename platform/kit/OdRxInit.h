#pragma once

#include "TqExport.h"

class OdRxSystemServices;

// Starts the kit with the host's services: a new system registry and class
// dictionary, the kit's own classes, the dynamic linker, and the kit's
// editor, command stack and view protocols (OdRxStandardClasses.h). Calls
// nest: only the first start acts, later ones count (their services are
// ignored).
// Throws OdError eInvalidInput for null services.
TQ_EXPORT void odInitialize(OdRxSystemServices* pServices);

// Undoes one odInitialize; the last one stops the kit: it unloads every
// module (newest first), empties and drops the system registry, unregisters
// every class (warning about classes the host left registered) and releases
// the services, so a later odInitialize starts from nothing. Without a start
// it does nothing.
TQ_EXPORT void odUninitialize();

// The services odInitialize was given; null while the kit is stopped.
TQ_EXPORT OdRxSystemServices* odSystemServices();
