#include "TqHelpCommand.h"

#include <kernel/TqHelpMacNative.h>
#include <kernel/TqSystemServices.h>

#include <QCoreApplication>

const OdString CTqHelpCommand::groupName() const
{
    return CTqCommand::GetBuiltInGroupName();
}

const OdString CTqHelpCommand::globalName() const
{
    return OdString(OD_T("_HELP"));
}

const OdString CTqHelpCommand::localName() const
{
    return OdString(OD_T("HELP"));
}

OdInt32 CTqHelpCommand::flags() const
{
    constexpr OdInt32 kTransparent = 0x1;
    constexpr OdInt32 kNoMultiple = 0x10;
    return kTransparent | kNoMultiple;
}

void CTqHelpCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    if (NTqHelpMacNative::help_open_id(0, false))
        return;
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(QCoreApplication::translate("CTqHelpCommand",
                                                         "The help could not be opened."));
}
