#include "support/TqProgramVariables.h"

#include <sysvars/TqVariableImpl.h>

void TqRegisterProgramVariables()
{
    CTqVariableImpl::Initialize();
}
