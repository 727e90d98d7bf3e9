#include "TqActivateViewportCommand.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbUserIO.h>

#include <QCoreApplication>

CTqActivateViewportCommand::CTqActivateViewportCommand()
    : CTqDrawingCommand(L"ACTIVATEVIEWPORT", kKeepsPickfirst)
{
}

void CTqActivateViewportCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const int number = pIO->getInt(OdString(
        QCoreApplication::translate("CTqActivateViewportCommand", "Viewport number:")));
    pDb->setCVPORT(static_cast<short>(number));
}
