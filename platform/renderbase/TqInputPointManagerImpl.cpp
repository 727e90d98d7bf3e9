#include "TqInputPointManagerImpl.h"

#include "TqOsnapCalculator.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqTracker.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdGsView.h>

#include <QEvent>
#include <QPoint>

#include <algorithm>

CTqInputPointManagerImpl::CTqInputPointManagerImpl(CTqDocument* pDocument)
    : m_pDocument(pDocument)
    , m_hitTestInfo(this)
    , m_baseContext(pDocument)
{
}

CTqInputPointManagerImpl::~CTqInputPointManagerImpl() = default;

void CTqInputPointManagerImpl::AddTracker(CTqTracker* pTracker, bool bPermanent)
{
    if (!pTracker)
        return;
    for (TrackerEntry& entry : m_trackers) {
        if (entry.pTracker == pTracker) {
            entry.bPermanent = entry.bPermanent || bPermanent;
            return;
        }
    }
    m_trackers.push_back(TrackerEntry{pTracker, bPermanent});
}

bool CTqInputPointManagerImpl::RemoveTracker(CTqTracker* pTracker)
{
    const auto it = std::find_if(m_trackers.begin(), m_trackers.end(),
                                 [&](const TrackerEntry& entry) { return entry.pTracker == pTracker; });
    if (it == m_trackers.end())
        return false;
    m_trackers.erase(it);
    return true;
}

bool CTqInputPointManagerImpl::HasTracker(const CTqTracker* pTracker) const
{
    return std::any_of(m_trackers.begin(), m_trackers.end(),
                       [&](const TrackerEntry& entry) { return entry.pTracker == pTracker; });
}

bool CTqInputPointManagerImpl::IsPermanentTracker(const CTqTracker* pTracker) const
{
    return std::any_of(m_trackers.begin(), m_trackers.end(), [&](const TrackerEntry& entry) {
        return entry.pTracker == pTracker && entry.bPermanent;
    });
}

std::vector<CTqTracker*> CTqInputPointManagerImpl::GetTrackers() const
{
    std::vector<CTqTracker*> result;
    for (const bool bEager : {true, false}) {
        for (const TrackerEntry& entry : m_trackers) {
            if (entry.pTracker->IsEager() == bEager)
                result.push_back(entry.pTracker);
        }
    }
    return result;
}

CTqExpressionParser* CTqInputPointManagerImpl::GetParameterParser() const
{
    if (m_pParameterParser)
        return m_pParameterParser;
    CTqExecutionContext* pContext = CTqExecutionContext::GetActiveTqExecutionContext();
    CTqExpressionParser* pTop = pContext ? pContext->GetTqExpressionParser() : nullptr;
    return pTop && pTop->GetTqDocument() == m_pDocument ? pTop : nullptr;
}

OdGePoint3d CTqInputPointManagerImpl::DevicePointToWorld(const QPoint& devicePoint) const
{
    OdGePoint3d point(devicePoint.x(), devicePoint.y(), 0.0);
    if (const OdGsView* pView = m_pDocument ? m_pDocument->GetActiveTqView() : nullptr)
        point.transformBy(pView->deviceToWorldMatrix());
    return point;
}

void CTqInputPointManagerImpl::UpdateOnMainSelectionChanged()
{
    for (CTqTracker* pTracker : GetTrackers()) {
        if (HasTracker(pTracker))
            pTracker->OnMainSelectionSetChanged();
    }
}

bool CTqInputPointManagerImpl::UpdateTrackers(QEvent* pEvent)
{
    if (!pEvent)
        return false;
    ++m_nUpdateTrackersCount;
    m_nLastUpdateTrackersType = pEvent->type();
    if (pEvent->type() == CTqCustomEvent::kWaitBegins)
        ++m_nWaits;
    else if (pEvent->type() == CTqCustomEvent::kWaitEnds && m_nWaits > 0)
        --m_nWaits;
    for (CTqTracker* pTracker : GetTrackers()) {
        // A tracker may take another off the list while it handles the event.
        if (HasTracker(pTracker) && pTracker->TrackEvent(pEvent))
            return true;
    }
    return false;
}

void CTqInputPointManagerImpl::InitializeHitTestInfo(OdGsView* pView, const QEvent* pEvent)
{
    m_hitTestInfo.Initialize(pView, pEvent);
}

void CTqInputPointManagerImpl::SetPrimaryPoint(const OdGePoint3d& point, bool bApplyCalculations)
{
    CTqInputContext* pContext = GetCurrentInputContext();
    // The object snap is looked for around the new point.
    pContext->SetPrimaryPoint(point);
    if (!bApplyCalculations)
        return;
    const OdGePoint3d* pOrtho = pContext->IsOrthoCalculationEnabled() ? GetOrthoPoint() : nullptr;
    const OdGePoint3d* pOsnap = GetOsnapPoint(false);
    if (pOsnap || pOrtho)
        pContext->SetPrimaryPoint(pOsnap ? *pOsnap : *pOrtho);
}

void CTqInputPointManagerImpl::SetWorkingPlane(const CTqWorkingPlane& plane)
{
    m_workingPlane = plane;
    GetCurrentInputContext()->SetWorkingPlaneValid(true);
}

