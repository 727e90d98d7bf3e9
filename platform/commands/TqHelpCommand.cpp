#include "TqHelpCommand.h"

#include <kernel/TqHelpMacNative.h>
#include <kernel/TqSystemServices.h>

#include <QCoreApplication>

namespace {

constexpr OdInt32 kTransparent = 0x1;
constexpr OdInt32 kNoMultiple = 0x10;

} // namespace

CTqHelpCommand::CTqHelpCommand()
    : CTqBuiltInCommand(OD_T("_HELP"), OD_T("HELP"), kTransparent | kNoMultiple)
{
}

void CTqHelpCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    if (NTqHelpMacNative::help_open_id(0, false))
        return;
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(QCoreApplication::translate("CTqHelpCommand",
                                                         "The help could not be opened."));
}
