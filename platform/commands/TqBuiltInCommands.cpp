#include "TqBuiltInCommands.h"

#include "TqDocInitCommand.h"
#include "TqHelpCommand.h"

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

namespace {

template <class Command>
void addOnce(OdEdCommandStack* pStack)
{
    const OdEdCommandPtr pCommand = OdRxObjectImpl<Command>::createObject();
    if (pStack->lookupCmd(pCommand->globalName(), OdEdCommandStack::kGlobal,
                          pCommand->groupName()).isNull())
        pStack->addCommand(pCommand.get());
}

} // namespace

void TqRegisterBuiltInCommands()
{
    OdEdCommandStack* pStack = odedRegCmds();
    if (!pStack)
        return;
    addOnce<CTqHelpCommand>(pStack);
    addOnce<CTqDocInitCommand>(pStack);
}

void TqUnregisterBuiltInCommands()
{
    if (OdEdCommandStack* pStack = odedRegCmds())
        pStack->removeGroup(CTqCommand::GetBuiltInGroupName());
}
