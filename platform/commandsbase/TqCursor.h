#pragma once

#include <kit/TqExport.h>

#include <kit/OdGePoint3d.h>

class CTqInputPointManagerImpl;

// The drawing cursor of a document.
class TQ_EXPORT CTqCursor
{
public:
    // The point the cursor gives for the event the input-point manager
    // handled last: its position as a drawing point, replaced by the
    // object-snap point, else the ortho point, when that calculation is on
    // and has a result. It becomes the manager's primary point.
    static OdGePoint3d GetFinalPoint(CTqInputPointManagerImpl* pManager);
};
