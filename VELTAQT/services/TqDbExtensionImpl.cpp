#include "TqDbExtensionImpl.h"

#include <kernel/TqConstraintUtils.h>
#include <kernel/TqCurvesHelper.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqFileData.h>
#include <kernel/TqIntersect.h>
#include <kernel/TqModificationFilterManager.h>
#include <kernel/TqObjectManager.h>
#include <kernel/TqPaperProperties.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>
#include <kernel/TqView.h>
#include <kit/OdAssert.h>
#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbGeomExtents.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutManagerReactor.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPlotSettingsValidator.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbVertex.h>
#include <kit/OdDbXline.h>
#include <kit/OdDbXrefGraph.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeContext.h>
#include <kit/OdGeEllipArc3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdGiFastExtCalc.h>
#include <kit/OdGsModel.h>
#include <kit/OdGsNode.h>
#include <kit/OdGsView.h>
#include <renderbase/TqPatternCheck.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

OdString CTqDbExtensionImpl::getFilename(const OdDbDatabase* pDb) const
{
    const auto* pProgramDb = dynamic_cast<const CTqDatabase*>(pDb);
    if (!pProgramDb || !pProgramDb->GetFileData())
        return OdString();
    return pProgramDb->GetFileData()->GetFileName();
}

bool CTqDbExtensionImpl::intersectWith(const OdDbSpline* pSpline, const OdGeCurve3d* pCurve, int /*count*/,
                                       OdGePoint3dArray& points, const OdGeTol& /*tol*/) const
{
    const auto* pSplineCurve = dynamic_cast<const OdDbCurve*>(pSpline);
    if (!pSplineCurve || !pCurve || !pCurve->isKindOf(OdGe::kLineSeg3d))
        return false;
    OdDbLinePtr pLine;
    if (TqCurvesHelper::ConvertToDbObject(static_cast<const OdGeLineSeg3d&>(*pCurve), pLine) != eOk)
        return false;
    const int found = TqIntersect::intersectCurveCurve(pSplineCurve, pLine.get(), TqCurvesHelper::kExtendNone,
                                                       TqCurvesHelper::kExtendNone, nullptr, points, nullptr,
                                                       nullptr, nullptr, OdGeContext::gTol, true, true, true);
    return found > 0;
}

namespace {

using Transactor = TTypeDeclare<CTqObjectManager>;

constexpr double kZeroRadius = 1e-10;

// Adds the walls of an extruded entity: the box moved by thickness along
// the normal, unless the thickness is within the tolerance the box's size
// allows.
void applyThickness(OdGeExtents3d& extents, double thickness, const OdGeVector3d& normal)
{
    if (thickness == 0.0 || !extents.isValidExtents())
        return;
    const double e = TqCurvesHelper::NormalizeGeometricTolerance(OdGeContext::gTol, extents).equalPoint();
    if (thickness >= -e && thickness <= e)
        return;
    const OdGeVector3d shift = normal * thickness;
    const OdGePoint3d low = extents.minPoint();
    const OdGePoint3d high = extents.maxPoint();
    extents.addPoint(low + shift);
    extents.addPoint(high + shift);
}

bool isModified(const OdDbObject* pObject)
{
    return pObject->isModified();
}

// One request's use of the cache: the context of the object (made when it
// had none; removed again unless filled) and which slot is asked for.
template <class TContext>
class CacheUse
{
public:
    CacheUse(const OdDbObject* pObject, bool bCache, CTqObjectContext::Slot slot)
        : m_transactor(bCache ? CTqObjectManager::GetObjectManager() : nullptr)
        , m_slot(slot)
    {
        if (bCache)
            m_pContext = m_transactor.Begin(pObject, pObject->objectId());
    }

    // The kept box, when there is a valid one.
    bool Read(OdGeExtents3d& extents) const
    {
        const OdGeExtents3d* pBox = m_pContext ? m_pContext->box(m_slot) : nullptr;
        if (!pBox)
            return false;
        extents = *pBox;
        return extents.isValidExtents();
    }

    void Store(const OdGeExtents3d& extents)
    {
        if (!m_pContext)
            return;
        m_pContext->setBox(m_slot, extents);
        m_transactor.Keep();
    }

private:
    Transactor::TLocalTransactor<TContext> m_transactor;
    TContext* m_pContext = nullptr;
    CTqObjectContext::Slot m_slot;
};

CTqObjectContext::Slot slotFor(bool bFirst)
{
    return bFirst ? CTqObjectContext::kSlot2 : CTqObjectContext::kSlot1;
}

} // namespace

