#include "TqObjectAnnotationContext.h"

#include "TqScaleList.h"

bool CTqObjectAnnotationContext::ResetDrawingScaleList(OdDbDatabase* pDb, CTqScaleList& list,
                                                       bool bAskUser, void*)
{
    // No question can be put without a dialog, and no list reset without
    // its drawing.
    if (bAskUser || !pDb || list.GetDatabase() != pDb)
        return false;
    const std::vector<CTqScaleList::CTqScale> defaults = CTqScaleList::DefaultScales();
    if (list.Scales() == defaults)
        return false;
    list.SetScales(defaults);
    return true;
}
