#include "TqBuiltInCommands.h"

#include "TqActivateViewportCommand.h"
#include "TqArcCommand.h"
#include "TqCircleCommand.h"
#include "TqCloseCommand.h"
#include "TqCopyCommand.h"
#include "TqDistCommand.h"
#include "TqDrawingCommand.h"
#include "TqDropGeometryCommand.h"
#include "TqEraseCommand.h"
#include "TqExitCommand.h"
#include "TqCustomizationCommand.h"
#include "TqDocInitCommand.h"
#include "TqDraftingOptionsCommand.h"
#include "TqHelpCommand.h"
#include "TqIdCommand.h"
#include "TqLayerCommand.h"
#include "TqLineCommand.h"
#include "TqListCommand.h"
#include "TqLoadScriptCommand.h"
#include "TqLockInterfaceCommand.h"
#include "TqMainSelectCommand.h"
#include "TqMoveCommand.h"
#include "TqNewCommand.h"
#include "TqOpenCommand.h"
#include "TqPanCommand.h"
#include "TqPanInternalCommand.h"
#include "TqPlineCommand.h"
#include "TqRegenCommand.h"
#include "TqRotateCommand.h"
#include "TqSaveCommand.h"
#include "TqScaleCommand.h"
#include "TqSetActiveDocumentCommand.h"
#include "TqSetVarCommand.h"
#include "TqSmartNewCommand.h"
#include "TqSnapGripCommand.h"
#include "TqSheetControlCommand.h"
#include "TqEditImageCommand.h"
#include "TqAttachDgnCommand.h"
#include "TqInsertBlockCommand.h"
#include "TqStatisticsCommand.h"
#include "TqTextCommand.h"
#include "TqUndoCommand.h"
#include "TqZoomCommand.h"

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

namespace {

template <class Command, class... Arguments>
void addOnce(OdEdCommandStack* pStack, Arguments... arguments)
{
    const OdEdCommandPtr pCommand = OdRxObjectImpl<Command>::createObject(arguments...);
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
    addOnce<CTqNewCommand>(pStack);
    addOnce<CTqSmartNewCommand>(pStack);
    addOnce<CTqSmartNewCommand>(pStack, OD_T("TB_NEW"), OD_T("TB_NEW"));
    addOnce<CTqOpenCommand>(pStack);
    addOnce<CTqSaveCommand>(pStack, CTqSaveCommand::Kind::Save);
    addOnce<CTqSaveCommand>(pStack, CTqSaveCommand::Kind::SaveAs);
    addOnce<CTqSaveCommand>(pStack, CTqSaveCommand::Kind::QuickSave);
    addOnce<CTqSaveCommand>(pStack, CTqSaveCommand::Kind::SaveAll);
    addOnce<CTqCloseCommand>(pStack, false);
    addOnce<CTqCloseCommand>(pStack, true);
    addOnce<CTqExitCommand>(pStack);
    addOnce<CTqExitCommand>(pStack, OD_T("_QUIT"), OD_T("QUIT"));
    addOnce<CTqLoadScriptCommand>(pStack);
    addOnce<CTqLoadScriptCommand>(pStack, OD_T("_SCRIPT"), OD_T("SCRIPT"));
    addOnce<CTqSetActiveDocumentCommand>(pStack);
    addOnce<CTqLockInterfaceCommand>(pStack);
    addOnce<CTqSetVarCommand>(pStack);
    addOnce<CTqUndoCommand>(pStack, CTqUndoCommand::Kind::Undo);
    addOnce<CTqUndoCommand>(pStack, CTqUndoCommand::Kind::U);
    addOnce<CTqUndoCommand>(pStack, CTqUndoCommand::Kind::Redo);
    addOnce<CTqCustomizationCommand>(pStack, CTqCustomizationCommand::Kind::Toolbars);
    addOnce<CTqCustomizationCommand>(pStack, CTqCustomizationCommand::Kind::Customize);

    // The drawing and editing commands, in the group of their module.
    addOnce<CTqLineCommand>(pStack);
    addOnce<CTqCircleCommand>(pStack);
    addOnce<CTqArcCommand>(pStack);
    addOnce<CTqPlineCommand>(pStack);
    addOnce<CTqTextCommand>(pStack);
    addOnce<CTqZoomCommand>(pStack);
    addOnce<CTqPanCommand>(pStack, L"PAN");
    addOnce<CTqPanCommand>(pStack, L"-PAN");
    addOnce<CTqRegenCommand>(pStack);
    addOnce<CTqEraseCommand>(pStack);
    addOnce<CTqMoveCommand>(pStack);
    addOnce<CTqCopyCommand>(pStack);
    addOnce<CTqRotateCommand>(pStack);
    addOnce<CTqScaleCommand>(pStack);
    addOnce<CTqListCommand>(pStack);
    addOnce<CTqIdCommand>(pStack);
    addOnce<CTqDistCommand>(pStack);
    addOnce<CTqLayerCommand>(pStack);
    // What the idle cursor sends.
    addOnce<CTqMainSelectCommand>(pStack);
    addOnce<CTqPanInternalCommand>(pStack);
    addOnce<CTqActivateViewportCommand>(pStack);
    addOnce<CTqDraftingOptionsCommand>(pStack, false);
    addOnce<CTqDraftingOptionsCommand>(pStack, true);
    addOnce<CTqSnapGripCommand>(pStack);
    // What a file dropped on a drawing sends, and the timing counters.
    addOnce<CTqEditImageCommand>(pStack);
    addOnce<CTqAttachDgnCommand>(pStack);
    addOnce<CTqInsertBlockCommand>(pStack);
    addOnce<CTqStatisticsCommand>(pStack);
    // What geometry dragged out of a view and dropped on a drawing sends.
    addOnce<CTqDropGeometryCommand>(pStack);
    // What the sheet tabs send.
    addOnce<CTqSheetControlCommand>(pStack);
}

void TqUnregisterBuiltInCommands()
{
    if (OdEdCommandStack* pStack = odedRegCmds()) {
        pStack->removeGroup(CTqCommand::GetBuiltInGroupName());
        pStack->removeGroup(CTqDrawingCommand::GroupName());
    }
}
