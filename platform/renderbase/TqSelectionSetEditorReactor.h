#pragma once

#include <kernel/TqModule.h>

class CTqSelectionSetImplPrivate;

// An editor reactor that also hears of every selection set a document
// makes. Register it with the kit editor like any editor reactor.
class CTqSelectionSetEditorReactor : public CTqEditorReactor
{
public:
    // pSet was just made (the document owns it); base: nothing to do.
    virtual void selectionSetCreated(CTqSelectionSetImplPrivate* pSet);

    // Tells selectionSetCreated(pSet) to every reactor of the kit editor
    // that listens for it, in registration order; a reactor removed by an
    // earlier one hears nothing. Nothing without an editor (kit stopped).
    static void FireSelectionSetCreated(CTqSelectionSetImplPrivate* pSet);
};
