#pragma once

#include <kit/TqExport.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

class CTqDocumentImpl;

// The second selection set of a document with a drawing, beside the
// pickfirst set: commands collect objects into it one at a time. The
// document makes it when a drawing is attached and deletes it when the
// drawing goes.
class TQ_EXPORT CTqWorkingSelectionSet : public CTqSelectionSetImplPrivate
{
public:
    explicit CTqWorkingSelectionSet(CTqDocumentImpl* pDocument);

    // Adds one object, always answering true (an id the set cannot take is
    // left out). The first object of an empty set comes as a selection of
    // its own, announced around it; later ones join silently. The flag is
    // not used.
    bool Append(const OdDbObjectId& id, bool bHighlight) override;

    CTqDocumentImpl* GetDocumentImpl() const { return m_pDocument; }

private:
    CTqDocumentImpl* m_pDocument;   // the owner
};
