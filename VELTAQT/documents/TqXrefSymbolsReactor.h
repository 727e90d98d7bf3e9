#pragma once

#include <kit/TqExport.h>

#include <kernel/TqDatabase.h>

// Whenever a drawing is attached to a document, detaches the external
// references that nothing in the drawing uses any more: those that the
// drawing does not reach through any chain of insertions. The system
// services keep one, registered with the document manager.
class TQ_EXPORT CTqXrefSymbolsReactor : public CTqDocumentManagerReactor
{
public:
    void DatabaseAttached(CTqDocument* pDocument) override;
};
