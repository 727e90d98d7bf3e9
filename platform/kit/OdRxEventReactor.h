#pragma once

#include "TqExport.h"

#include "OdEditorReactor.h"

class OdDbIdMapping;

// Told by the kit's event object (odrxEvent(), "OdRxEvent" in the system
// registry) what happens to drawings as a whole, beyond what every editor
// reactor hears: the end of a deep clone, with what it copied, while the
// copies can still be changed before the destination drawing is used.
class TQ_EXPORT OdRxEventReactor : public OdEditorReactor
{
    ODRX_DECLARE_MEMBERS(OdRxEventReactor);

public:
    virtual void endDeepClone(OdDbIdMapping& mapping);
};

using OdRxEventReactorPtr = OdSmartPtr<OdRxEventReactor>;
