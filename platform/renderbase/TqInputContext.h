#pragma once

#include <kit/TqExport.h>

#include <kit/OdGePoint3d.h>

#include <optional>
#include <vector>

class CTqDocument;

// Bits of a default-tracker mask: which of the input-point manager's
// calculations stay on while a request of one kind waits.
enum TqTrackerBit
{
    kTrackGrips = 1,
    kTrackSnap = 2,
    kTrackOrtho = 4,
    kTrackOsnap = 8,
    kTrackPolar = 16,
    kTrackOtrack = 32,
};

// The kinds of input request, the keys of the default-tracker table.
enum TqInputType
{
    kInputNone = 0,
    kInputSelection = 1,
    kInputEntity = 2,
    kInputNestedEntity = 3,
    kInputPoint = 4,
    kInputString = 5,
    kInputKeyword = 6,
    kInputReal = 7,
    kInputInteger = 8,
    kInputAngle = 9,
    kInputOrientation = 10,
    kInputUnused = 11,
    kInputCorner = 12,
    kInputDistance = 13,
    kInputFileName = 14,
    kInputRaw = 15,
};

// Fills the request-kind to mask table; a static object of the library runs
// it once as the library loads.
void TrackerMapInit();
// The mask of inputType; a kind the table does not list has every
// calculation off.
TQ_EXPORT int DefaultTrackersOf(int inputType);

// The state of one input request: how often it was entered, the working
// plane's validity, its primary point, the object-snap tracking points it
// acquired and which calculations follow the cursor. The object-snap and
// tracking results are cached here, so switching either calculation drops
// its result.
class TQ_EXPORT CTqInputContext
{
public:
    explicit CTqInputContext(CTqDocument* pDocument);
    virtual ~CTqInputContext();

    CTqInputContext(const CTqInputContext&) = delete;
    CTqInputContext& operator=(const CTqInputContext&) = delete;

    CTqDocument* GetDocument() const { return m_pDocument; }

    int GetPendingCount() const { return m_nPending; }
    void IncrementPending() { ++m_nPending; }
    // Never below 0: an unmatched decrement is ignored.
    void DecrementPending();

    bool IsWorkingPlaneValid() const { return m_bWorkingPlaneValid; }
    void SetWorkingPlaneValid(bool bValid) { m_bWorkingPlaneValid = bValid; }

    const OdGePoint3d& GetPrimaryPoint() const { return m_primaryPoint; }
    void SetPrimaryPoint(const OdGePoint3d& point) { m_primaryPoint = point; }

    // Points object-snap tracking lines start from, in the order acquired.
    const std::vector<OdGePoint3d>& GetOsnapPointNodes() const { return m_osnapNodes; }
    void AddOsnapPointNode(const OdGePoint3d& point) { m_osnapNodes.push_back(point); }
    void ClearOsnapPointNodes() { m_osnapNodes.clear(); }

    // The cached results of object snap and object-snap tracking; null when
    // the calculation found nothing or was switched since.
    const OdGePoint3d* GetOsnapResult() const { return m_osnapResult ? &*m_osnapResult : nullptr; }
    // The object-snap result's snap mode (the kernel's numbering); 0 without
    // a result or when whoever set it gave none.
    int GetOsnapResultMode() const { return m_osnapResult ? m_nOsnapMode : 0; }
    // A result set from outside stands until it is set again or the
    // calculation switched; a computed one is replaced by the next
    // computation.
    void SetOsnapResult(const OdGePoint3d* pPoint, int mode = 0);
    void SetComputedOsnapResult(const OdGePoint3d* pPoint, int mode);
    bool IsOsnapResultSet() const { return m_osnapResult && !m_bOsnapComputed; }
    const OdGePoint3d* GetOtrackResult() const { return m_otrackResult ? &*m_otrackResult : nullptr; }
    void SetOtrackResult(const OdGePoint3d* pPoint);

    void EnableGripsCalculation(bool bEnable) { m_bGrips = bEnable; }
    void EnableSnapCalculation(bool bEnable) { m_bSnap = bEnable; }
    // A request that forces its own direction (a fixed angle) overrides it.
    virtual void EnableOrthoCalculation(bool bEnable) { m_bOrtho = bEnable; }
    void EnableOsnapCalculation(bool bEnable);
    void EnableOtrackPolarCalculation(bool bEnable) { m_bPolar = bEnable; }
    void EnableOtrackCalculation(bool bEnable);
    bool IsGripsCalculationEnabled() const { return m_bGrips; }
    bool IsSnapCalculationEnabled() const { return m_bSnap; }
    bool IsOrthoCalculationEnabled() const { return m_bOrtho; }
    bool IsOsnapCalculationEnabled() const { return m_bOsnap; }
    bool IsOtrackPolarCalculationEnabled() const { return m_bPolar; }
    bool IsOtrackCalculationEnabled() const { return m_bOtrack; }
    // The switches as a mask of TqTrackerBit.
    int GetTrackersMask() const;

    // Sets the six switches from the table's mask for inputType.
    void SetDefaultTrackers(int inputType);

    // The request ended: back to the state of a new context (grips only).
    virtual void FinalRelease();

private:
    void ApplyMask(int mask);

    CTqDocument* m_pDocument;
    int m_nPending = 0;
    bool m_bWorkingPlaneValid = false;
    OdGePoint3d m_primaryPoint;
    std::vector<OdGePoint3d> m_osnapNodes;
    std::optional<OdGePoint3d> m_osnapResult;
    int m_nOsnapMode = 0;
    bool m_bOsnapComputed = false;
    std::optional<OdGePoint3d> m_otrackResult;
    bool m_bGrips = true;
    bool m_bSnap = false;
    bool m_bOrtho = false;
    bool m_bOsnap = false;
    bool m_bPolar = false;
    bool m_bOtrack = false;
};