OdResult CTqDbExtensionImpl::CurveExtents(const OdGeCurve3d& curve, OdGeExtents3d& box, bool bRough) const
{
    return TqCurvesHelper::GetGeObjectExtents(curve, box, bRough);
}

OdResult CTqDbExtensionImpl::SplineExtents(const OdDbSpline* pSpline, OdGeExtents3d& box, bool bRough) const
{
    CTqSislCurveAutoPtr pCurve;
    if (TqCurvesHelper::CreateSislObjectFromDbObject(pSpline, pCurve, false) != eOk || !pCurve)
        return eNotApplicable;
    return TqCurvesHelper::GetSislObjectExtents(*pCurve, box, bRough);
}

// The curve rule: the kept box or the graphics side's when allowed, else
// the kernel's box of the curve, thickened where the entity has thickness,
// then kept.
template <class TContext>
static OdResult curveRule(CTqDbExtensionImpl& hook, const OdDbEntity* pEntity, OdGeExtents3d& extents,
                          bool bCache, CTqObjectContext::Slot slot,
                          const std::function<OdResult(OdGeExtents3d&)>& measure,
                          const std::function<void(OdGeExtents3d&)>& thicken)
{
    CacheUse<TContext> cache(pEntity, bCache, slot);
    if (bCache) {
        if (cache.Read(extents))
            return eOk;
        const OdResult simplified = hook.GetSimplifiedExtents(pEntity, extents);
        if (simplified == eOk || simplified == eNullExtents)
            return simplified;
    }
    OdGeExtents3d box;
    if (measure(box) != eOk)
        return eNotApplicable;
    if (!box.isValidExtents())
        return eInvalidExtents;
    if (thicken)
        thicken(box);
    extents = box;
    cache.Store(box);
    return eOk;
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbLine* pLine, OdGeExtents3d& extents)
{
    extents = OdGeExtents3d();
    extents.addPoint(pLine->startPoint());
    extents.addPoint(pLine->endPoint());
    applyThickness(extents, pLine->thickness(), pLine->normal());
    return eOk;
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbXline* pXline, OdGeExtents3d& extents, bool bFirst)
{
    extents = OdGeExtents3d();
    if (!bFirst)
        return eInvalidExtents;
    extents.addPoint(pXline->basePoint());
    extents.addPoint(pXline->basePoint() + pXline->unitDir());
    return eOk;
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbRay* pRay, OdGeExtents3d& extents, bool bFirst)
{
    extents = OdGeExtents3d();
    if (!bFirst)
        return eInvalidExtents;
    extents.addPoint(pRay->basePoint());
    extents.addPoint(pRay->basePoint() + pRay->unitDir());
    return eOk;
}

namespace {

// The centre of a circle in world coordinates (files give it in the plane
// of the normal).
OdGePoint3d worldCenter(const OdDbCircle* pCircle)
{
    OdGePoint3d center = pCircle->center();
    return center.transformBy(OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(pCircle->normal())));
}

} // namespace

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbArc* pArc, OdGeExtents3d& extents, bool bFirst, bool bCache)
{
    extents = OdGeExtents3d();
    if (std::fabs(pArc->radius()) <= kZeroRadius) {
        extents.addPoint(worldCenter(pArc));
        return eOk;
    }
    return curveRule<CTqArcCtx>(
        *this, pArc, extents, bCache, slotFor(bFirst),
        [&](OdGeExtents3d& box) {
            OdGeCircArc3d arc;
            if (TqCurvesHelper::ConvertToGeObject(pArc, arc, false) != eOk)
                return eNotApplicable;
            return CurveExtents(arc, box, bFirst);
        },
        [&](OdGeExtents3d& box) {
            applyThickness(box, pArc->thickness(), OdDbGeomExtents::unitNormal(pArc->normal()));
        });
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbCircle* pCircle, OdGeExtents3d& extents, bool bCache)
{
    extents = OdGeExtents3d();
    if (std::fabs(pCircle->radius()) <= kZeroRadius) {
        extents.addPoint(worldCenter(pCircle));
        return eOk;
    }
    return curveRule<CTqCircleCtx>(
        *this, pCircle, extents, bCache, CTqObjectContext::kSlot1,
        [&](OdGeExtents3d& box) {
            OdGeCircArc3d arc;
            if (TqCurvesHelper::ConvertToGeObject(pCircle, arc, false) != eOk)
                return eNotApplicable;
            return CurveExtents(arc, box, false);
        },
        [&](OdGeExtents3d& box) {
            applyThickness(box, pCircle->thickness(), OdDbGeomExtents::unitNormal(pCircle->normal()));
        });
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbEllipse* pEllipse, OdGeExtents3d& extents, bool bFirst,
                                            bool bCache)
{
    extents = OdGeExtents3d();
    return curveRule<CTqEllipseCtx>(
        *this, pEllipse, extents, bCache && !isModified(pEllipse), slotFor(bFirst),
        [&](OdGeExtents3d& box) {
            OdGeEllipArc3d arc;
            if (TqCurvesHelper::ConvertToGeObject(pEllipse, arc, false) != eOk)
                return eNotApplicable;
            return CurveExtents(arc, box, bFirst);
        },
        nullptr);
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbSpline* pSpline, OdGeExtents3d& extents, bool bFirst,
                                            bool bCache)
{
    extents = OdGeExtents3d();
    return curveRule<CTqSplineCtx>(
        *this, pSpline, extents, bCache && !isModified(pSpline), slotFor(bFirst),
        [&](OdGeExtents3d& box) { return SplineExtents(pSpline, box, bFirst); }, nullptr);
}

