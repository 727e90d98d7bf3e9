#pragma once

#include <kit/TqExport.h>

#include "services/TqSystemServicesParts.h"

// The parts the program builds its services hub from: the subsystems of the
// folders below the hub, made here by their classes, and the hooks through
// which the hub reaches the application object. Every call makes new
// subsystems; the hub that takes them owns them.
TQ_EXPORT CTqSystemServicesParts TqMakeSystemServicesParts();
