#include "TqDbExtensionImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqCurvesHelper.h>
#include <kernel/TqFileData.h>
#include <kernel/TqIntersect.h>
#include <kernel/TqObjectManager.h>
#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbGeomExtents.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbXline.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeContext.h>
#include <kit/OdGeEllipArc3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdGiFastExtCalc.h>
#include <kit/OdGsNode.h>

#include <cmath>
#include <functional>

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
        [&](OdGeExtents3d& box) {
            applyThickness(box, pPolyline->thickness(), OdDbGeomExtents::unitNormal(pPolyline->normal()));
        });
}

OdResult CTqDbExtensionImpl::getGeomExtents(const OdDb2dPolyline* pPolyline, OdGeExtents3d& extents, bool bCache)
{
    extents = OdGeExtents3d();
    return polylineRule(
        *this, pPolyline, extents, bCache && !isModified(pPolyline),
        [this](const OdGeCurve3d& curve, OdGeExtents3d& box) { return CurveExtents(curve, box, false); },
        [&](OdGeExtents3d& box) {
            applyThickness(box, pPolyline->thickness(), OdDbGeomExtents::unitNormal(pPolyline->normal()));
        });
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
    return pEntity->getGeomExtents(extents);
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
    if (CTqObjectManager* pManager = CTqObjectManager::GetObjectManager())
        pManager->Cache().Reset(pObject);
}

void CTqDbExtensionImpl::OnObjectAboutToDestroy(const OdRxObject* pObject)
{
    if (CTqObjectManager* pManager = CTqObjectManager::GetObjectManager())
        pManager->Cache().Reset(pObject);
}
