#include "TqDbExtension.h"

#include "OdDb2dPolyline.h"
#include "OdDb3dPolyline.h"
#include "OdDbArc.h"
#include "OdDbBlockReference.h"
#include "OdDbEllipse.h"
#include "OdDbLine.h"
#include "OdDbPolyline.h"
#include "OdDbRay.h"
#include "OdDbSpline.h"
#include "OdDbXline.h"
#include "OdDbLayoutManagerReactor.h"
#include "OdGsView.h"

#include <atomic>

namespace {

std::atomic<CTqDbExtension*> s_pExtension{nullptr};

} // namespace

CTqDbExtension::~CTqDbExtension() = default;

OdString CTqDbExtension::getFilename(const OdDbDatabase* /*pDb*/) const
{
    return OdString();
}

bool CTqDbExtension::intersectWith(const OdDbSpline* /*pSpline*/, const OdGeCurve3d* /*pCurve*/, int /*count*/,
                                   OdGePoint3dArray& /*points*/, const OdGeTol& /*tol*/) const
{
    return false;
}

namespace {

OdResult ownExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
    extents = OdGeExtents3d();
    return pEntity ? pEntity->ownGeomExtents(extents) : eInvalidInput;
}

} // namespace

OdResult CTqDbExtension::getGeomExtents(const OdDbLine* pLine, OdGeExtents3d& extents)
{
    return ownExtents(pLine, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool)
{
    return ownExtents(pXline, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool)
{
    return ownExtents(pRay, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool, bool)
{
    return ownExtents(pArc, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool)
{
    return ownExtents(pCircle, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool, bool)
{
    return ownExtents(pEllipse, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool)
{
    return ownExtents(pPolyline, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool)
{
    return ownExtents(pPolyline, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool)
{
    return ownExtents(pPolyline, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool, bool)
{
    return ownExtents(pSpline, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbBlockReference* pReference, OdGeExtents3d& extents, bool, bool)
{
    return ownExtents(pReference, extents);
}

OdResult CTqDbExtension::getGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool, bool)
{
    return ownExtents(pEntity, extents);
}

OdResult CTqDbExtension::GetSimplifiedExtents(const OdDbEntity*, OdGeExtents3d&)
{
    return eNotApplicable;
}

void CTqDbExtension::OnObjectAboutToDestroy(const OdRxObject*) {}
void CTqDbExtension::OnObjectModified(const OdRxObject*) {}
void CTqDbExtension::OnObjectAppended(const OdRxObject*) {}
void CTqDbExtension::OnObjectUnappended(const OdRxObject*) {}
void CTqDbExtension::OnObjectReappended(const OdRxObject*) {}
void CTqDbExtension::OnObjectErased(const OdRxObject*, bool) {}
void CTqDbExtension::fire_layoutToBeActivated(OdDbDatabase*, const OdString&) {}
void CTqDbExtension::fire_layoutToBeDeactivated(OdDbDatabase*, const OdString&) {}
void CTqDbExtension::OnUndoGroupBegin(OdDbDatabase*) {}
void CTqDbExtension::OnUndoGroupEnd(OdDbDatabase*) {}

bool& CTqDbExtension::SuppressWriteFileEvents()
{
    return m_bSuppressWriteFileEvents;
}

OdString& CTqDbExtension::ActualWriteFileName()
{
    return m_actualWriteFileName;
}

void CTqDbExtension::SetIsInsideXrefReload(bool bInside)
{
    m_bInsideXrefReload = bInside;
}

bool CTqDbExtension::IsInsideXrefReload() const
{
    return m_bInsideXrefReload;
}

void CTqDbExtension::OnOle2FrameCreate()
{
    ++m_nOle2Frames;
}

void CTqDbExtension::InitOle2FrameCount()
{
    m_nOle2Frames = 0;
}

int CTqDbExtension::Ole2FrameCount() const
{
    return m_nOle2Frames;
}

OdString CTqDbExtension::GetPDFFontsPath() const
{
    return OdString();
}

bool CTqDbExtension::IsPDFUnderlayEnabled() const
{
    return true;
}

OdGiRasterImagePtr CTqDbExtension::GetThumbnailImage(OdDbDatabase*, int, int)
{
    return OdGiRasterImagePtr();
}

OdGiRasterImagePtr CTqDbExtension::GetThumbnailImage2(OdDbDatabase*, int, int)
{
    return OdGiRasterImagePtr();
}

void CTqDbExtension::SetExtArcOn(bool bOn)
{
    m_bExtArc = bOn;
}

bool CTqDbExtension::IsExtArcOn() const
{
    return m_bExtArc;
}

void CTqDbExtension::EnableDrawAttDefs(bool bEnable)
{
    m_bDrawAttDefs = bEnable;
}

bool CTqDbExtension::IsDrawAttDefsEnabled() const
{
    return m_bDrawAttDefs;
}

void CTqDbExtension::EnableDrawImageFrame(bool bEnable)
{
    m_bDrawImageFrame = bEnable;
}

bool CTqDbExtension::IsDrawImageFrameEnabled() const
{
    return m_bDrawImageFrame;
}

void CTqDbExtension::SetBoundaryInverted(const OdGePoint2dArray& points)
{
    m_invertedBoundary = points;
    m_bBoundaryInverted = !points.isEmpty();
}

bool CTqDbExtension::GetBoundaryInverted(OdGePoint2dArray& points) const
{
    points = m_invertedBoundary;
    return m_bBoundaryInverted;
}

void CTqDbExtension::ClearBoundaryInverted()
{
    m_invertedBoundary.clear();
    m_bBoundaryInverted = false;
}

void CTqDbExtension::EnablePermanentUndo(bool bEnable)
{
    m_bPermanentUndo = bEnable;
}

bool CTqDbExtension::IsPermanentUndoEnabled() const
{
    return m_bPermanentUndo;
}

bool CTqDbExtension::IsUndoingBlock(const OdDbDatabase* /*pDb*/) const
{
    return false;
}

bool CTqDbExtension::IsConstraintsEnabled() const
{
    return false;
}

bool CTqDbExtension::IsHighlighted(const OdRxObject* /*pObject*/) const
{
    return false;
}

void SetTqDbExtension(CTqDbExtension* pExtension)
{
    s_pExtension.store(pExtension);
}

CTqDbExtension* GetTqDbExtension()
{
    return s_pExtension.load();
}

OdResult CTqDbExtension::purge(OdDbDatabase* /*pDb*/, OdDbObjectIdArray& /*ids*/)
{
    return eOk;
}

OdResult CTqDbExtension::countHardReferences(OdDbDatabase* /*pDb*/,
                                             const OdDbObjectIdArray& /*ids*/,
                                             OdUInt32* /*pCounts*/)
{
    return eOk;
}

void CTqDbExtension::fire_layoutToBeActivated(OdDbLayoutManagerReactor* /*pReactor*/,
                                              const OdString& /*name*/,
                                              const OdDbObjectId& /*layoutId*/)
{
}

void CTqDbExtension::fire_layoutToBeDeactivated(OdDbLayoutManagerReactor* pReactor,
                                                const OdString& name,
                                                const OdDbObjectId& layoutId)
{
    if (pReactor)
        pReactor->layoutToBeDeactivated(name, layoutId);
}

OdResult CTqDbExtension::setPlotViewId(OdDbPlotSettingsValidator*, OdDbPlotSettings*,
                                       const OdDbObjectId&)
{
    return eNotImplementedYet;
}

OdResult CTqDbExtension::setPlotPaperSize(OdDbPlotSettingsValidator*, OdDbPlotSettings*, double,
                                          double)
{
    return eNotImplementedYet;
}

OdResult CTqDbExtension::setMargins(OdDbPlotSettingsValidator*, OdDbPlotSettings*, double, double,
                                    double, double)
{
    return eNotImplementedYet;
}

OdResult CTqDbExtension::setStyleSheet(OdDbPlotSettingsValidator*, OdDbPlotSettings*,
                                       const OdString&)
{
    return eNotImplementedYet;
}

void CTqDbExtension::GetPaperProperties(const OdDbPlotSettings* /*pSettings*/,
                                        OdArray<OdGePoint3d>& printable,
                                        OdArray<OdGePoint3d>& paper)
{
    printable.clear();
    paper.clear();
}

OdSmartPtr<OdGsView> CTqDbExtension::GetGsView(OdDbDatabase* /*pDb*/, bool /*bModel*/)
{
    return OdSmartPtr<OdGsView>();
}

const OdBinaryData& CTqDbExtension::GetRecordData(OdDbUndoController* /*pController*/,
                                                  OdUInt32 /*index*/)
{
    static const OdBinaryData s_empty;
    return s_empty;
}

OdUInt32 CTqDbExtension::GetRecordCount(OdDbUndoController* /*pController*/)
{
    return 0;
}

void CTqDbExtension::SetBoundaryInverted(int nCount, const OdGePoint2d* pPoints)
{
    OdGePoint2dArray points;
    for (int i = 0; pPoints && i < nCount; ++i)
        points.push_back(pPoints[i]);
    SetBoundaryInverted(points);
}

int CTqDbExtension::HighlightEntity(const OdDbObject* /*pObject*/, bool /*bHighlight*/,
                                    const OdDbFullSubentPath* /*pPath*/)
{
    return 0;
}

bool CTqDbExtension::DrawDimensionalConstraintIcon(const OdRxObject*, OdRxObject*)
{
    return false;
}

bool CTqDbExtension::IsConstrainedDimension(const OdRxObject*)
{
    return false;
}

bool CTqDbExtension::DrawDynamicConstraint(const OdRxObject*, OdRxObject*)
{
    return false;
}

void CTqDbExtension::ConstraintAuditDatabase(OdDbDatabase*, OdDbAuditInfo*) {}

OdResBufPtr CTqDbExtension::GetConstraintBlockParameter(const OdString&, const OdString&,
                                                        const OdGeMatrix3d&)
{
    return OdResBufPtr();
}

bool CTqDbExtension::SetConstraintBlockParameter(const OdString&, const OdString&,
                                                 const OdResBuf*, const OdGeMatrix3d&)
{
    return false;
}

bool CTqDbExtension::EvaluateConstraintBlockParameterFromGripPoint(const OdString&,
                                                                   const OdGePoint3d&)
{
    return false;
}

bool CTqDbExtension::IsDynamicDimensionVisibleOnLoading(const OdRxObject*)
{
    return false;
}

void CTqDbExtension::AddModificationFilter(OdRxObject*) {}
void CTqDbExtension::RemoveModificationFilter(OdRxObject*) {}

bool CTqDbExtension::ApplyModificationFilters(OdDbObjectIdArray&)
{
    return false;
}

bool CTqDbExtension::CheckPattern(const std::vector<OdDbHatch::PatternLine>& /*lines*/,
                                  double /*scale*/)
{
    return true;
}

bool CTqDbExtension::XrefHasCircularReference(OdDbDatabase* /*pDb*/,
                                              const OdDbBlockTableRecord* /*pBlock*/)
{
    return false;
}

bool CTqDbExtension::BlockHasSelfReferences(const OdDbObjectId& /*blockId*/,
                                            const OdString& /*name*/)
{
    return false;
}
