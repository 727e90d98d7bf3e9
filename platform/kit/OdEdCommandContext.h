#pragma once

#include "TqExport.h"

#include "OdRxObject.h"

class OdEdUserIO;

// What a running command is given: where it asks the user for input and
// the drawing it works on. The host implements it per document.
class TQ_EXPORT OdEdCommandContext : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdEdCommandContext);

public:
    // The user-input interface of the document; null when the command runs
    // without one.
    virtual OdEdUserIO* userIO() = 0;
    // The drawing the command works on, or null (a command that runs without
    // a drawing).
    virtual OdRxObject* baseDatabase() = 0;
};

using OdEdCommandContextPtr = OdSmartPtr<OdEdCommandContext>;
