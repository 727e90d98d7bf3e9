#include "TqPanInternalCommand.h"

CTqPanInternalCommand::CTqPanInternalCommand()
    : CTqDrawingCommand(L"PAN_INTERNAL", kKeepsPickfirst | kNoUndoMarker | kNoActionRecording)
{
}

void CTqPanInternalCommand::Run(OdDbUserIO* /*pIO*/, OdDbDatabase* /*pDb*/)
{
    // TODO(real-time pan command): the drag itself moves into the command
    // once a request can end on the middle button's release.
}
