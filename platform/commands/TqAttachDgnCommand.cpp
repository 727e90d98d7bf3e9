#include "TqAttachDgnCommand.h"

#include <kit/OdDbUserIO.h>
#include <kit/OdError.h>

#include <QCoreApplication>

CTqAttachDgnCommand::CTqAttachDgnCommand() : CTqDrawingCommand(L"-ATTACHDGN", kNoUndoMarker) {}

void CTqAttachDgnCommand::Run(OdDbUserIO* pIO, OdDbDatabase* /*pDb*/)
{
    const QString path =
        pIO->getString(OdString(QCoreApplication::translate("CTqAttachDgnCommand", "DGN file:")), 1)
            .toQString();
    pIO->putString(OdString(QCoreApplication::translate(
                                "CTqAttachDgnCommand",
                                "DGN underlays cannot be attached; \"%1\" was not attached.")
                                .arg(path)));
    // A script that asked does not go on as if the underlay were there.
    throw OdError(eNotApplicable);
}
