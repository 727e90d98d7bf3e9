#include "TqMainSelectCommand.h"

#include <kit/OdDbUserIO.h>

CTqMainSelectCommand::CTqMainSelectCommand()
    : CTqDrawingCommand(L"MAINSELECT", kKeepsPickfirst | kNoUndoMarker | kNoActionRecording)
{
}

void CTqMainSelectCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    pIO->pickIntoPickfirst(pIO->getPoint(OdString()));
}
