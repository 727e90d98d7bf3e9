#include "TqLayoutControl.h"

#include <kit/OdAbstractViewPE.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbViewport.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> s_bPrintConfigurations{false};
std::atomic<CTqLayoutControl::SettingsCallback> s_settingsCallback{nullptr};

} // namespace

void CTqLayoutControl::SetFeaturePrintConfigurations(bool bEnabled, SettingsCallback callback)
{
    s_bPrintConfigurations = bEnabled;
    s_settingsCallback = callback;
}

bool CTqLayoutControl::IsFeaturePrintConfigurations()
{
    return s_bPrintConfigurations;
}

CTqLayoutControl::SettingsCallback CTqLayoutControl::GetSettingsCallback()
{
    return s_settingsCallback;
}

OdDbObjectId CTqLayoutControl::FixEmptyLayout(const OdString& layoutName, OdDbDatabase* pDb,
                                              bool bCreate)
{
    if (!pDb)
        return OdDbObjectId();
    const OdDbLayoutPtr pLayout =
        OdDbLayout::cast(pDb->findLayoutNamed(layoutName).openObject().get());
    if (pLayout.isNull() || pLayout->modelType())
        return OdDbObjectId();
    const OdDbBlockTableRecordPtr pSheet =
        OdDbBlockTableRecord::cast(pLayout->getBlockTableRecordId().openObject().get());
    if (pSheet.isNull())
        return OdDbObjectId();
    for (const OdDbObjectId& id : pSheet->entityIds()) {
        const OdDbViewportPtr pViewport = OdDbViewport::cast(id.openObject().get());
        if (pViewport.isNull() || pViewport->isErased())
            continue;
        if (!pViewport->isPaperViewport())
            return id;
    }
    if (!bCreate)
        return OdDbObjectId();

    const OdGePoint2d low = pDb->headerValue(L"PLIMMIN")->getPoint2d();
    const OdGePoint2d high = pDb->headerValue(L"PLIMMAX")->getPoint2d();
    const double marginX = (high.x - low.x) / 20.0;
    const double marginY = (high.y - low.y) / 20.0;
    OdDbViewportPtr pViewport = OdRxObjectImpl<OdDbViewport>::createObject();
    pViewport->setCenterPoint(OdGePoint3d((low.x + high.x) / 2.0, (low.y + high.y) / 2.0, 0.0));
    pViewport->setWidth(std::max(0.0, high.x - low.x - 2.0 * marginX));
    pViewport->setHeight(std::max(0.0, high.y - low.y - 2.0 * marginY));
    pViewport->setStatus(1);
    // Number 1 is the sheet's own view; a floating one comes after it.
    pViewport->setNumber(2);
    const OdDbObjectId id = pSheet->appendOdDbEntity(pViewport.get());
    const OdAbstractViewPEPtr pView = OdAbstractViewPE::cast(pViewport.get());
    OdGeExtents3d extents;
    if (!pView.isNull() && pView->viewExtents(pViewport.get(), extents))
        pView->zoomExtents(pViewport.get(), &extents, 1.02);
    return id;
}

bool CTqLayoutControl::DoActivate(OdDbUserIO* pUserIO, OdDbDatabase* pDb,
                                  const OdString& layoutName, bool bRegen)
{
    static_cast<void>(pUserIO);
    static_cast<void>(bRegen);
    if (!pDb)
        return false;
    const OdDbObjectId layoutId = pDb->findLayoutNamed(layoutName);
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return false;
    pDb->setCurrentLayout(layoutId);
    // The stored value, not the database's setTILEMODE: a host's setter
    // switches layouts through here.
    const OdResBufPtr pTiled = OdResBuf::newRb(OdResBuf::kRtInt16);
    pTiled->setInt16(pLayout->modelType() ? 1 : 0);
    pDb->setHeaderValue(L"TILEMODE", pTiled.get());
    return true;
}
