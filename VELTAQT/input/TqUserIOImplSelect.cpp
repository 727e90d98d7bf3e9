#include "TqUserIOImpl.h"

#include "TqSelectionRequestScope.h"
#include "commands/TqCommandDocument.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqModule.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdDbSelectionSet.h>
#include <kit/OdEdCommand.h>
#include <kit/OdGeVector3d.h>
#include <kit/OdGsView.h>

#include <optional>

namespace {

bool isPickfirstOn()
{
    const CTqHostAppServices* pHost = GetTqHostAppServices();
    return !pHost || pHost->getPICKFIRST();
}

bool isSelectCommandRunning(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    const CTqCommandToken* pToken =
        pCommandDocument ? pCommandDocument->GetActiveCommandToken() : nullptr;
    const OdEdCommand* pCommand = pToken ? pToken->GetCommand() : nullptr;
    return pCommand && pCommand->globalName().toQString().compare(
                           QLatin1String("_SELECT"), Qt::CaseInsensitive) == 0;
}

} // namespace

CTqSelectionSetImplPrivate* CTqUserIOImpl::GetTqCurrentSelectionSet() const
{
    for (auto it = m_contexts.rbegin(); it != m_contexts.rend(); ++it) {
        if (CTqSelectionSetImplPrivate* pSet = (*it)->GetSelectionSet())
            return pSet;
    }
    return m_pMainSelectionSet;
}

void CTqUserIOImpl::PrintSelectResults(const CTqSelectionSetImplPrivate* pSet)
{
    const CTqExpressionParser* pParser = GetParameterParser();
    if (!m_bPrintSelectResults || (pParser && pParser->IsSystemOutputSuppressed()))
        return;
    pSet->PrintResults(this);
}

double CTqUserIOImpl::PickRadius() const
{
    const CTqHostAppServices* pHost = GetTqHostAppServices();
    const double pixels = pHost ? pHost->getPICKBOX() : 3.0;
    OdGeVector3d radius(pixels, 0.0, 0.0);
    // A vector: the view's translation does not move it.
    if (const OdGsView* pView = m_pDocument->GetActiveTqView())
        radius.transformBy(pView->deviceToWorldMatrix());
    // TODO(rendering): without a view a pixel counts as one drawing unit.
    return radius.length();
}

int CTqUserIOImpl::DoSSGet(int mode, CTqSelectionSetImplPrivate* pSet, int keywordFlags,
                           const CTqString& prompt, const CTqString& removePrompt,
                           const zpk_resbufW* pFilter, OdGePoint3dArray* pPoints, bool bSingle,
                           int removeFlags, std::vector<CTqTracker*>* pTrackers)
{
    if (!pSet)
        return TqResult::kError;
    CTqSelectionRequestScope request(this, pSet, kInputSelection);
    CTqUserIOContext* pContext = GetCurrentIOContext();
    pContext->SetInsideSelect(true);
    pContext->SetInsideEntsel(false);
    request.DropInvalidAtEnd((removeFlags & 0x10) != 0);

    pSet->SetRemoveFlags(removeFlags);
    pSet->SetFilter(pFilter);
    if (mode & kSelectNested) {
        request.RestoreNested();
        pSet->SetNestedEntSelect(true);
        pSet->SetRemoveFlags(removeFlags & ~0x8);
    }

    const CTqString promptText =
        prompt.isEmpty() ? GetPrompt(Translated("Specify entities")) : prompt;
    const CTqString removeText =
        removePrompt.isEmpty() ? GetPrompt(Translated("Remove entities")) : removePrompt;

    Fire_BeginSSGet();
    // SELECT's own request keeps the parser paused until it is done, as an
    // outer request would.
    std::optional<ParserPauseScope> selectPause;
    if (isSelectCommandRunning(m_pDocument))
        selectPause.emplace(this, true);

    CTqUserIOContext::PendingSelection& pending = request.Pending();
    int result = TqResult::kError;
    for (;;) {
        pending.bSetGiven = false;
        pending.bPointGiven = false;
        pContext->SetAnswerHook(&CTqUserIOImpl::ProcessSSGet);
        result = DoSSGetInternal(mode, promptText, removeText, pSet, pFilter, pPoints,
                                 keywordFlags, bSingle, removeFlags, pTrackers, true);
        if (result == TqResult::kCancel)
            break;
        if ((mode & 0xff) != kSelectInteractive && pSet->IsEmpty())
            result = TqResult::kError;
        if (pending.bSetGiven) {
            PrintSelectResults(pSet);
            result = TqResult::kSuccess;
        }
        if (pPoints && pending.bPointGiven) {
            pPoints->append(pending.point);
            SetLastPointQuietly(pending.point);
        }
        if (result == TqResult::kNone || result == TqResult::kError)
            break;
        if (result == TqResult::kText) {
            if (m_userInput.isEmpty())
                result = pSet->IsEmpty() ? TqResult::kNone : TqResult::kSuccess;
            break;
        }
        if ((mode & 0xff) != kSelectInteractive)
            break;
    }

    if (result != TqResult::kCancel)
        SetPreviousSelectionSet(pSet->GetIdArray());
    request.Restore();
    Fire_EndSSGet(result, pSet->GetIdArray());
    return result;
}

