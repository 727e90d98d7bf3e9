#pragma once

#include <kit/TqExport.h>

class CTqScaleList;
class OdDbDatabase;

// The annotation scales of drawings and their objects. What the program
// needs of it so far: putting a drawing's overgrown scale list back to the
// default scales.
class TQ_EXPORT CTqObjectAnnotationContext
{
public:
    // Makes list (the scale list read from pDb) the default scales. True
    // when that changed the list; the caller then writes it back
    // (CTqScaleList::SaveScaleList). The drawing itself is not touched
    // here. bAskUser and pParent belong to the interactive form, which asks
    // the user first; the program calls the silent form only (false, null),
    // and asking is refused: false, list unchanged.
    static bool ResetDrawingScaleList(OdDbDatabase* pDb, CTqScaleList& list, bool bAskUser,
                                      void* pParent);
};
