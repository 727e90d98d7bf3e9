#pragma once

// Registers every system variable of the program in the kit's variable
// dictionary, as kit start does: once per kit start, after the host
// services exist and before any drawing does.
void TqRegisterProgramVariables();
