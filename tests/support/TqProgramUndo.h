#pragma once

// The program's undo controllers, registered with the kernel's controller
// classes as at kit start: a drawing's first undo step asks for one. The
// kernel's own class is registered first and unregistered last, since the
// program's derive from it.
void TqRegisterProgramUndoControllers();
void TqUnregisterProgramUndoControllers();