int CTqUserIOImpl::DoSSGetInternal(int mode, const CTqString& prompt,
                                   const CTqString& removePrompt,
                                   CTqSelectionSetImplPrivate* pSet, const zpk_resbufW* pFilter,
                                   OdGePoint3dArray* pPoints, int keywordFlags, bool bSingle,
                                   int /*removeFlags*/, std::vector<CTqTracker*>* pTrackers,
                                   bool bTakePickfirst)
{
    const int kind = mode & 0xff;
    const unsigned nPoints = pPoints ? pPoints->size() : 0;
    const auto interactive = [&](const OdGePoint3d* pFirst) {
        return DoInteractiveSelect(prompt, removePrompt, mode, pSet, pFilter, pPoints,
                                   keywordFlags, bSingle, pTrackers, bTakePickfirst, pFirst);
    };
    switch (kind) {
    case kSelectInteractive:
        return interactive(nullptr);
    case kSelectCrossing:
    case kSelectWindow:
    case kSelectBox:
        if (nPoints == 0)
            return interactive(nullptr);
        if (nPoints == 1) {
            const OdGePoint3d first = (*pPoints)[0];
            pPoints->removeAt(0);
            return interactive(&first);
        }
        break;
    case kSelectCrossingPolygon:
    case kSelectFence:
    case kSelectWindowPolygon:
    case kSelectPoint:
        if (nPoints == 0)
            return interactive(nullptr);
        break;
    default:
        break;
    }

    OdGsView* pView = m_pDocument->GetActiveTqView();
    switch (kind) {
    case kSelectImplied:
        if (m_pMainSelectionSet)
            pSet->SetIdArray_obsolete(m_pMainSelectionSet->GetIdArray(), true, true);
        break;
    case kSelectCrossing:
        pSet->SelectByCrossingWindow((*pPoints)[0], (*pPoints)[1], pView, pFilter);
        break;
    case kSelectCrossLine:
        break;
    case kSelectCrossingPolygon:
        pSet->SelectByCrossingPolygon(*pPoints, pView, pFilter);
        break;
    case kSelectFence:
        pSet->SelectByFence(*pPoints, pView, pFilter);
        break;
    case kSelectLast:
        pSet->SelectLast(m_pDocument);
        break;
    case kSelectPrevious:
        pSet->SelectPrevious(m_pDocument, pFilter);
        break;
    case kSelectWindow:
        pSet->SelectByWindow((*pPoints)[0], (*pPoints)[1], pView, pFilter);
        break;
    case kSelectWindowPolygon:
        pSet->SelectByPolygon(*pPoints, pView, pFilter);
        break;
    case kSelectAll:
        pSet->SelectAll(pFilter);
        break;
    case kSelectBox:
        if (nPoints != 2)
            return TqResult::kError;
        pSet->SelectByBox((*pPoints)[0], (*pPoints)[1], pView, pFilter);
        break;
    case kSelectPoint:
        if (nPoints != 1)
            return TqResult::kError;
        pSet->SelectByPoint((*pPoints)[0], PickRadius(), pView, pFilter, true);
        break;
    default:
        return TqResult::kCancel;
    }
    return TqResult::kSuccess;
}

