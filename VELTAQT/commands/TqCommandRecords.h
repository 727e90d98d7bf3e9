#pragma once

#include <kit/TqExport.h>

class CTqHistoryCommand;

// The record of the innermost running command among the program-wide
// command records, or null while none runs. The input engine adds the
// answers a command is given to it.
TQ_EXPORT CTqHistoryCommand* TqCurrentCommandRecord();
