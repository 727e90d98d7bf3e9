#include "TqDbExtensionImpl.h"

#include <kernel/TqConstraintUtils.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqFileData.h>
#include <kernel/TqModificationFilterManager.h>
#include <kernel/TqPaperProperties.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqView.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutManagerReactor.h>
#include <kit/OdDbPlotSettingsValidator.h>
#include <kit/OdGsModel.h>
#include <kit/OdGsView.h>
#include <renderbase/TqPatternCheck.h>

#include <QCoreApplication>

#include <set>

OdString CTqDbExtensionImpl::getFilename(const OdDbDatabase* pDb) const
{
    const auto* pProgramDb = dynamic_cast<const CTqDatabase*>(pDb);
    if (!pProgramDb || !pProgramDb->GetFileData())
        return OdString();
    return pProgramDb->GetFileData()->GetFileName();
}

namespace {

// The first occurrence of id taken out of ids; nothing when it is not there.
void removeFirst(OdDbObjectIdArray& ids, const OdDbObjectId& id)
{
    for (unsigned int i = 0; i < ids.size(); ++i) {
        if (ids[i] == id) {
            ids.removeAt(i);
            return;
        }
    }
}

const CTqDatabase* programDatabase(const OdDbDatabase* pDb)
{
    return dynamic_cast<const CTqDatabase*>(pDb);
}

CTqConstraintBlockParameters* blockParameters()
{
    CTqConstraintUtils* pUtils = GetConstraintUtils();
    return pUtils ? pUtils->GetBlockParameters() : nullptr;
}

} // namespace

CTqDbExtensionImpl::CTqDbExtensionImpl()
{
    EnableDrawImageFrame(true);
    ClearBoundaryInverted();
}

OdResult CTqDbExtensionImpl::purge(OdDbDatabase* pDb, OdDbObjectIdArray& ids)
{
    if (!pDb)
        return eOk;
    if (const CTqDatabase* pProgramDb = programDatabase(pDb)) {
        for (const OdDbObjectId& id : pProgramDb->GetBlockedPurge())
            removeFirst(ids, id);
    }
    // The objects directly under the named-objects dictionary hold the
    // drawing's own settings: never purged.
    const OdDbDictionaryPtr pDictionary =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    if (pDictionary) {
        for (OdDbDictionaryIteratorPtr it = pDictionary->newIterator(); !it->done(); it->next())
            removeFirst(ids, it->objectId());
    }
    return eOk;
}

OdResult CTqDbExtensionImpl::countHardReferences(OdDbDatabase* pDb, const OdDbObjectIdArray& ids,
                                                 OdUInt32* pCounts)
{
    const CTqDatabase* pProgramDb = programDatabase(pDb);
    if (!pCounts || !pProgramDb)
        return eOk;
    const std::set<OdDbObjectId>& blocked = pProgramDb->GetBlockedPurge();
    std::set<OdDbObjectId> counted;
    for (unsigned int i = 0; i < ids.size(); ++i) {
        if (blocked.count(ids[i]) && counted.insert(ids[i]).second)
            ++pCounts[i];
    }
    return eOk;
}

void CTqDbExtensionImpl::fire_layoutToBeActivated(OdDbLayoutManagerReactor* pReactor,
                                                  const OdString& name,
                                                  const OdDbObjectId& layoutId)
{
    if (auto* pProgramReactor = dynamic_cast<CTqLayoutManagerReactor*>(pReactor))
        pProgramReactor->layoutToBeActivated(name, layoutId);
}

void CTqDbExtensionImpl::fire_layoutToBeDeactivated(OdDbLayoutManagerReactor* pReactor,
                                                    const OdString& name,
                                                    const OdDbObjectId& layoutId)
{
    if (auto* pProgramReactor = dynamic_cast<CTqLayoutManagerReactor*>(pReactor))
        pProgramReactor->layoutToBeDeactivated(name, layoutId);
}

OdResult CTqDbExtensionImpl::setPlotViewId(OdDbPlotSettingsValidator* pValidator,
                                           OdDbPlotSettings* pSettings,
                                           const OdDbObjectId& viewId)
{
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(pValidator);
    return pExtended ? pExtended->setPlotViewId(pSettings, viewId) : eNotImplementedYet;
}

