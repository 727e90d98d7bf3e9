#pragma once

#include <kit/TqExport.h>

#include <kit/OdArray.h>
#include <kit/OdDbObjectId.h>

// What the last erasing command of a drawing erased, for the undelete
// command.
class TQ_EXPORT CTqRecentlyErased
{
public:
    virtual ~CTqRecentlyErased();

    // The ids erased by the last erasing command that ended normally, in
    // erase order.
    virtual const OdArray<OdDbObjectId>& GetObjects() const = 0;
    // Whether erasures are being collected now.
    virtual void setEnabled(bool bEnabled) = 0;
};
