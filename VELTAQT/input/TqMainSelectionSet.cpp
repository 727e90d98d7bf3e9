#include "TqMainSelectionSet.h"

#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdEditorImpl.h>

CTqMainSelectionSet::CTqMainSelectionSet(CTqDocument* pDocument, CTqInputPointManagerImpl* pInput)
    : CTqSelectionSetImplPrivate(pDocument, kTellObjects)
    , m_pDocument(pDocument)
    , m_pInput(pInput)
{
    SetHighlightEnabled(true);
}

CTqMainSelectionSet::~CTqMainSelectionSet() = default;

void CTqMainSelectionSet::OnSelectionEnded(bool bCancelled)
{
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_pickfirstModified();
    CTqSelectionSetImplPrivate::OnSelectionEnded(bCancelled);
    m_pInput->UpdateOnMainSelectionChanged();
}
