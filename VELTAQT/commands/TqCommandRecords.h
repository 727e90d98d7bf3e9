#pragma once

class CTqHistoryCommand;

// The record of the innermost running command among the program-wide
// command records, or null while none runs. The input engine adds the
// answers a command is given to it.
CTqHistoryCommand* TqCurrentCommandRecord();
