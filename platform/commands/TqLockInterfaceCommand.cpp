#include "TqLockInterfaceCommand.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommandContext.h>
#include <kit/OdEdUserIO.h>
#include <kit/OdError.h>

#include <QCoreApplication>

#include <limits>

namespace {

constexpr OdInt32 kTransparent = 0x1;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqLockInterfaceCommand", text);
}

void writeLine(CTqSystemServices* pServices, const QString& text)
{
    if (pServices)
        pServices->WriteLine(CTqString(text));
}

} // namespace

CTqLockInterfaceCommand::CTqLockInterfaceCommand()
    : CTqBuiltInCommand(OD_T("_LOCKINTERFACE"), OD_T("LOCKINTERFACE"),
                        kTransparent | OdEdCommand::kNoUndoMarker)
{
}

void CTqLockInterfaceCommand::execute(OdEdCommandContext* pCmdCtx)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    OdEdUserIO* pIO = pCmdCtx ? pCmdCtx->userIO() : nullptr;
    if (!pHost || !pIO) {
        writeLine(pServices, tr("The interface lock cannot be set here."));
        return;
    }
    const QString text = pIO->getString(OdString(tr("Enter new value for LOCKUI"))).toQString();
    bool bNumber = false;
    const int value = text.toInt(&bNumber);
    if (!bNumber || value < std::numeric_limits<short>::min()
        || value > std::numeric_limits<short>::max()) {
        writeLine(pServices, tr("\"%1\" is no whole number; LOCKUI stays %2.")
                                 .arg(text)
                                 .arg(pHost->getLOCKUI()));
        return;
    }
    try {
        pHost->setLOCKUI(static_cast<short>(value));
    } catch (const OdError& error) {
        writeLine(pServices, tr("%1; LOCKUI stays %2.")
                                 .arg(error.description().toQString())
                                 .arg(pHost->getLOCKUI()));
    }
}
