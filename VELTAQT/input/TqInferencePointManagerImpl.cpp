#include "TqInferencePointManagerImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqOsnapPointImpl.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqInputPointManagerImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbRegAppTableRecord.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdResBuf.h>

namespace {

// The value that follows the application's name in a point's extended data.
constexpr OdInt16 kPointMark = 1;

OdDbPointPtr openPoint(const OdDbObjectId& id, OdDb::OpenMode mode)
{
    return OdDbPoint::cast(id.openObject(mode).get());
}

// The hit test of the document that holds the drawing; null when no
// document holds it or its input engine has no input-point manager.
CTqHitTestInfoImpl* documentHitTest(const OdDbDatabase* pDb)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    CTqDocument* pDocument = pManager ? pManager->GetTqDocument(pDb) : nullptr;
    CTqUserIO* pUserIO = pDocument ? pDocument->GetTqUserIO() : nullptr;
    CTqInputPointManagerImpl* pInput = pUserIO ? pUserIO->GetTqInputPointManager() : nullptr;
    return pInput ? pInput->GetHitTestInfoImpl() : nullptr;
}

} // namespace

CTqInferencePointManagerImpl::~CTqInferencePointManagerImpl() = default;

void CTqInferencePointManagerImpl::AddDatabase(OdDbDatabase* pDb)
{
    m_points.try_emplace(pDb);
}

void CTqInferencePointManagerImpl::RemoveDatabase(OdDbDatabase* pDb)
{
    m_points.erase(pDb);
}

bool CTqInferencePointManagerImpl::GetEntities(OdDbDatabase* pDb, OdArray<OdDbObjectId>& ids) const
{
    const auto it = m_points.find(pDb);
    if (it == m_points.end())
        return false;
    ids = it->second;
    return true;
}

void CTqInferencePointManagerImpl::Add(OdDbDatabase* pDb, const OdGePoint3d& point)
{
    const auto it = m_points.find(pDb);
    if (it == m_points.end())
        return;

    // The layer is forced usable for tracking yet safe from edits every
    // time: the user may have frozen, unlocked or switched it off since.
    const OdDbSymbolTablePtr pLayers =
        OdDbSymbolTable::cast(pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite).get());
    OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(
        pLayers->getAt(TQ_POINTS_LAYER, OdDb::kForWrite).get());
    if (pLayer.isNull()) {
        pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(TQ_POINTS_LAYER);
        pLayers->add(pLayer.get());
    }
    pLayer->setIsFrozen(false);
    pLayer->setIsLocked(true);
    pLayer->setIsOff(false);

    const OdDbSymbolTablePtr pApps =
        OdDbSymbolTable::cast(pDb->getRegAppTableId().safeOpenObject(OdDb::kForWrite).get());
    if (!pApps->has(TQ_POINTS_XDATA_APP)) {
        const OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
        pApp->setName(TQ_POINTS_XDATA_APP);
        pApps->add(pApp.get());
    }

    const OdDbPointPtr pPoint = OdDbPoint::createObject();
    pPoint->setDatabaseDefaults(pDb);
    pPoint->setLayer(pLayer->objectId());
    pPoint->setPosition(point);
    // The kit takes an application given by its name alone as the removal
    // of its data, so one value follows the name: the tag must survive.
    const OdResBufPtr pXData = OdResBuf::newRb(1001);
    pXData->setString(TQ_POINTS_XDATA_APP);
    const OdResBufPtr pMark = OdResBuf::newRb(1070);
    pMark->setInt16(kPointMark);
    pXData->setNext(pMark.get());
    pPoint->setXData(pXData.get());

    const CTqDatabase* pTqDb = CTqDatabase::cast(pDb).get();
    const OdDbObjectId blockId = pTqDb ? pTqDb->GetActiveBlockId() : pDb->getActiveLayoutBTRId();
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(blockId.safeOpenObject(OdDb::kForWrite).get());
    it->second.append(pBlock->appendOdDbEntity(pPoint.get()));
}

void CTqInferencePointManagerImpl::AddTempPoints(OdDbDatabase* pDb, OdGsView* pView,
                                                 CTqHitTestInfoImpl* pHitTestInfo)
{
    const auto it = m_points.find(pDb);
    if (it == m_points.end())
        return;
    for (const OdDbObjectId& id : it->second) {
        const OdDbPointPtr pPoint = openPoint(id, OdDb::kForRead);
        if (pPoint.isNull() || !pPoint->isVisible())
            continue;
        if (!pHitTestInfo || pHitTestInfo->IsTrackingSuppressed())
            continue;
        // A view without a coordinate system has nothing to track in.
        OdGeMatrix3d viewToWorld;
        if (!CTqUtils::GetViewCoords(pView, viewToWorld))
            return;
        const CTqOsnapPointImpl node(CTqOsnapPoint::kOsModeNode, pPoint->position());
        pHitTestInfo->GetTqInputPointManager()->AddOtrackBasePoint(node.GetPoint(), false);
    }
}

void CTqInferencePointManagerImpl::Clear(OdDbDatabase* pDb)
{
    const auto it = m_points.find(pDb);
    if (it == m_points.end())
        return;
    for (const OdDbObjectId& id : it->second) {
        if (const OdDbPointPtr pPoint = openPoint(id, OdDb::kForWrite))
            pPoint->erase();
    }
    it->second.clear();
    Erase(pDb);
}

void CTqInferencePointManagerImpl::Erase(OdDbDatabase* pDb)
{
    const OdDbDictionaryPtr pRoot = OdDbDictionary::cast(
        pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
    if (pRoot.isNull())
        return;
    const OdDbDictionaryPtr pOld =
        OdDbDictionary::cast(pRoot->getAt(TQ_INFERENCE_POINTS, OdDb::kForWrite).get());
    if (pOld.isNull())
        return;
    for (OdDbDictionaryIteratorPtr pEntry = pOld->newIterator(); !pEntry->done();
         pEntry->next()) {
        if (const OdDbObjectPtr pObject = pEntry->getObject(OdDb::kForWrite))
            pObject->erase();
        pOld->remove(pEntry->name());
    }
    pOld->erase();
}

void CTqInferencePointManagerImpl::Show(OdDbDatabase* pDb, OdGsView* pView)
{
    if (m_points.find(pDb) == m_points.end())
        return;
    CTqHitTestInfoImpl* pHitTestInfo = documentHitTest(pDb);
    SetVisibility(pDb, true);
    AddTempPoints(pDb, pView, pHitTestInfo);
}

void CTqInferencePointManagerImpl::Hide(OdDbDatabase* pDb)
{
    SetVisibility(pDb, false);
}

void CTqInferencePointManagerImpl::SetVisibility(OdDbDatabase* pDb, bool bVisible)
{
    const auto it = m_points.find(pDb);
    if (it == m_points.end())
        return;
    for (const OdDbObjectId& id : it->second) {
        if (const OdDbPointPtr pPoint = openPoint(id, OdDb::kForWrite))
            pPoint->setVisibility(bVisible);
    }
}
