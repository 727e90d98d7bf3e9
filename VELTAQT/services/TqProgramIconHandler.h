#pragma once

#include <kit/TqExport.h>

class CTqIconHandler;

// The program's one icon cache, for start-up to register with
// SetTqIconHandler; its class stays the services' own.
TQ_EXPORT CTqIconHandler& TqProgramIconHandler();
