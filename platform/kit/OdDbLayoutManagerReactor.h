#pragma once

#include "TqExport.h"

#include "OdDbObjectId.h"
#include "OdRxObject.h"
#include "OdString.h"

// Told about the layouts of every drawing of one host (the layout manager of
// OdDbHostAppServices::layoutManager()). Every notification does nothing by
// default. Reactors are called in the order they were added.
class TQ_EXPORT OdDbLayoutManagerReactor : public OdRxObject
{
public:
    // A layout was added under name.
    virtual void layoutCreated(const OdString& name, const OdDbObjectId& layoutId);
    // Before and after a layout's removal.
    virtual void layoutToBeRemoved(const OdString& name, const OdDbObjectId& layoutId);
    virtual void layoutRemoved(const OdString& name, const OdDbObjectId& layoutId);
    // A layout's name changed from oldName to newName.
    virtual void layoutToBeRenamed(const OdString& oldName, const OdString& newName,
                                   const OdDbObjectId& layoutId);
    virtual void layoutRenamed(const OdString& oldName, const OdString& newName,
                               const OdDbObjectId& layoutId);
    // The current layout of its drawing is about to change away from name,
    // and has changed to name.
    virtual void layoutToBeDeactivated(const OdString& name, const OdDbObjectId& layoutId);
    virtual void layoutSwitched(const OdString& name, const OdDbObjectId& layoutId);
};

using OdDbLayoutManagerReactorPtr = OdSmartPtr<OdDbLayoutManagerReactor>;
