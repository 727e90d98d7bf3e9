#pragma once

#include "TqExport.h"

#include "OdEditorReactor.h"
#include "OdRxObject.h"

// Where editor reactors sign up. The kit's own editor (OdEditorImpl) is the
// one odedEditor() finds under "OdEditor" in the system registry; a host may
// put its own there.
class TQ_EXPORT OdEditor : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdEditor);

public:
    // Adding a reactor already added changes nothing (it is told once).
    virtual void addReactor(OdEditorReactor* pReactor) = 0;
    // Removing one that is not there changes nothing.
    virtual void removeReactor(OdEditorReactor* pReactor) = 0;
};

using OdEditorPtr = OdSmartPtr<OdEditor>;
