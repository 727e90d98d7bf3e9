#pragma once

#include <kit/TqExport.h>

#include "TqGripPoint.h"
#include "TqHitTestInfoImpl.h"
#include "TqInputContext.h"
#include "TqKeywordsResolver.h"
#include "TqWorkingPlane.h"

#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>

#include <QObject>
#include <QTimer>

#include <map>
#include <optional>
#include <vector>

class CTqDocument;
class CTqExpressionParser;
class CTqInputContextReactor;
class CTqSelectionSetImplPrivate;
class CTqTracker;
class OdGsView;
class QEvent;

// The per-document part of the input engine that follows the cursor: the
// trackers it calls, the observers of the input requests and what it
// learnt of the last event (the hit-test information). A tracker added as
// permanent stays when a request ends (FinalRelease); the others belong to
// the request under way. Trackers and observers are not owned.
// The calculation switches and the primary point belong to the current
// input context; the base answers its own context until the engine keeps
// one per request. The object-snap point is computed from the document's
// drawing unless one was set from outside; the other results (ortho,
// tracking, rubber line) are set from outside.
// TODO(input engine): compute ortho, tracking and rubber line from the cursor.
class TQ_EXPORT CTqInputPointManagerImpl : public QObject
{
    Q_OBJECT
public:
    explicit CTqInputPointManagerImpl(CTqDocument* pDocument);
    ~CTqInputPointManagerImpl() override;

    CTqDocument* GetInputPointManagerDocument() const { return m_pDocument; }

    // Adds pTracker at the end of the list; one already listed keeps its
    // place and becomes permanent when bPermanent (it never turns back).
    // A null tracker is ignored.
    void AddTracker(CTqTracker* pTracker, bool bPermanent);
    // False when pTracker is not listed.
    bool RemoveTracker(CTqTracker* pTracker);
    bool HasTracker(const CTqTracker* pTracker) const;
    bool IsPermanentTracker(const CTqTracker* pTracker) const;
    // The listed trackers, eager ones first, each group in the order added.
    std::vector<CTqTracker*> GetTrackers() const;
    // Tells every listed tracker, in GetTrackers order, that the main
    // selection set changed; one taken off the list meanwhile is not told.
    void UpdateOnMainSelectionChanged();
    // Hands a keyboard or pointer event to the listed trackers in
    // GetTrackers order until one takes it; true when one did, so the caller
    // does not handle it again. Call InitializeHitTestInfo with the event
    // first: trackers read the event through the hit-test information.
    bool UpdateTrackers(QEvent* pEvent);
    void InitializeHitTestInfo(OdGsView* pView, const QEvent* pEvent);
    // What UpdateTrackers was given: the number of events and the type of
    // the last one (QEvent::None before the first).
    int GetUpdateTrackersCount() const { return m_nUpdateTrackersCount; }
    // Whether a request of the document waits for input: between the
    // wait's begin and end events (1265, 1266) that UpdateTrackers hands on.
    // The wait's own loop gives its clicks and keys to the trackers then.
    bool IsInWait() const { return m_nWaits > 0; }
    int GetLastUpdateTrackersType() const { return m_nLastUpdateTrackersType; }
    // Raw input: while a request of the extension interface waits for the
    // next event of any kind (a free-form input or a graphic read), the
    // view hands every event to the trackers, not only zoom and pan. Each
    // raise needs its lower; a lower below 0 is ignored.
    void IncrementRawInputCounter() { ++m_nRawInput; }
    void DecrementRawInputCounter()
    {
        if (m_nRawInput > 0)
            --m_nRawInput;
    }
    bool IsRawInput() const { return m_nRawInput > 0; }

    // Whether a user break may abort what the trackers do for an event.
    // The program turns it off around an update it makes itself (a
    // synthetic cursor move): the break then waits for an event of the
    // user's. On from the start.
    void AllowAbortOperation(bool bAllow) { m_bAbortOperationAllowed = bAllow; }
    bool IsAbortOperationAllowed() const { return m_bAbortOperationAllowed; }

    // The context of the request under way; the engine answers its own.
    virtual CTqInputContext* GetCurrentInputContext() { return &m_baseContext; }

    // The switches of the current context's calculations.
    void EnableGripsCalculation(bool bEnable) { GetCurrentInputContext()->EnableGripsCalculation(bEnable); }
    void EnableSnapCalculation(bool bEnable) { GetCurrentInputContext()->EnableSnapCalculation(bEnable); }
    void EnableOrthoCalculation(bool bEnable) { GetCurrentInputContext()->EnableOrthoCalculation(bEnable); }
    void EnableOsnapCalculation(bool bEnable) { GetCurrentInputContext()->EnableOsnapCalculation(bEnable); }
    void EnableOtrackPolarCalculation(bool bEnable) { GetCurrentInputContext()->EnableOtrackPolarCalculation(bEnable); }
    void EnableOtrackCalculation(bool bEnable) { GetCurrentInputContext()->EnableOtrackCalculation(bEnable); }
    bool IsGripsCalculationEnabled() { return GetCurrentInputContext()->IsGripsCalculationEnabled(); }
    bool IsSnapCalculationEnabled() { return GetCurrentInputContext()->IsSnapCalculationEnabled(); }
    bool IsOrthoCalculationEnabled() { return GetCurrentInputContext()->IsOrthoCalculationEnabled(); }
    bool IsOsnapCalculationEnabled() { return GetCurrentInputContext()->IsOsnapCalculationEnabled(); }
    bool IsOtrackPolarCalculationEnabled() { return GetCurrentInputContext()->IsOtrackPolarCalculationEnabled(); }
    bool IsOtrackCalculationEnabled() { return GetCurrentInputContext()->IsOtrackCalculationEnabled(); }

