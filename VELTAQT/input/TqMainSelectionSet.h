#pragma once

#include <renderbase/TqSelectionSetImplPrivate.h>

class CTqDocumentImpl;

// The selection of one document that the user builds while no command runs
// and that commands take without asking (the pickfirst set). It exists
// while the document has a drawing; the document owns it. Its members are
// highlighted.
class CTqMainSelectionSet : public CTqSelectionSetImplPrivate
{
public:
    explicit CTqMainSelectionSet(CTqDocumentImpl* pDocument);
    ~CTqMainSelectionSet() override;

    // Add-ins hear that the pickfirst set changed (pickfirstModified of
    // the kit editor) before the base ends the step; then the trackers of
    // the document's input are told.
    void OnSelectionEnded(bool bCancelled) override;

    CTqDocumentImpl* GetDocumentImpl() const { return m_pDocument; }

private:
    CTqDocumentImpl* m_pDocument;   // the owner
};
