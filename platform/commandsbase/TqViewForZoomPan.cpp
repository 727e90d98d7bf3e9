#include "TqViewForZoomPan.h"

#include <kernel/TqDocument.h>
#include <renderbase/TqDisplayDeviceImpl.h>

CTqViewWidget* GetTqViewForZoomPan(CTqDocument* pDocument)
{
    CTqDisplayDeviceImpl* pDevice = pDocument ? pDocument->GetTqDisplayDevice() : nullptr;
    return pDevice ? pDevice->GetViewWidget() : nullptr;
}
