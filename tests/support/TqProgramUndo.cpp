#include "support/TqProgramUndo.h"

#include <documents/TqUndoControllerImpl.h>
#include <documents/XeUndoControllerImpl.h>

void TqRegisterProgramUndoControllers()
{
    CTqUndoController::rxInit();
    CTqUndoControllerImpl::rxInit();
    CXeUndoControllerImpl::rxInit();
}

void TqUnregisterProgramUndoControllers()
{
    CXeUndoControllerImpl::rxUninit();
    CTqUndoControllerImpl::rxUninit();
    CTqUndoController::rxUninit();
}
