#include "TqIdCommand.h"

#include <kit/OdDbUserIO.h>

#include <QCoreApplication>

CTqIdCommand::CTqIdCommand() : CTqDrawingCommand(L"ID") {}

void CTqIdCommand::Run(OdDbUserIO* pIO, OdDbDatabase* pDb)
{
    const OdGePoint3d point =
        pIO->getPoint(OdString(QCoreApplication::translate("CTqIdCommand", "Specify point:")));
    PutLine(pIO, OdString(QCoreApplication::translate("CTqIdCommand", "X = %1     Y = %2     Z = %3")
                              .arg(FormatDistance(pDb, point.x).toQString(),
                                   FormatDistance(pDb, point.y).toQString(),
                                   FormatDistance(pDb, point.z).toQString())));
}