    // The point the cursor gives now. With bApplyCalculations the point is
    // replaced by the object-snap point, else the ortho point, when that
    // calculation is on and has a result.
    void SetPrimaryPoint(const OdGePoint3d& point, bool bApplyCalculations);
    const OdGePoint3d& GetPrimaryPoint() { return GetCurrentInputContext()->GetPrimaryPoint(); }
    // The point rubber lines and ortho start from (the last point given).
    void SetBasePoint(const OdGePoint3d& point) { m_basePoint = point; }
    const OdGePoint3d& GetBasePoint() const { return m_basePoint; }

    // The running object-snap modes (OSMODE bits), as a request may change
    // them for its own time.
    int GetCurrentOSMODE() const { return m_nOsmode; }
    void SetCurrentOSMODE(int osmode) { m_nOsmode = osmode; }

    // The plane points are entered on; setting it makes it valid for the
    // current request.
    const CTqWorkingPlane& GetWorkingPlane() const { return m_workingPlane; }
    void SetWorkingPlane(const CTqWorkingPlane& plane);
    OdGeMatrix3d WorldToWorkingPlaneMatrix() const { return m_workingPlane.WorldToPlane(); }

    // The results of the calculations: null when there is none. The
    // object-snap point counts only while object snap is on unless
    // bEvenIfOff; it and the tracking point are cached in the current
    // context, so switching their calculation drops them. A point set with
    // SetOsnapPoint wins; without one the snap of the drawing's model space
    // nearest to the primary point is computed for the current OSMODE,
    // within APERTURE (CTqOsnapCalculator).
    const OdGePoint3d* GetOsnapPoint(bool bEvenIfOff);
    // The snap mode (the kernel's numbering: 1 end point ... 10 nearest) of
    // the point GetOsnapPoint gave last; 0 for none.
    int GetOsnapPointMode() { return GetCurrentInputContext()->GetOsnapResultMode(); }
    void SetOsnapPoint(const OdGePoint3d* pPoint, int mode = 0)
    {
        GetCurrentInputContext()->SetOsnapResult(pPoint, mode);
    }
    const OdGePoint3d* GetOtrackPoint() { return GetCurrentInputContext()->GetOtrackResult(); }
    void SetOtrackPoint(const OdGePoint3d* pPoint) { GetCurrentInputContext()->SetOtrackResult(pPoint); }
    const OdGePoint3d* GetOrthoPoint() const { return Get(m_orthoPoint); }
    void SetOrthoPoint(const OdGePoint3d* pPoint) { Set(m_orthoPoint, pPoint); }
    const OdGePoint3d* GetRubberLinePoint() const { return Get(m_rubberLinePoint); }
    const OdGePoint3d* GetRubberLineClickPoint() const { return Get(m_rubberLineClickPoint); }
    void SetRubberLinePoints(const OdGePoint3d* pPoint, const OdGePoint3d* pClickPoint);
    // A point object-snap tracking may start from; bOnlyThis forgets the
    // ones acquired before.
    void AddOtrackBasePoint(const OdGePoint3d& point, bool bOnlyThis);
    // The hot grip (the one being dragged); null for none.
    const CTqGripPoint* GetGripPoint() const { return m_gripPoint ? &*m_gripPoint : nullptr; }
    void SetGripPoint(const CTqGripPoint* pGrip)
    {
        if (pGrip)
            m_gripPoint = *pGrip;
        else
            m_gripPoint.reset();
    }

    // The selection sets the manager knows by kind (1: the set a request
    // fills); null when there is none. Not owned.
    CTqSelectionSetImplPrivate* GetSelectionSetPtr(int kind) const;
    void SetSelectionSetPtr(int kind, CTqSelectionSetImplPrivate* pSet);

    // The next point the cursor gives is not taken as input (a click that
    // only activated a view).
    bool IsSkipCurrentInputPoint() const { return m_bSkipCurrentPoint; }
    void SkipCurrentInputPoint(bool bSkip) { m_bSkipCurrentPoint = bSkip; }