namespace {

// The segments are the polyline's centre line; a band drawn with a width
// reaches half of it beyond. The kit's own box holds the bands (and the
// thickness), so merging it keeps zoom extents from cutting them off.
template <class Polyline>
void addWidths(const Polyline* pPolyline, OdGeExtents3d& box)
{
    OdGeExtents3d bands;
    if (pPolyline->hasWidth() && pPolyline->ownGeomExtents(bands) == eOk)
        box.addExt(bands);
}

// What the lightweight and 2D polylines add to their segments' box.
template <class Polyline>
std::function<void(OdGeExtents3d&)> thickenAndWiden(const Polyline* pPolyline)
{
    return [pPolyline](OdGeExtents3d& box) {
        applyThickness(box, pPolyline->thickness(), OdDbGeomExtents::unitNormal(pPolyline->normal()));
        addWidths(pPolyline, box);
    };
}

// The polyline rule: kept or graphics box when allowed, else the merged
// boxes of its arc and line segments.
OdResult polylineRule(CTqDbExtensionImpl& hook, const OdDbCurve* pPolyline, OdGeExtents3d& extents, bool bCache,
                      const std::function<OdResult(const OdGeCurve3d&, OdGeExtents3d&)>& measure,
                      const std::function<void(OdGeExtents3d&)>& thicken)
{
    CacheUse<CTqPolylineCtx> cache(pPolyline, bCache, CTqObjectContext::kSlot1);
    if (bCache) {
        if (cache.Read(extents))
            return eOk;
        const OdResult simplified = hook.GetSimplifiedExtents(pPolyline, extents);
        if (simplified == eOk || simplified == eNullExtents)
            return simplified;
    }
    std::vector<TqGeSegment> segments;
    if (TqCurvesHelper::ExplodePolylineToGeCurves(pPolyline, segments, 0.0, false, nullptr, 55, nullptr, nullptr) != 0)
        return eNotApplicable;
    for (const TqGeSegment& segment : segments) {
        if (segment.kind != TqGeSegment::kArc && segment.kind != TqGeSegment::kLine)
            continue;
        OdGeExtents3d box;
        if (!segment.pCurve || measure(*segment.pCurve, box) != eOk)
            return eNotApplicable;
        extents.addExt(box);
    }
    if (!extents.isValidExtents())
        return eInvalidExtents;
    if (thicken)
        thicken(extents);
    cache.Store(extents);
    return eOk;
}

} // namespace

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbPolyline* pPolyline, OdGeExtents3d& extents, bool bCache)
{
    extents = OdGeExtents3d();
    return polylineRule(
        *this, pPolyline, extents, bCache && !isModified(pPolyline),
        [this](const OdGeCurve3d& curve, OdGeExtents3d& box) { return CurveExtents(curve, box, false); },
        thickenAndWiden(pPolyline));
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache)
{
    extents = OdGeExtents3d();
    return polylineRule(
        *this, pPolyline, extents, bCache && !isModified(pPolyline),
        [this](const OdGeCurve3d& curve, OdGeExtents3d& box) { return CurveExtents(curve, box, false); },
        thickenAndWiden(pPolyline));
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDb3dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache)
{
    extents = OdGeExtents3d();
    return polylineRule(
        *this, pPolyline, extents, bCache && !isModified(pPolyline),
        [this](const OdGeCurve3d& curve, OdGeExtents3d& box) { return CurveExtents(curve, box, false); }, nullptr);
}

