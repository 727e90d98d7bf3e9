#include "TqSelectionSetEditorReactor.h"

#include <kit/OdEditorImpl.h>

void CTqSelectionSetEditorReactor::selectionSetCreated(CTqSelectionSetImplPrivate* /*pSet*/)
{
}

void CTqSelectionSetEditorReactor::FireSelectionSetCreated(CTqSelectionSetImplPrivate* pSet)
{
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return;
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        auto* pListener = dynamic_cast<CTqSelectionSetEditorReactor*>(pReactor.get());
        if (pListener && pEditor->hasReactor(pListener))
            pListener->selectionSetCreated(pSet);
    }
}
