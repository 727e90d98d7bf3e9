#include "TqBuiltInCommands.h"

#include "TqHelpCommand.h"

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

void TqRegisterBuiltInCommands()
{
    OdEdCommandStack* pStack = odedRegCmds();
    if (!pStack)
        return;
    const OdEdCommandPtr pHelp = OdRxObjectImpl<CTqHelpCommand>::createObject();
    if (pStack->lookupCmd(pHelp->globalName(), OdEdCommandStack::kGlobal,
                          pHelp->groupName()).isNull())
        pStack->addCommand(pHelp.get());
}

void TqUnregisterBuiltInCommands()
{
    if (OdEdCommandStack* pStack = odedRegCmds())
        pStack->removeGroup(CTqCommand::GetBuiltInGroupName());
}