OdResult CTqDbExtensionImpl::setPlotPaperSize(OdDbPlotSettingsValidator* pValidator,
                                              OdDbPlotSettings* pSettings, double width,
                                              double height)
{
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(pValidator);
    return pExtended ? pExtended->setPlotPaperSize(pSettings, width, height) : eNotImplementedYet;
}

OdResult CTqDbExtensionImpl::setMargins(OdDbPlotSettingsValidator* pValidator,
                                        OdDbPlotSettings* pSettings, double left, double bottom,
                                        double right, double top)
{
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(pValidator);
    return pExtended ? pExtended->setMargins(pSettings, left, bottom, right, top)
                     : eNotImplementedYet;
}

OdResult CTqDbExtensionImpl::setStyleSheet(OdDbPlotSettingsValidator* pValidator,
                                           OdDbPlotSettings* pSettings,
                                           const OdString& styleSheetName)
{
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(pValidator);
    return pExtended ? pExtended->setStyleSheet(pSettings, styleSheetName) : eNotImplementedYet;
}

void CTqDbExtensionImpl::GetPaperProperties(const OdDbPlotSettings* pSettings,
                                            OdArray<OdGePoint3d>& printable,
                                            OdArray<OdGePoint3d>& paper)
{
    ::GetPaperProperties(pSettings, printable, paper);
}

OdSmartPtr<OdGsView> CTqDbExtensionImpl::GetGsView(OdDbDatabase* pDb, bool bModel)
{
    const auto* pProgramDb = dynamic_cast<const CTqDatabase*>(pDb);
    if (!pProgramDb)
        return OdSmartPtr<OdGsView>();
    OdDbObjectId viewportId;
    if (bModel) {
        viewportId = pProgramDb->getActiveViewportId();
    } else {
        const OdDbBlockTableRecordPtr pPaper =
            OdDbBlockTableRecord::cast(pProgramDb->getPaperSpaceId().openObject().get());
        const OdDbLayoutPtr pLayout =
            pPaper ? OdDbLayout::cast(pPaper->getLayoutId().openObject().get()) : OdDbLayoutPtr();
        if (pLayout)
            viewportId = pLayout->activeViewportId();
    }
    return OdSmartPtr<OdGsView>(pProgramDb->GetGsView(viewportId));
}

void CTqDbExtensionImpl::OnUndoGroupEnd(OdDbDatabase* /*pDb*/)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->Write(CTqString(QCoreApplication::translate("CTqDatabase", "GROUP")));
}

int CTqDbExtensionImpl::HighlightEntity(const OdDbObject* pObject, bool bHighlight,
                                        const OdDbFullSubentPath* pPath)
{
    OdGsNode* pNode = pObject ? pObject->gsNode() : nullptr;
    OdGsModel* pModel = pNode ? pNode->model() : nullptr;
    if (!pModel)
        return 0;
    const OdUInt32 setStyle = bHighlight ? OdGsHighlight::kSelected : OdGsHighlight::kNone;
    const OdUInt32 clearStyle = bHighlight ? OdGsHighlight::kNone : OdGsHighlight::kSelected;
    return pPath ? pModel->highlight(*pPath, setStyle, clearStyle)
                 : pModel->highlight(pObject, setStyle, clearStyle);
}

bool CTqDbExtensionImpl::IsHighlighted(const OdRxObject* pDrawContext) const
{
    const auto* pGate = dynamic_cast<const CTqGsViewGate*>(pDrawContext);
    return pGate && (pGate->DrawableState() & CTqGsViewGate::kHighlightBits) != 0;
}

const OdBinaryData& CTqDbExtensionImpl::GetRecordData(OdDbUndoController* pController,
                                                      OdUInt32 index)
{
    if (const auto* pProgramController = dynamic_cast<const CTqUndoController*>(pController))
        return pProgramController->GetRecordData(index);
    return CTqDbExtension::GetRecordData(pController, index);
}

OdUInt32 CTqDbExtensionImpl::GetRecordCount(OdDbUndoController* pController)
{
    if (const auto* pProgramController = dynamic_cast<const CTqUndoController*>(pController))
        return pProgramController->GetRecordCount();
    return 0;
}

