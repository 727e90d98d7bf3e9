#include "TqInputContext.h"

#include <map>

namespace {

std::map<int, int> s_DefaultTrackers;

constexpr int kTrackAll = 255;   // every calculation, and room for more

struct TrackerMapRow
{
    int inputType;
    int mask;
};

// Picking needs no snapping; anything that reads a position or a direction
// from the cursor gets every aid; typed values keep grips and snap, so the
// cursor behaves the same while the user types.
constexpr TrackerMapRow kTrackerMap[] = {
    {kInputNone, kTrackGrips},
    {kInputSelection, kTrackGrips},
    {kInputEntity, kTrackGrips | kTrackSnap},
    {kInputNestedEntity, kTrackGrips | kTrackSnap},
    {kInputPoint, kTrackAll},
    {kInputString, kTrackGrips | kTrackSnap},
    {kInputKeyword, kTrackGrips | kTrackSnap},
    {kInputReal, kTrackGrips | kTrackSnap},
    {kInputInteger, kTrackGrips | kTrackSnap},
    {kInputAngle, kTrackAll},
    {kInputOrientation, kTrackAll},
    {kInputUnused, 0},
    {kInputCorner, kTrackGrips | kTrackSnap | kTrackOsnap | kTrackOtrack},
    {kInputDistance, kTrackAll},
    {kInputFileName, kTrackGrips | kTrackSnap},
    {kInputRaw, 0},
};

struct TrackerMapInitializer
{
    TrackerMapInitializer() { TrackerMapInit(); }
};
const TrackerMapInitializer s_trackerMapInit;

} // namespace

void TrackerMapInit()
{
    s_DefaultTrackers.clear();
    for (const TrackerMapRow& row : kTrackerMap)
        s_DefaultTrackers[row.inputType] = row.mask;
}

int DefaultTrackersOf(int inputType)
{
    const auto it = s_DefaultTrackers.find(inputType);
    return it == s_DefaultTrackers.end() ? 0 : it->second;
}

CTqInputContext::CTqInputContext(CTqDocument* pDocument) : m_pDocument(pDocument) {}

CTqInputContext::~CTqInputContext() = default;

void CTqInputContext::DecrementPending()
{
    if (m_nPending > 0)
        --m_nPending;
}

void CTqInputContext::SetOsnapResult(const OdGePoint3d* pPoint, int mode)
{
    m_osnapResult = pPoint ? std::optional<OdGePoint3d>(*pPoint) : std::nullopt;
    m_nOsnapMode = mode;
    m_bOsnapComputed = false;
}

void CTqInputContext::SetComputedOsnapResult(const OdGePoint3d* pPoint, int mode)
{
    SetOsnapResult(pPoint, mode);
    m_bOsnapComputed = true;
}

void CTqInputContext::SetOtrackResult(const OdGePoint3d* pPoint)
{
    m_otrackResult = pPoint ? std::optional<OdGePoint3d>(*pPoint) : std::nullopt;
}

void CTqInputContext::EnableOsnapCalculation(bool bEnable)
{
    if (bEnable != m_bOsnap)
        m_osnapResult.reset();
    m_bOsnap = bEnable;
}

void CTqInputContext::EnableOtrackCalculation(bool bEnable)
{
    if (bEnable != m_bOtrack)
        m_otrackResult.reset();
    m_bOtrack = bEnable;
}

int CTqInputContext::GetTrackersMask() const
{
    return (m_bGrips ? kTrackGrips : 0) | (m_bSnap ? kTrackSnap : 0) | (m_bOrtho ? kTrackOrtho : 0)
           | (m_bOsnap ? kTrackOsnap : 0) | (m_bPolar ? kTrackPolar : 0)
           | (m_bOtrack ? kTrackOtrack : 0);
}

void CTqInputContext::SetDefaultTrackers(int inputType)
{
    ApplyMask(DefaultTrackersOf(inputType));
}

void CTqInputContext::ApplyMask(int mask)
{
    EnableGripsCalculation((mask & kTrackGrips) != 0);
    EnableSnapCalculation((mask & kTrackSnap) != 0);
    EnableOrthoCalculation((mask & kTrackOrtho) != 0);
    EnableOsnapCalculation((mask & kTrackOsnap) != 0);
    EnableOtrackPolarCalculation((mask & kTrackPolar) != 0);
    EnableOtrackCalculation((mask & kTrackOtrack) != 0);
}

void CTqInputContext::FinalRelease()
{
    m_nPending = 0;
    m_bWorkingPlaneValid = false;
    m_primaryPoint = OdGePoint3d();
    m_osnapNodes.clear();
    ApplyMask(DefaultTrackersOf(kInputNone));
    m_osnapResult.reset();
    m_otrackResult.reset();
}