int CTqUserIOImpl::ProcessPickFirst(CTqSelectionSetImplPrivate* pSet, bool bTake)
{
    CTqSelectionSetImplPrivate* pMain = m_pMainSelectionSet;
    if (bTake && isPickfirstOn()) {
        if (!pMain || pSet == pMain || pMain->IsEmpty())
            return TqResult::kSuccess;
        pSet->SetIdArray(*pMain, true, true);
        pMain->Clear();
        // The command used the user's selection up: it goes for good when
        // the command ends, rather than coming back with the grips.
        if (CTqCommandDocument* pCommands = CTqCommandDocument::Of(m_pDocument)) {
            if (CTqCommandToken* pToken = pCommands->GetActiveCommandToken())
                pToken->SetPickfirstUsed(true);
        }
        PrintSelectResults(pSet);
        return TqResult::kText;
    }
    if (pMain)
        pMain->Clear();
    return TqResult::kSuccess;
}

bool CTqUserIOImpl::ProcessSSGet(const OdResBufPtr& pValues, int* pCode, CTqUserIOImpl* pUserIO)
{
    CTqUserIOContext* pContext = pUserIO->GetCurrentIOContext();
    CTqUserIOContext::PendingSelection* pPending =
        pContext ? pContext->GetPendingSelection() : nullptr;
    if (!pPending || !pPending->pSet) {
        *pCode = TqResult::kError;
        return false;
    }
    pPending->bSetGiven = false;
    CTqSelectionSetImplPrivate* pTarget = pPending->pSet;
    for (OdResBuf* pValue = pValues.get(); pValue; pValue = pValue->next().get()) {
        switch (pValue->restype()) {
        case OdResBuf::kRtListBeg:
        case OdResBuf::kRtListEnd:
            break;
        case OdResBuf::kRtPoint3d: {
            OdGePoint3d point = pValue->getPoint3d();
            const CTqExpressionParser* pParser = pUserIO->GetParameterParser();
            const CTqUnitsFormatter* pFormatter = pUserIO->GetUnitsFormatter();
            if (pParser && pParser->IsUCS() && pFormatter) {
                const int code = pFormatter->UcsToWorld(OdGePoint3d(point), point);
                if (code != TqResult::kSuccess) {
                    *pCode = code;
                    return false;
                }
            }
            pPending->point = point;
            pPending->bPointGiven = true;
            break;
        }
        case OdResBuf::kRtPickSet: {
            const OdDbSelectionSet* pGiven =
                dynamic_cast<const OdDbSelectionSet*>(pValue->getPickSet().get());
            if (!pGiven) {
                *pCode = TqResult::kError;
                return false;
            }
            pPending->bSetGiven = true;
            std::vector<OdDbObjectId> ids(pGiven->objectIdArray().begin(),
                                          pGiven->objectIdArray().end());
            if ((pTarget->GetRemoveFlags() & 0x100) != 0 && ids.size() >= 2)
                ids.resize(1);
            pTarget->SetIdArrayImpl_obsolete(ids, true, false, true);
            break;
        }
        case OdResBuf::kRtEntName:
            pPending->bSetGiven = true;
            pTarget->SetIdArrayImpl_obsolete({pValue->getObjectId(pUserIO->GetTqDatabase())}, true,
                                             false, true);
            break;
        default:
            *pCode = TqResult::kError;
            return false;
        }
    }
    *pCode = TqResult::kError;
    return true;
}

void CTqUserIOImpl::Fire_BeginSSGet()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginSSGet, this);
}

void CTqUserIOImpl::Fire_EndSSGet(int result, const std::vector<OdDbObjectId>& ids)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndSSGet, result, this, ids);
}
