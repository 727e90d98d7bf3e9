#pragma once

#include <kit/TqExport.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

class CTqDocument;
class CTqInputPointManagerImpl;

// The selection of one document that the user builds while no command runs
// and that commands take without asking (the pickfirst set). It exists
// while the document has a drawing; the document owns it. Its members are
// highlighted.
class TQ_EXPORT CTqMainSelectionSet : public CTqSelectionSetImplPrivate
{
public:
    // pInput: the document's input engine, told when the set changes.
    CTqMainSelectionSet(CTqDocument* pDocument, CTqInputPointManagerImpl* pInput);
    ~CTqMainSelectionSet() override;

    // Add-ins hear that the pickfirst set changed (pickfirstModified of
    // the kit editor) before the base ends the step; then the trackers of
    // the document's input are told.
    void OnSelectionEnded(bool bCancelled) override;
    // An entity left the set: a hot grip of it goes too.
    void OnObjectRemoved(const OdDbObjectId& id) override;

    CTqDocument* GetDocument() const { return m_pDocument; }

private:
    CTqDocument* m_pDocument;   // the owner
    CTqInputPointManagerImpl* m_pInput;   // the owner's
};
