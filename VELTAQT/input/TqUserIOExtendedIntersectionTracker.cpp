#include "TqUserIOExtendedIntersectionTracker.h"

#include <commandsbase/TqUserIOTracker.h>

#include <kernel/TqDocument.h>
#include <kernel/TqGeomUtils.h>
#include <kernel/TqOsnapPoint.h>
#include <kernel/TqToolTip.h>

#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqSelectionSetImplPrivate.h>
#include <renderbase/TqTrackerContext.h>

#include <kit/OdDbCurve.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>
#include <kit/OdGePlane.h>
#include <kit/OdGsView.h>

#include <cmath>
#include <optional>

namespace {

bool IsIntersectionMode(int mode)
{
    return mode == CTqOsnapPoint::kOsModeIntersec || mode == CTqOsnapPoint::kOsModeApint;
}

OdDbDatabase* DatabaseOf(const CTqInputPointManagerImpl* pManager)
{
    const CTqDocument* pDocument = pManager ? pManager->GetInputPointManagerDocument() : nullptr;
    return pDocument ? pDocument->baseDatabase() : nullptr;
}

} // namespace

CTqUserIOExtendedIntersectionTracker::CTqUserIOExtendedIntersectionTracker(CTqTracker* pWrapped,
                                                                           int snapMode)
    : CTqTracker(QStringLiteral("CTqUserIOExtendedIntersectionTracker"))
    , m_pWrapped(pWrapped)
    , m_nSnapMode(snapMode)
{
}

CTqUserIOExtendedIntersectionTracker::~CTqUserIOExtendedIntersectionTracker()
{
    HideToolTip();
}

void CTqUserIOExtendedIntersectionTracker::SetSecondStage(bool bSecondStage)
{
    m_bSecondStage = bSecondStage;
    HideToolTip();
}

void CTqUserIOExtendedIntersectionTracker::HideToolTip() const
{
    const QPoint position = m_pContext ? GetSnapToolTipPosition(*m_pContext) : QPoint();
    CTqToolTip::ShowToolTip(CTqToolTip::kSnapToolTip, position, CTqString());
}

QPoint CTqUserIOExtendedIntersectionTracker::GetSnapToolTipPosition(const CTqTrackerContext& context) const
{
    constexpr int kOffset = 16;
    CTqInputPointManagerImpl* pManager = context.GetInputPointManager();
    if (!pManager)
        return QPoint();
    const QPointF cursor = context.ToDevice(pManager->GetPrimaryPoint());
    return QPoint(static_cast<int>(std::lround(cursor.x())) + kOffset,
                  static_cast<int>(std::lround(cursor.y())) + kOffset);
}

void CTqUserIOExtendedIntersectionTracker::SetValue(const OdGePoint3d& point)
{
    if (!m_pContext || !m_pContext->GetInputPointManager())
        return;
    // TODO(input engine): the manager follows the cursor itself; until it
    // does, the tracker hands it the point the view reports.
    CTqInputPointManagerImpl* pManager = m_pContext->GetInputPointManager();
    pManager->SetPrimaryPoint(point, false);
    Update(*m_pContext, pManager->GetHitTestInfoImpl());
}

void CTqUserIOExtendedIntersectionTracker::Paint(QPainter& painter,
                                                 const OdGeMatrix3d& /*worldToDevice*/) const
{
    if (!m_pContext)
        return;
    m_pContext->SetPainter(&painter);
    const CTqInputPointManagerImpl* pManager = m_pContext->GetInputPointManager();
    DrawTracker(*m_pContext, pManager ? pManager->GetHitTestInfoImpl() : nullptr);
    m_pContext->SetPainter(nullptr);
}

void CTqUserIOExtendedIntersectionTracker::Update(const CTqTrackerContext& context,
                                                  const CTqHitTestInfoImpl* /*pHitInfo*/)
{
    if (!context.IsTracking())
        return;
    CTqInputPointManagerImpl* pManager = context.GetInputPointManager();
    if (!pManager)
        return;
    if (m_pWrapped)
        m_pWrapped->SetValue(pManager->GetPrimaryPoint());
    UpdateInternal(pManager, context);
    if (m_bSecondStage)
        return;
    if (m_firstPath.objectIds().empty()) {
        HideToolTip();
        return;
    }
    OdGePoint3d nearest;
    if (GetNearestOnFirst(context, nearest)) {
        const int text = m_nSnapMode == CTqOsnapPoint::kOsModeIntersec
                             ? CTqToolTip::kExtendedIntersectionText
                             : CTqToolTip::kApparentIntersectionText;
        CTqToolTip::ShowToolTip(CTqToolTip::kSnapToolTip, GetSnapToolTipPosition(context),
                                CTqToolTip::GetToolTipText(text));
    }
}

