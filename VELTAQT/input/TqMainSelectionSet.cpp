#include "TqMainSelectionSet.h"

#include "documents/TqDocumentImpl.h"

#include <kit/OdEditorImpl.h>

CTqMainSelectionSet::CTqMainSelectionSet(CTqDocumentImpl* pDocument)
    : CTqSelectionSetImplPrivate(pDocument, false, true)
    , m_pDocument(pDocument)
{
    SetHighlightEnabled(true);
}

CTqMainSelectionSet::~CTqMainSelectionSet() = default;

void CTqMainSelectionSet::OnSelectionEnded(bool bCancelled)
{
    if (const OdEditorImplPtr pEditor = odedEditor())
        pEditor->fire_pickfirstModified();
    CTqSelectionSetImplPrivate::OnSelectionEnded(bCancelled);
    m_pDocument->GetTqInputPointManager()->UpdateOnMainSelectionChanged();
}
