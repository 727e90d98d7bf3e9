#pragma once

#include "TqExport.h"

#include "OdDbLayoutManagerReactor.h"
#include "OdDbObjectId.h"
#include "OdString.h"

#include <vector>

// The layout side of one host's drawings: the reactors told when a layout
// is added or made current (OdDbDatabase::addLayout, setCurrentLayout) or
// renamed and removed. The host services own it. Reactors are not held: a
// reactor removes itself before it goes.
class TQ_EXPORT OdDbLayoutManager
{
public:
    OdDbLayoutManager() = default;
    OdDbLayoutManager(const OdDbLayoutManager&) = delete;
    OdDbLayoutManager& operator=(const OdDbLayoutManager&) = delete;

    // Adding one twice has no effect; removing one not added does nothing.
    // A reactor added during a notification hears from the next one on; one
    // removed during a notification is not told any more.
    void addReactor(OdDbLayoutManagerReactor* pReactor);
    void removeReactor(OdDbLayoutManagerReactor* pReactor);
    bool hasReactor(const OdDbLayoutManagerReactor* pReactor) const;

    // The notifications, to every reactor in order.
    void fireLayoutCreated(const OdString& name, const OdDbObjectId& layoutId);
    void fireLayoutToBeRemoved(const OdString& name, const OdDbObjectId& layoutId);
    void fireLayoutRemoved(const OdString& name, const OdDbObjectId& layoutId);
    void fireLayoutToBeRenamed(const OdString& oldName, const OdString& newName,
                               const OdDbObjectId& layoutId);
    void fireLayoutRenamed(const OdString& oldName, const OdString& newName,
                           const OdDbObjectId& layoutId);
    // The switch notices go through the database hook when one is
    // installed: it decides which reactor hears what.
    void fireLayoutToBeActivated(const OdString& name, const OdDbObjectId& layoutId);
    void fireLayoutToBeDeactivated(const OdString& name, const OdDbObjectId& layoutId);
    void fireLayoutSwitched(const OdString& name, const OdDbObjectId& layoutId);

private:
    template <typename Notify>
    void fire(Notify notify);

    std::vector<OdDbLayoutManagerReactor*> m_reactors;
};
