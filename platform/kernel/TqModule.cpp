#include "TqModule.h"

#include <kit/OdEditorImpl.h>
#include <kit/OdRxClassMacros.h>

ODRX_NO_CONS_DEFINE_MEMBERS(CTqModule, OdRxModule)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqHairlineModule, CTqModule)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqInputPointManager, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqInputContextReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqEditorReactor, OdEditorReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqSelectionSetReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqSelectionSetReactor2, CTqSelectionSetReactor)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqAppInfo, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGripMenu, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqGripMenuEx, CTqGripMenu)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqDraggingPreview, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqDraggingPreviewOverride, CTqDraggingPreview)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqEntityDraggingPreview, CTqDraggingPreview)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqMultiModesGripPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqEntityDimensionInfoPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(CTqCommandDimExt, OdRxObject)

void CTqInputContextReactor::BeginQuiescentState() {}
void CTqInputContextReactor::EndQuiescentState() {}

void CTqEditorReactor::closeAborted(OdDbDatabase*) {}
void CTqEditorReactor::selectionSetCreated(CTqSelectionSetImplPrivate*) {}

void CTqEditorReactor::FireSelectionSetCreated(CTqSelectionSetImplPrivate* pSet)
{
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return;
    // A copy of the list: a reactor may remove itself or another one.
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        auto* pTqReactor = dynamic_cast<CTqEditorReactor*>(pReactor.get());
        if (pTqReactor && pEditor->hasReactor(pTqReactor))
            pTqReactor->selectionSetCreated(pSet);
    }
}