void CTqDbExtensionImpl::SetBoundaryInverted(int nCount, const OdGePoint2d* pPoints)
{
    if (nCount <= 0 || !pPoints) {
        ClearBoundaryInverted();
        return;
    }
    CTqDbExtension::SetBoundaryInverted(nCount, pPoints);
}

bool CTqDbExtensionImpl::IsConstraintsEnabled() const
{
    return GetConstraintUtils() != nullptr;
}

bool CTqDbExtensionImpl::DrawDimensionalConstraintIcon(const OdRxObject* pDimension,
                                                       OdRxObject* pDrawContext)
{
    CTqConstraintUtils* pUtils = GetConstraintUtils();
    return pUtils && pUtils->DrawDimensionalConstraintIcon(pDimension, pDrawContext);
}

bool CTqDbExtensionImpl::IsConstrainedDimension(const OdRxObject* pDimension)
{
    CTqConstraintUtils* pUtils = GetConstraintUtils();
    return pUtils && pUtils->IsConstrainedDimension(pDimension);
}

bool CTqDbExtensionImpl::DrawDynamicConstraint(const OdRxObject* pDimension,
                                               OdRxObject* pDrawContext)
{
    CTqConstraintUtils* pUtils = GetConstraintUtils();
    return pUtils && pUtils->DrawDynamicConstraint(pDimension, pDrawContext);
}

void CTqDbExtensionImpl::ConstraintAuditDatabase(OdDbDatabase* pDb, OdDbAuditInfo* pAuditInfo)
{
    if (CTqConstraintUtils* pUtils = GetConstraintUtils())
        pUtils->ConstraintAuditDatabase(pDb, pAuditInfo);
}

OdResBufPtr CTqDbExtensionImpl::GetConstraintBlockParameter(const OdString& blockName,
                                                            const OdString& parameterName,
                                                            const OdGeMatrix3d& xform)
{
    CTqConstraintBlockParameters* pParameters = blockParameters();
    return pParameters ? pParameters->GetParameter(blockName, parameterName, xform)
                       : OdResBufPtr();
}

bool CTqDbExtensionImpl::SetConstraintBlockParameter(const OdString& blockName,
                                                     const OdString& parameterName,
                                                     const OdResBuf* pValue,
                                                     const OdGeMatrix3d& xform)
{
    CTqConstraintBlockParameters* pParameters = blockParameters();
    return pParameters && pParameters->SetParameter(blockName, parameterName, pValue, xform);
}

bool CTqDbExtensionImpl::EvaluateConstraintBlockParameterFromGripPoint(
    const OdString& name, const OdGePoint3d& gripPoint)
{
    CTqConstraintBlockParameters* pParameters = blockParameters();
    return pParameters && pParameters->EvaluateFromGripPoint(name, gripPoint);
}

bool CTqDbExtensionImpl::IsDynamicDimensionVisibleOnLoading(const OdRxObject* pDimension)
{
    CTqConstraintUtils* pUtils = GetConstraintUtils();
    return pUtils && pUtils->IsDynamicDimensionVisibleOnLoading(pDimension);
}

void CTqDbExtensionImpl::AddModificationFilter(OdRxObject* pFilter)
{
    if (CTqModificationFilterManager* pManager = CTqModificationFilterManager::GetManager())
        pManager->AddFilter(pFilter);
}

void CTqDbExtensionImpl::RemoveModificationFilter(OdRxObject* pFilter)
{
    if (CTqModificationFilterManager* pManager = CTqModificationFilterManager::GetManager())
        pManager->RemoveFilter(pFilter);
}

bool CTqDbExtensionImpl::ApplyModificationFilters(OdDbObjectIdArray& ids)
{
    CTqModificationFilterManager* pManager = CTqModificationFilterManager::GetManager();
    return pManager && pManager->FilterObjects(ids);
}

bool CTqDbExtensionImpl::CheckPattern(const std::vector<OdDbHatch::PatternLine>& lines,
                                      double scale)
{
    return CheckPatternImpl(lines, scale);
}