namespace {

// The box found by drawing the entity into the kit's extents calculator.
OdResult drawnExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
    OdGiContextForDbDatabase context;
    context.setDatabase(pEntity->database(), true);
    OdGiFastExtCalc calculator;
    calculator.setContext(&context);
    calculator.draw(pEntity);
    calculator.getExtents(extents);
    return extents.isValidExtents() ? eOk : eInvalidExtents;
}

OdResult kitExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
    return pEntity->ownGeomExtents(extents);
}

} // namespace

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbBlockReference* pReference, OdGeExtents3d& extents, bool bFirst,
                                            bool bCache)
{
    extents = OdGeExtents3d();
    if (bCache && !isModified(pReference)) {
        const OdResult simplified = GetSimplifiedExtents(pReference, extents);
        if (simplified == eInvalidExtents)
            return bFirst ? kitExtents(pReference, extents) : eInvalidExtents;
        if (simplified != eNotApplicable)
            return simplified;
    }
    return bFirst ? kitExtents(pReference, extents) : drawnExtents(pReference, extents);
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents, bool bFirst,
                                            bool bCache)
{
    if (isModified(pEntity))
        bCache = false;
    switch (TqCurvesHelper::GetDbObjectType(pEntity, 2, nullptr, false)) {
    case TqCurvesHelper::kLine:
        return getGeomExtents(static_cast<const OdDbLine*>(pEntity), extents);
    case TqCurvesHelper::kXline:
        return getGeomExtents(static_cast<const OdDbXline*>(pEntity), extents, bFirst);
    case TqCurvesHelper::kRay:
        return getGeomExtents(static_cast<const OdDbRay*>(pEntity), extents, bFirst);
    case TqCurvesHelper::kArc:
        return getGeomExtents(static_cast<const OdDbArc*>(pEntity), extents, bFirst, bCache);
    case TqCurvesHelper::kCircle:
        return getGeomExtents(static_cast<const OdDbCircle*>(pEntity), extents, bCache);
    case TqCurvesHelper::kEllipse:
        return getGeomExtents(static_cast<const OdDbEllipse*>(pEntity), extents, bFirst, bCache);
    case TqCurvesHelper::kLwPolyline:
        return getGeomExtents(static_cast<const OdDbPolyline*>(pEntity), extents, bCache);
    case TqCurvesHelper::k2dPolyline:
        return getGeomExtents(static_cast<const OdDb2dPolyline*>(pEntity), extents, bCache);
    case TqCurvesHelper::k3dPolyline:
        return getGeomExtents(static_cast<const OdDb3dPolyline*>(pEntity), extents, bCache);
    case TqCurvesHelper::kSpline:
        return getGeomExtents(static_cast<const OdDbSpline*>(pEntity), extents, bFirst, bCache);
    case TqCurvesHelper::kBlockReference:
        return getGeomExtents(static_cast<const OdDbBlockReference*>(pEntity), extents, bFirst, bCache);
    case TqCurvesHelper::kOtherObject:
        break;
    }
    if (bCache) {
        const OdResult simplified = GetSimplifiedExtents(pEntity, extents);
        if (simplified != eNotApplicable)
            return simplified;
    }
    return drawnExtents(pEntity, extents);
}

OdResult CTqDbExtensionImpl::GetSimplifiedExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents)
{
    const OdGsNode* pNode = pEntity->gsNode();
    if (!pNode || !pNode->hasExtents())
        return eNotApplicable;
    if (pNode->isEmpty())
        return eNullExtents;
    OdGeExtents3d box;
    pNode->extents(box);
    extents = box;
    return extents.isValidExtents() ? eOk : eInvalidExtents;
}

void CTqDbExtensionImpl::OnObjectModified(const OdRxObject* pObject)
{
    CTqObjectManager* pManager = CTqObjectManager::GetObjectManager();
    if (!pManager)
        return;
    pManager->Cache().Reset(pObject);
    // A polyline's vertices are objects of their own: moving one changes
    // the polyline's box, which the vertex's notice would otherwise leave
    // kept.
    if (const auto* pVertex = dynamic_cast<const OdDbVertex*>(pObject)) {
        if (const OdDbObjectPtr pOwner = pVertex->ownerId().openObject(); !pOwner.isNull())
            pManager->Cache().Reset(pOwner.get());
    }
}

