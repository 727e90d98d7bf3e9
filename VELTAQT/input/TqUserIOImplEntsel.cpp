#include "TqUserIOImpl.h"

#include "TqSelectionRequestScope.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqGeomUtils.h>
#include <kernel/TqModule.h>
#include <kernel/TqResult.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdDbFullSubentPath.h>

namespace {

// The way of picking a nested entity that the keyword flags ask for.
int nentselMode(int keywordFlags)
{
    if (keywordFlags & 0x10)
        return CTqUserIOImpl::kSelectInteractive;
    if (keywordFlags & 0x1)
        return (keywordFlags & 0x4) ? CTqUserIOImpl::kSelectInteractive
                                    : CTqUserIOImpl::kSelectWindow;
    if (keywordFlags & 0x4)
        return CTqUserIOImpl::kSelectCrossing;
    if (keywordFlags & 0x20)
        return CTqUserIOImpl::kSelectFence;
    if (keywordFlags & 0x40)
        return CTqUserIOImpl::kSelectWindowPolygon;
    if (keywordFlags & 0x80)
        return CTqUserIOImpl::kSelectCrossingPolygon;
    return CTqUserIOImpl::kSelectPoint;
}

} // namespace

int CTqUserIOImpl::DoEntsel(const CTqString& prompt, CTqSelectionSetImplPrivate* pSet,
                            const zpk_resbufW* pFilter, OdGePoint3d& point, bool& bPointGiven,
                            int keywordFlags, int removeFlags,
                            std::vector<CTqTracker*>* pTrackers)
{
    if (!pSet)
        return TqResult::kError;
    CTqSelectionRequestScope request(this, pSet, kInputEntity);
    CTqUserIOContext* pContext = GetCurrentIOContext();
    pContext->SetInsideEntsel(true);
    pContext->SetInsideSelect(true);
    request.DropInvalidAtEnd((removeFlags & 0x10) != 0);
    // The command's own restrictions: the selection's passes set theirs.
    const int initget = GetInitGetFlags();

    const int lengthBefore = pSet->GetLength();
    request.SuspendPickDrag();
    pSet->SetPickStyle(0);
    pSet->SetRemoveFlags(removeFlags);
    pSet->SetFilter(pFilter);

    Fire_BeginEntsel();
    CTqUserIOContext::PendingSelection& pending = request.Pending();
    pContext->SetAnswerHook(&CTqUserIOImpl::ProcessEntSel);
    bPointGiven = false;

    OdGePoint3dArray points;
    int result = DoSSGetInternal(kSelectPoint, prompt, prompt, pSet, pFilter, &points,
                                 keywordFlags, true, removeFlags, pTrackers, true);
    if (result != TqResult::kCancel && result != TqResult::kNone) {
        if (pending.bSetGiven) {
            PrintSelectResults(pSet);
            result = TqResult::kSuccess;
        }
        if (pending.bPointGiven) {
            point = pending.point;
            SetLastPointQuietly(pending.point);
            bPointGiven = true;
        }
        if (result == TqResult::kText && m_userInput.isEmpty()) {
            if (initget & 1)
                result = TqResult::kError;
            else if (pSet->GetLength() != lengthBefore)
                result = TqResult::kSuccess;
        }
        if (result == TqResult::kText) {
            if (!points.isEmpty()) {
                point = points[0];
                bPointGiven = true;
            }
        } else if (result == TqResult::kError || pSet->IsEmpty()) {
            result = TqResult::kError;
            if (!points.isEmpty())
                point = points[0];
        } else if (!points.isEmpty()) {
            point = points[0];
            bPointGiven = true;
        }
    }

    const std::vector<OdDbObjectId> ids = pSet->GetIdArray();
    Fire_EndEntsel(result, ids.empty() ? OdDbObjectId() : ids.front());
    request.Restore();
    return result;
}

