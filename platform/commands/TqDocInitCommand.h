#pragma once

#include "TqBuiltInCommand.h"

// "._DOCINIT": the first command of every new document. It takes its
// values straight from the input of the running parser (an input request
// would echo and record them): the mode, the previous document's number
// and a pass-through value, then by mode
//   41        code page, open flags, password, (unused), path, placeholder
//   42        (unused), measurement, text, file name, template, (unused)
//   32-37, 39, 45  the path, when one follows
//   38, 40    nothing more
// and calls the document manager back to read the drawing into the
// document (41 and the open modes) or to make it (42, 38, 40). The input
// that follows the values stays to run in the document. The command ends
// normally only when the document has a drawing; otherwise it fails, and
// the open that sent it closes the document it made. It is flagged as the
// document's start-up command: when it ends without a cancel, the command
// parser runs the drawing's start-up.
class CTqDocInitCommand : public CTqBuiltInCommand
{
public:
    // "_DOCINIT"; never echoed or recorded, prints nothing.
    CTqDocInitCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
