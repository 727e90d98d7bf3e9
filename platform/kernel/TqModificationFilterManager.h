#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectIdArray.h>

class OdRxObject;

// Keeps the filters that may veto changes to objects: before the kit
// changes a set of objects, the filters take out those that must stay as
// they are. The module that provides filters installs the manager; while
// none is installed (the default) nothing is filtered.
class TQ_EXPORT CTqModificationFilterManager
{
public:
    virtual ~CTqModificationFilterManager();

    virtual void AddFilter(OdRxObject* pFilter) = 0;
    virtual void RemoveFilter(OdRxObject* pFilter) = 0;
    // Removes from ids what a filter keeps from change; true when any was
    // removed.
    virtual bool FilterObjects(OdDbObjectIdArray& ids) = 0;

    // The installed manager, not owned; null when none.
    static CTqModificationFilterManager* GetManager();
    static void SetManager(CTqModificationFilterManager* pManager);
};
