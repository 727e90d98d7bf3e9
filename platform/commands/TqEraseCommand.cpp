#include "TqEraseCommand.h"

#include "TqEditSelection.h"

#include <kit/OdDbObject.h>

CTqEraseCommand::CTqEraseCommand() : CTqDrawingCommand(L"ERASE", kUsePickset) {}

void CTqEraseCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    for (const OdDbObjectId& id : CTqEditSelection::Ask(pIO, CTqEditSelection::Use::Change))
        id.safeOpenObject(OdDb::kForWrite)->erase();
}
