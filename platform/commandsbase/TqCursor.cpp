#include "TqCursor.h"

#include <renderbase/TqInputPointManagerImpl.h>

OdGePoint3d CTqCursor::GetFinalPoint(CTqInputPointManagerImpl* pManager)
{
    if (!pManager)
        return OdGePoint3d();
    const QPoint position = pManager->GetHitTestInfoImpl()->GetDevicePoint();
    pManager->SetPrimaryPoint(pManager->DevicePointToWorld(position), true);
    return pManager->GetPrimaryPoint();
}