void CTqDbExtensionImpl::OnObjectAboutToDestroy(const OdRxObject* pObject)
{
    if (CTqObjectManager* pManager = CTqObjectManager::GetObjectManager())
        pManager->Cache().Reset(pObject);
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

OdString CTqDbExtensionImpl::GetPDFFontsPath() const
{
    return OdString(QDir::cleanPath(CTqUtils::applicationDirPath() + QDir::separator()
                                    + QLatin1String("../Fonts/")));
}

namespace {

// Drawing files as the hub finds them for the host drawing.
constexpr int kDrawingFileHint = 5;

QString resolveDrawing(const OdString& name, OdDbDatabase* pHostDb)
{
    CTqSystemServices* pHub = GetTqSystemServices();
    return pHub ? pHub->FindFile(CTqString(name), false, pHostDb, kDrawingFileHint).toQString()
                : QString();
}

bool isSameFile(const QString& first, const QString& second)
{
    return !first.isEmpty() && !second.isEmpty() && QFileInfo(first) == QFileInfo(second);
}

// Whether the node's file, or that of a node below it, is the target.
// path holds the nodes being searched above this one.
bool reachesFile(const OdDbXrefGraphNode* pNode, const QString& target, OdDbDatabase* pHostDb,
                 std::vector<const OdDbXrefGraphNode*>& path)
{
    if (!pNode) {
        ODA_ASSERT(pNode);
        return false;
    }
    OdString name;
    if (OdDbDatabase* pNodeDb = pNode->database()) {
        name = pNodeDb->getFilename();
    } else if (!pNode->btrId().isNull()) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pNode->btrId().openObject().get());
        if (pBlock)
            name = pBlock->pathName();
    } else {
        ODA_ASSERT(pNode->database() || !pNode->btrId().isNull());
        return false;
    }
    if (isSameFile(resolveDrawing(name, pHostDb), target))
        return true;
    // A node met again is compared but not entered again: a cycle that
    // does not pass the target would otherwise never end.
    if (std::find(path.begin(), path.end(), pNode) != path.end())
        return false;
    path.push_back(pNode);
    for (int i = 0; i < pNode->numOut(); ++i) {
        if (reachesFile(pNode->out(i), target, pHostDb, path))
            return true;
    }
    path.pop_back();
    return false;
}

// Whether the block, or one it inserts, is named name or inserts itself.
// path holds the blocks being walked above this one.
bool hasSelfReferences(const OdDbObjectId& blockId, const OdString& name,
                       std::vector<OdDbObjectId>& path)
{
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject().get());
    if (!pBlock)
        return false;
    if (pBlock->getName().toQString().compare(name.toQString(), Qt::CaseInsensitive) == 0)
        return true;
    if (std::find(path.begin(), path.end(), blockId) != path.end())
        return false;
    path.push_back(blockId);
    for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(true, true); !pIt->done(); pIt->step()) {
        const OdDbBlockReferencePtr pInsert =
            OdDbBlockReference::cast(pIt->objectId().openObject().get());
        if (!pInsert)
            continue;
        const OdDbObjectId insertedId = pInsert->blockTableRecord();
        if (insertedId == blockId || hasSelfReferences(insertedId, name, path))
            return true;
    }
    path.pop_back();
    return false;
}

} // namespace

bool CTqDbExtensionImpl::XrefHasCircularReference(OdDbDatabase* pDb,
                                                  const OdDbBlockTableRecord* pBlock)
{
    if (!pDb || !pBlock)
        return false;
    const QString target = resolveDrawing(pBlock->pathName(), pDb);
    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(pDb, graph, false);
    const OdDbXrefGraphNode* pNode = graph.xrefNode(pBlock->objectId());
    if (!pNode) {
        ODA_ASSERT(pNode);
        return false;
    }
    std::vector<const OdDbXrefGraphNode*> path{pNode};
    for (int i = 0; i < pNode->numOut(); ++i) {
        if (!reachesFile(pNode->out(i), target, pDb, path))
            continue;
        if (CTqSystemServices* pHub = GetTqSystemServices()) {
            const QString text =
                QCoreApplication::translate("CTqDatabase", "Error: Xref \"%1\" contains circular reference")
                    .arg(pBlock->getName().toQString());
            pHub->WriteLine(CTqString(text));
        }
        return true;
    }
    return false;
}

bool CTqDbExtensionImpl::BlockHasSelfReferences(const OdDbObjectId& blockId, const OdString& name)
{
    std::vector<OdDbObjectId> path;
    return hasSelfReferences(blockId, name, path);
}
