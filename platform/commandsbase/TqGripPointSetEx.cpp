#include "TqGripPointSetEx.h"

#include <kernel/TqDocument.h>

#include <renderbase/TqDisplayDeviceImpl.h>

#include <utility>

namespace {

CTqGripPointSetEx::UpdateObserver& updateObserver()
{
    static CTqGripPointSetEx::UpdateObserver s_observer;
    return s_observer;
}

} // namespace

CTqGripPointSetEx CTqGripPointSetEx::GetInstance(CTqDocument* pDocument)
{
    return CTqGripPointSetEx(pDocument);
}

void CTqGripPointSetEx::UpdateAllGrips(bool bRegen)
{
    if (!m_pDocument)
        return;
    if (updateObserver())
        updateObserver()(m_pDocument, bRegen);
    CTqDisplayDeviceImpl* pDevice = m_pDocument->GetTqDisplayDevice();
    if (bRegen && pDevice)
        pDevice->InvalidateAllViewports();
}

void CTqGripPointSetEx::SetUpdateObserver(UpdateObserver observer)
{
    updateObserver() = std::move(observer);
}
