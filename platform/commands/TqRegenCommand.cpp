#include "TqRegenCommand.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbUserIO.h>

#include <QCoreApplication>

CTqRegenCommand::CTqRegenCommand() : CTqDrawingCommand(L"REGEN") {}

void CTqRegenCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    pIO->putString(OdString(QCoreApplication::translate("CTqRegenCommand", "Regenerating model.")));
    pDb->updateExt();
    pDb->requestRegen();
}
