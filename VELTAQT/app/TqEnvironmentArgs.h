#pragma once

#include <kit/TqExport.h>

// Builds the program's argument vector from the text of the environment
// variable "VeltaArgs", for launchers that cannot pass arguments directly.
class TQ_EXPORT TqEnvironmentArgs
{
public:
    // Splits value at unquoted blanks: double quotes group and are dropped, a
    // backslash makes the next character literal, a closing quote and the end
    // of the value each end an argument even when it is empty. argv[0] is
    // programName. The strings live until the process ends.
    static void getArgumentsByEnv(const char* value, const char* programName, int& argc,
                                  char**& argv);
};