int CTqUserIOImpl::DoNentsel(const CTqString& prompt, CTqSelectionSetImplPrivate* pSet,
                             const zpk_resbufW* pFilter, OdGePoint3d& point, int usePoint,
                             OdGeMatrix3d& xform, OdArray<OdDbObjectId>& containers,
                             int keywordFlags, int removeFlags,
                             std::vector<CTqTracker*>* pTrackers)
{
    if (!pSet)
        return TqResult::kError;
    CTqSelectionRequestScope request(this, pSet, kInputNestedEntity);
    CTqUserIOContext* pContext = GetCurrentIOContext();
    pContext->SetInsideNEntsel(true);
    pContext->SetInsideSelect(true);
    request.DropInvalidAtEnd((removeFlags & 0x10) != 0);
    // The filter goes to the picks only: the set keeps its own.
    request.KeepFilter();

    const int totalBefore = pSet->GetTotal();
    pSet->SetPickStyle(0);
    pSet->SetRemoveFlags(removeFlags);

    Fire_BeginNentsel();
    CTqUserIOContext::PendingSelection& pending = request.Pending();
    pContext->SetAnswerHook(&CTqUserIOImpl::ProcessEntSel);
    OdGePoint3dArray points;
    if (usePoint)
        points.append(point);
    request.RestoreNested();
    pSet->SetNestedEntSelect(true);

    int result = DoSSGetInternal(nentselMode(keywordFlags), prompt, prompt, pSet, pFilter,
                                 &points, keywordFlags, true, removeFlags, pTrackers, true);
    if (result != TqResult::kCancel) {
        if (pending.bSetGiven) {
            PrintSelectResults(pSet);
            result = TqResult::kSuccess;
        }
        if (pending.bPointGiven)
            point = pending.point;
        if (result == TqResult::kText && m_userInput.isEmpty()
            && pSet->GetLength() != totalBefore)
            result = TqResult::kSuccess;

        bool bNested = false;
        if (result == TqResult::kText) {
            if (!points.isEmpty()) {
                point = points[0];
                SetLastPointQuietly(point);
            }
            bNested = true;
        } else if (pSet->IsEmpty()) {
            result = TqResult::kError;
            if (!points.isEmpty())
                point = points[0];
        } else if (result == TqResult::kError) {
            if (!points.isEmpty() && !pSet->GetPaperSpaceResults().empty())
                point = points[0];
        } else {
            if (!points.isEmpty()) {
                point = points[0];
                SetLastPointQuietly(point);
            }
            bNested = true;
        }

        xform.setToIdentity();
        containers.clear();
        OdDbFullSubentPath path;
        const std::vector<OdDbObjectId> ids = pSet->GetIdArray();
        if (bNested && !ids.empty() && pSet->GetEntityData(ids.front(), path)) {
            const OdDbObjectIdArray& pathIds = path.objectIds();
            for (unsigned i = 0; i + 1 < pathIds.size(); ++i)
                containers.append(pathIds[i]);
            xform = CTqGeomUtils::GetTransform(path);
        }
    }

    OdDbFullSubentPath firstPath;
    if (pSet->begin() != pSet->end())
        firstPath = pSet->begin()->path;
    Fire_EndNentsel(result, firstPath, point);
    request.Restore();
    return result;
}

bool CTqUserIOImpl::ProcessEntSel(const OdResBufPtr& pValues, int* pCode, CTqUserIOImpl* pUserIO)
{
    return ProcessSSGet(pValues, pCode, pUserIO);
}

void CTqUserIOImpl::Fire_BeginEntsel()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginEntsel, this);
}

void CTqUserIOImpl::Fire_EndEntsel(int result, const OdDbObjectId& id)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndEntsel, result, this, id);
}

void CTqUserIOImpl::Fire_BeginNentsel()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginNentsel, this);
}

void CTqUserIOImpl::Fire_EndNentsel(int result, const OdDbFullSubentPath& path,
                                    const OdGePoint3d& point)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndNentsel, result, this, path, point);
}