const OdGePoint3d* CTqInputPointManagerImpl::GetOsnapPoint(bool bEvenIfOff)
{
    CTqInputContext* pContext = GetCurrentInputContext();
    if (!bEvenIfOff && !pContext->IsOsnapCalculationEnabled())
        return nullptr;
    if (pContext->IsOsnapResultSet())
        return pContext->GetOsnapResult();
    // Computed afresh each time: the cursor, the modes or the drawing may
    // have changed since the last one.
    OdDbDatabase* pDatabase = m_pDocument ? m_pDocument->baseDatabase() : nullptr;
    OdDbHostAppServices* pHost = pDatabase ? pDatabase->appServices() : nullptr;
    std::optional<CTqOsnapCalculator::Snap> snap;
    if (pHost) {
        // APERTURE is in pixels of the active view; without a view a pixel
        // is a drawing unit.
        const OdGsView* pView = m_pDocument->GetActiveTqView();
        const double unitsPerPixel = pView ? pView->unitsPerPixel() : 1.0;
        CTqOsnapCalculator calculator(pContext->GetPrimaryPoint(), GetCurrentOSMODE(),
                                      pHost->getAPERTURE() * unitsPerPixel, GetBasePoint());
        calculator.AddModelSpace(pDatabase);
        snap = calculator.Result();
    }
    pContext->SetComputedOsnapResult(snap ? &snap->point : nullptr,
                                     snap ? snap->mode : CTqOsnapCalculator::kNone);
    return pContext->GetOsnapResult();
}

void CTqInputPointManagerImpl::SetRubberLinePoints(const OdGePoint3d* pPoint,
                                                   const OdGePoint3d* pClickPoint)
{
    Set(m_rubberLinePoint, pPoint);
    Set(m_rubberLineClickPoint, pClickPoint);
}

void CTqInputPointManagerImpl::AddOtrackBasePoint(const OdGePoint3d& point, bool bOnlyThis)
{
    CTqInputContext* pContext = GetCurrentInputContext();
    if (bOnlyThis)
        pContext->ClearOsnapPointNodes();
    pContext->AddOsnapPointNode(point);
}

CTqSelectionSetImplPrivate* CTqInputPointManagerImpl::GetSelectionSetPtr(int kind) const
{
    const auto it = m_selectionSets.find(kind);
    return it == m_selectionSets.end() ? nullptr : it->second;
}

void CTqInputPointManagerImpl::SetSelectionSetPtr(int kind, CTqSelectionSetImplPrivate* pSet)
{
    if (pSet)
        m_selectionSets[kind] = pSet;
    else
        m_selectionSets.erase(kind);
}

void CTqInputPointManagerImpl::OnIdle()
{
    emit idle();
}

void CTqInputPointManagerImpl::AddInputContextReactor(CTqInputContextReactor* pReactor)
{
    if (pReactor && !HasInputContextReactor(pReactor))
        m_inputContextReactors.push_back(pReactor);
}

void CTqInputPointManagerImpl::RemoveInputContextReactor(CTqInputContextReactor* pReactor)
{
    m_inputContextReactors.erase(
        std::remove(m_inputContextReactors.begin(), m_inputContextReactors.end(), pReactor),
        m_inputContextReactors.end());
}

bool CTqInputPointManagerImpl::HasInputContextReactor(const CTqInputContextReactor* pReactor) const
{
    return std::find(m_inputContextReactors.begin(), m_inputContextReactors.end(), pReactor)
           != m_inputContextReactors.end();
}

void CTqInputPointManagerImpl::FinalRelease()
{
    m_trackers.erase(std::remove_if(m_trackers.begin(), m_trackers.end(),
                                    [](const TrackerEntry& entry) { return !entry.bPermanent; }),
                     m_trackers.end());
    m_inputContextReactors.clear();
    m_baseContext.FinalRelease();
    m_basePoint = OdGePoint3d();
    m_workingPlane = CTqWorkingPlane();
    m_orthoPoint.reset();
    m_rubberLinePoint.reset();
    m_rubberLineClickPoint.reset();
    m_gripPoint.reset();
    m_selectionSets.clear();
    m_bSkipCurrentPoint = false;
    m_bAbortOperationAllowed = true;
    m_bTrackUcsOverride = false;
    m_otrackCurvesPoint.reset();
    m_otrackCurves.clear();
}

bool CTqInputPointManagerImpl::GetOtrackPointAndCurves(OdGePoint3d& point,
                                                       std::vector<OtrackCurve>& curves) const
{
    curves.clear();
    if (!m_otrackCurvesPoint)
        return false;
    point = *m_otrackCurvesPoint;
    curves = m_otrackCurves;
    return true;
}

void CTqInputPointManagerImpl::SetOtrackPointAndCurves(const OdGePoint3d* pPoint,
                                                       const std::vector<OtrackCurve>& curves)
{
    Set(m_otrackCurvesPoint, pPoint);
    m_otrackCurves = pPoint ? curves : std::vector<OtrackCurve>();
}
