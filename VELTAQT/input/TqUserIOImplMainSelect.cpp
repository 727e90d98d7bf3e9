#include "TqUserIOImpl.h"

#include "TqSelectionRequestScope.h"

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdError.h>
#include <kit/OdGePoint3dArray.h>

// One selection step at point straight into the main set, as a pick of an
// interactive selection makes it: no prompt, no pickfirst hand-over (the
// set is the pickfirst set), and the window from empty space asks for its
// other corner. The caller (the cursor tracker) sets the toggle mode.
void CTqUserIOImpl::pickIntoPickfirst(const OdGePoint3d& point)
{
    CTqSelectionSetImplPrivate* pMain = m_pMainSelectionSet;
    if (!pMain)
        throw OdError(eNotApplicable);
    CTqSelectionRequestScope request(this, pMain, kInputSelection);
    request.KeepFilter();
    GetCurrentIOContext()->SetInsideSelect(true);
    OdGePoint3dArray points;
    SelectEntities(point, pMain, kSelectInteractive, nullptr, points, nullptr);
    request.Restore();
}