    // The timer that repeats the cursor's last event while a button is
    // held (the right button's hold becomes the shortcut menu); a tracker
    // that already acted on the press stops it.
    // TODO(right-button hold timing): nothing starts it before the menu
    // timing is built.
    void StartContinuousEventTimer(int milliseconds) { m_continuousEventTimer.start(milliseconds); }
    void StopContinuousEventTimer() { m_continuousEventTimer.stop(); }
    bool IsContinuousEventTimerActive() const { return m_continuousEventTimer.isActive(); }

    // The event queue ran empty: what waits for a quiet moment (a tracker's
    // deferred redraw) runs now.
    void OnIdle();

    // Observers of the input requests, told in the order they were added;
    // adding one twice keeps one entry.
    void AddInputContextReactor(CTqInputContextReactor* pReactor);
    void RemoveInputContextReactor(CTqInputContextReactor* pReactor);
    bool HasInputContextReactor(const CTqInputContextReactor* pReactor) const;

    // The parser whose input answers the document's requests: the parser
    // on top of the active execution context while it reads for this
    // document, else null (input then comes from the user). A parser set
    // here replaces it until it is set back to null. Not owned.
    CTqExpressionParser* GetParameterParser() const;
    void SetParameterParser(CTqExpressionParser* pParser) { m_pParameterParser = pParser; }

    // The drawing point of a position in the document's view, through the
    // active view's camera; without a view a pixel (x, y) is the point
    // (x, y, 0).
    OdGePoint3d DevicePointToWorld(const QPoint& devicePoint) const;

    // The keywords of the request under way.
    CTqKeywordsResolver* GetKeywordsResolver() { return &m_keywordsResolver; }
    const CTqKeywordsResolver* GetKeywordsResolver() const { return &m_keywordsResolver; }

    CTqHitTestInfoImpl* GetHitTestInfoImpl() { return &m_hitTestInfo; }
    const CTqHitTestInfoImpl* GetHitTestInfoImpl() const { return &m_hitTestInfo; }
    CTqHitTestInfoImpl* GetHitTestInfo() { return &m_hitTestInfo; }

    // The requests are over (the drawing goes): the trackers that are not
    // permanent are dropped, no observer is told any more, and every point
    // and switch is back to its first state.
    virtual void FinalRelease();

    // Points typed while the coordinate system is overridden for tracking
    // are taken as they are (not converted from the UCS).
    bool isTrackUcsOverride() const { return m_bTrackUcsOverride; }
    void SetTrackUcsOverride(bool bOverride) { m_bTrackUcsOverride = bOverride; }
    // A curve object-snap tracking follows: the snap mode and the snap point
    // it comes from.
    struct OtrackCurve
    {
        int snapMode = 0;
        OdGePoint3d from;
    };
    // The object-tracking point and the curves (none, one or two) it lies
    // on; false, with curves emptied, when there is no tracking point.
    bool GetOtrackPointAndCurves(OdGePoint3d& point, std::vector<OtrackCurve>& curves) const;
    void SetOtrackPointAndCurves(const OdGePoint3d* pPoint, const std::vector<OtrackCurve>& curves);

signals:
    void idle();

protected:
    // The observers as they are now (a copy: one may remove itself while
    // it is told).
    std::vector<CTqInputContextReactor*> InputContextReactors() const { return m_inputContextReactors; }

private:
    static const OdGePoint3d* Get(const std::optional<OdGePoint3d>& point)
    {
        return point ? &*point : nullptr;
    }
    static void Set(std::optional<OdGePoint3d>& point, const OdGePoint3d* pPoint)
    {
        point = pPoint ? std::optional<OdGePoint3d>(*pPoint) : std::nullopt;
    }

    struct TrackerEntry
    {
        CTqTracker* pTracker;
        bool bPermanent;
    };

    CTqDocument* m_pDocument;
    CTqHitTestInfoImpl m_hitTestInfo;
    std::vector<TrackerEntry> m_trackers;
    std::vector<CTqInputContextReactor*> m_inputContextReactors;
    CTqExpressionParser* m_pParameterParser = nullptr;
    CTqKeywordsResolver m_keywordsResolver;
    CTqInputContext m_baseContext;
    OdGePoint3d m_basePoint;
    int m_nOsmode = 0;
    CTqWorkingPlane m_workingPlane;
    std::optional<OdGePoint3d> m_orthoPoint;
    std::optional<OdGePoint3d> m_rubberLinePoint;
    std::optional<OdGePoint3d> m_rubberLineClickPoint;
    std::optional<CTqGripPoint> m_gripPoint;
    std::map<int, CTqSelectionSetImplPrivate*> m_selectionSets;
    bool m_bSkipCurrentPoint = false;
    bool m_bAbortOperationAllowed = true;
    int m_nUpdateTrackersCount = 0;
    int m_nLastUpdateTrackersType = 0;   // QEvent::None
    int m_nWaits = 0;
    int m_nRawInput = 0;
    bool m_bTrackUcsOverride = false;
    std::optional<OdGePoint3d> m_otrackCurvesPoint;
    std::vector<OtrackCurve> m_otrackCurves;
    QTimer m_continuousEventTimer;
};