void CTqUserIOExtendedIntersectionTracker::DrawTracker(const CTqTrackerContext& context,
                                                       const CTqHitTestInfoImpl* /*pHitInfo*/) const
{
    QPainter* pPainter = context.GetPainter();
    if (m_pWrapped && pPainter)
        m_pWrapped->Paint(*pPainter, context.GetEyeToDeviceMatrix() * context.GetWorldToEyeMatrix());
    if (m_bSecondStage || m_firstPath.objectIds().empty() || !context.IsTracking() || !pPainter)
        return;
    OdGePoint3d nearest;
    if (!GetNearestOnFirst(context, nearest))
        return;
    const int icon = m_nSnapMode == CTqOsnapPoint::kOsModeIntersec
                         ? CTqUserIOTracker::kIntersectionIcon
                         : CTqUserIOTracker::kApparentIntersectionIcon;
    CTqUserIOTracker::DrawTrackIcon(*pPainter, context.ToDevice(nearest), icon,
                                    CTqOsnapPoint::GetOsnapSize(DatabaseOf(context.GetInputPointManager())));
}

void CTqUserIOExtendedIntersectionTracker::DrawDDTracker(const CTqTrackerContext& /*context*/,
                                                         const CTqHitTestInfoImpl* /*pHitInfo*/) const
{
}

bool CTqUserIOExtendedIntersectionTracker::GetNearestOnFirst(const CTqTrackerContext& context,
                                                             OdGePoint3d& nearest) const
{
    CTqInputPointManagerImpl* pManager = context.GetInputPointManager();
    if (!pManager || m_firstPath.objectIds().empty())
        return false;
    try {
        const OdDbCurvePtr pCurve = OdDbCurve::cast(GetObject(m_firstPath).get());
        if (!pCurve)
            return false;
        OdGePoint3dArray points;
        if (pCurve->getOsnapPoints(OdDb::kOsModeNear, -1, pManager->GetPrimaryPoint(),
                                   OdGePoint3d::kOrigin, context.GetWorldToEyeMatrix(), points)
                != eOk
            || points.empty())
            return false;
        nearest = points[0];
        return true;
    } catch (const OdError&) {
        // The curve went (erased, its drawing closed) while the user aimed.
        return false;
    }
}

