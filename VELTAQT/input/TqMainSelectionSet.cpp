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

void CTqMainSelectionSet::OnObjectRemoved(const OdDbObjectId& id)
{
    CTqSelectionSetImplPrivate::OnObjectRemoved(id);
    const CTqGripPoint* pGrip = m_pInput->GetGripPoint();
    if (pGrip && pGrip->entity == id)
        m_pInput->SetGripPoint(nullptr);
}
