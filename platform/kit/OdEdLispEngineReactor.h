#pragma once

#include "TqExport.h"

#include "OdString.h"

class OdEdCommandContext;

// Told when a LISP expression is evaluated for a command context. An editor
// reactor that also derives from this class hears it through the host's
// editor; every notification does nothing by default.
class TQ_EXPORT OdEdLispEngineReactor
{
public:
    virtual ~OdEdLispEngineReactor() = default;

    virtual void lispWillStart(OdEdCommandContext* pCmdCtx, const OdString& expression);
    virtual void lispEnded(OdEdCommandContext* pCmdCtx);
    virtual void lispCancelled(OdEdCommandContext* pCmdCtx);
};