void CTqUserIOExtendedIntersectionTracker::UpdateInternal(CTqInputPointManagerImpl* pManager,
                                                          const CTqTrackerContext& view)
{
    if (!pManager || !IsIntersectionMode(m_nSnapMode))
        return;
    if (!m_bSecondStage) {
        m_firstPath = OdDbFullSubentPath();
        m_bFound = false;
        if (const OdGePoint3d* pSnap = pManager->GetOsnapPoint(false)) {
            m_bFound = true;
            m_intersection = *pSnap;
            return;
        }
    }
    const OdDbFullSubentPath found = HitTest(pManager, view);
    const OdGePoint3d primary = pManager->GetPrimaryPoint();
    if (!m_bSecondStage) {
        m_firstPath = found;
        m_firstPick = primary;
        return;
    }
    if (m_bFound && primary.isEqualTo(m_secondPick))
        return;
    m_secondPath = found;
    m_secondPick = primary;
    if (m_secondPath.objectIds().empty() || m_firstPath.objectIds().empty())
        return;

    OdGePoint3dArray points;
    try {
        const OdDbEntityPtr pFirst = CTqGeomUtils::GetPolySegment(GetObject(m_firstPath), m_firstPick);
        const OdDbEntityPtr pSecond = CTqGeomUtils::GetPolySegment(GetObject(m_secondPath), m_secondPick);
        const OdDbCurve* pFirstCurve = dynamic_cast<const OdDbCurve*>(pFirst.get());
        if (!pFirstCurve || !pSecond)
            return;
        OdResult result = eOk;
        if (m_nSnapMode == CTqOsnapPoint::kOsModeIntersec)
            result = pFirstCurve->intersectWith(pSecond.get(), OdDb::kExtendBoth, points);
        else
            result = pFirstCurve->intersectWith(pSecond.get(), OdDb::kExtendBoth,
                                                OdGePlane(OdGePoint3d::kOrigin, view.GetViewDirection()),
                                                points);
        if (result != eOk)
            return;
    } catch (const OdError&) {
        return;
    }
    if (points.empty()) {
        m_bFound = false;
        return;
    }
    // The crossing nearest the cursor as the screen shows them.
    const QPointF cursor = view.ToDevice(primary);
    std::optional<OdGePoint3d> best;
    double bestDistance = 0.0;
    for (const OdGePoint3d& point : points) {
        const QPointF device = view.ToDevice(point);
        const double distance = std::fabs(device.x() - cursor.x()) + std::fabs(device.y() - cursor.y());
        if (!best || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    m_bFound = true;
    m_intersection = *best;
    // TODO(snap paths): the manager keeps no paths with its snap point; the
    // two curves stay with the tracker.
    pManager->SetOsnapPoint(&m_intersection, m_nSnapMode);
}

OdDbFullSubentPath CTqUserIOExtendedIntersectionTracker::HitTest(CTqInputPointManagerImpl* pManager,
                                                                 const CTqTrackerContext& view)
{
    CTqDocument* pDocument = pManager->GetInputPointManagerDocument();
    if (!pDocument)
        return OdDbFullSubentPath();
    const OdGsView* pView = view.GetView();
    const double unitsPerPixel = pView ? pView->unitsPerPixel() : 1.0;
    const double radius = CTqOsnapPoint::GetOsnapSize(DatabaseOf(pManager)) * unitsPerPixel / 2.0;
    CTqSelectionSetImplPrivate set(pDocument, CTqSelectionSetImplPrivate::kNoOptions);
    set.SelectByPoint(pManager->GetPrimaryPoint(), radius, view.GetView(), nullptr, false);
    return GetEntityFromSSet(set);
}

OdDbFullSubentPath CTqUserIOExtendedIntersectionTracker::GetEntityFromSSet(
    const CTqSelectionSetImplPrivate& set)
{
    OdDbFullSubentPath result;
    for (const OdDbObjectId& id : set.GetIdArray()) {
        const CTqSelectedEntity* pMember = set.GetEntity(id);
        OdDbFullSubentPath path = pMember->path;
        if (path.objectIds().empty())
            path = OdDbFullSubentPath(id, OdDbSubentId());
        OdDbEntityPtr pEntity;
        try {
            pEntity = GetObject(path);
        } catch (const OdError&) {
            continue;
        }
        if (!_IsSelectionAvailable(pEntity.get()))
            continue;
        if (!result.objectIds().empty())
            return OdDbFullSubentPath();   // a second curve: no single one
        result = path;
    }
    return result;
}

OdDbEntityPtr CTqUserIOExtendedIntersectionTracker::GetObject(const OdDbFullSubentPath& path)
{
    const OdDbObjectIdArray& ids = path.objectIds();
    if (ids.empty())
        throw OdError(eInvalidInput);
    OdDbEntityPtr pEntity = OdDbEntity::cast(ids[ids.size() - 1].safeOpenObject().get());
    if (!pEntity)
        throw OdError(eNotThatKindOfClass);
    if (path.subentId().type() != OdDb::kNullSubentType) {
        if (const OdDbEntityPtr pPart = pEntity->subentPtr(path))
            pEntity = pPart;
    }
    if (ids.size() > 1) {
        if (!pEntity->objectId().isNull()) {
            // The drawing's own entity stays where it is; a copy is placed.
            pEntity = OdDbEntity::cast(pEntity->clone().get());
            if (!pEntity)
                throw OdError(eNotThatKindOfClass);
        }
        pEntity->transformBy(CTqGeomUtils::GetTransform(path));
    }
    return pEntity;
}

bool CTqUserIOExtendedIntersectionTracker::_IsSelectionAvailable(const OdDbEntity* pEntity)
{
    return dynamic_cast<const OdDbCurve*>(pEntity) != nullptr;
}
