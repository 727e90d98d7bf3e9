#include "TqUserIOImpl.h"

#include <kernel/TqResult.h>

#include <commandsbase/TqCursorTrackerKeeper.h>
#include <commandsbase/TqFrameTracker.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqHitTestInfoImpl.h>
#include <renderbase/TqKeywordsResolver.h>
#include <renderbase/TqSelectionSetImplPrivate.h>
#include <renderbase/TqShiftTracker.h>

#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>

#include <QCoreApplication>

namespace {

constexpr const char* kOptionContext =
    "[AR KEYWORDS] Command Option: Upper- and Lowercase letters are relevant.";

// The selection options, in the order a prompt offers them, with the
// keyword flag that adds each.
struct SelectionOption
{
    int flag;
    const wchar_t* global;
    const char* local;
};
constexpr SelectionOption kSelectionOptions[] = {
    {0x1, L"_Window", "Window"},
    {0x2, L"_Last", "Last"},
    {0x4, L"_Crossing", "Crossing"},
    {0x10, L"_BOX", "BOX"},
    {0x8, L"_ALL", "ALL"},
    {0x20, L"_Fence", "Fence"},
    {0x20, L"_CRossline", "CRossline"},
    {0x40, L"_WPolygon", "WPolygon"},
    {0x80, L"_CPolygon", "CPolygon"},
    {0x100, L"_Group", "EGroup"},
    {0x1000, L"_Add", "Add"},
    {0x2000, L"_Remove", "Remove"},
    {0x4000, L"_Multiple", "Multiple"},
    {0x8000, L"_Previous", "Previous"},
    {0x10000, L"_Undo", "Undo"},
    {0x20000, L"_AUto", "AUto"},
    {0x40000, L"_SIngle", "SIngle"},
    {0x80000, L"_SUbobject", "SUbobject"},
    {0x100000, L"_Object", "Object"},
};

// The options that only change the mode of the next pick.
struct ModeOption
{
    const char* global;
    int mode;
};
constexpr ModeOption kModeOptions[] = {
    {"_WINDOW", CTqUserIOImpl::kSelectWindow},
    {"_CROSSING", CTqUserIOImpl::kSelectCrossing},
    {"_WPOLYGON", CTqUserIOImpl::kSelectWindowPolygon},
    {"_CPOLYGON", CTqUserIOImpl::kSelectCrossingPolygon},
    {"_BOX", CTqUserIOImpl::kSelectBox},
    {"_FENCE", CTqUserIOImpl::kSelectFence},
    {"_CROSSLINE", CTqUserIOImpl::kSelectFence},
    {"_AUTO", CTqUserIOImpl::kSelectInteractive},
};

bool isContourMode(int mode)
{
    return mode == CTqUserIOImpl::kSelectCrossingPolygon || mode == CTqUserIOImpl::kSelectFence
        || mode == CTqUserIOImpl::kSelectWindowPolygon;
}

bool isCornerMode(int mode)
{
    return mode == CTqUserIOImpl::kSelectCrossing || mode == CTqUserIOImpl::kSelectWindow
        || mode == CTqUserIOImpl::kSelectBox;
}

// A prompt of the selection's own steps, as the command line shows one.
CTqString decorated(const char* text)
{
    return CTqString(L"\n<b>") + CTqUserIOImpl::Translated(text) + CTqString(L"</b>&raquo;");
}

bool pickDragOn()
{
    const CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost && pHost->getPICKDRAG() == 1;
}

// The request's keywords, given back on every way out of a selection step.
class KeywordsScope
{
public:
    explicit KeywordsScope(CTqUserIOImpl* pUserIO) : m_pUserIO(pUserIO)
    {
        const CTqKeywordsResolver* pResolver = pUserIO->GetKeywordsResolver();
        m_globals = pResolver->GetKeywords();
        m_locals = pResolver->GetKeywordsLocal();
    }
    ~KeywordsScope() { m_pUserIO->Initget(0, m_globals, m_locals); }
    KeywordsScope(const KeywordsScope&) = delete;
    KeywordsScope& operator=(const KeywordsScope&) = delete;

private:
    CTqUserIOImpl* m_pUserIO;
    std::vector<CTqString> m_globals;
    std::vector<CTqString> m_locals;
};

// Object snaps are off while a window's corner is asked for.
class NoOsnapScope
{
public:
    explicit NoOsnapScope(CTqUserIOImpl* pUserIO)
        : m_pUserIO(pUserIO), m_bWasOn(pUserIO->IsOsnapCalculationEnabled())
    {
        m_pUserIO->EnableOsnapCalculation(false);
    }
    ~NoOsnapScope() { m_pUserIO->EnableOsnapCalculation(m_bWasOn); }
    NoOsnapScope(const NoOsnapScope&) = delete;
    NoOsnapScope& operator=(const NoOsnapScope&) = delete;

private:
    CTqUserIOImpl* m_pUserIO;
    bool m_bWasOn;
};

} // namespace

void CTqUserIOImpl::PrepareKeywords(int keywordFlags, CTqKeywordsResolver& resolver,
                                    CTqKeywordArray& keywords) const
{
    CTqKeywordArray options;
    for (const SelectionOption& option : kSelectionOptions) {
        if (keywordFlags & option.flag)
            options.push_back(option.global, Translated(option.local, kOptionContext));
    }
    resolver.SetKeywords(options);
    const auto hasGlobal = [&keywords](const CTqString& global) {
        for (std::size_t i = 0; i < keywords.size(); ++i) {
            if (keywords.GetGlobal(i).equalNoCase(global))
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < options.size(); ++i) {
        bool bListed = false;
        for (std::size_t j = 0; j < keywords.size(); ++j)
            bListed = bListed
                || (keywords.GetGlobal(j) == options.GetGlobal(i)
                    && keywords.GetLocal(j) == options.GetLocal(i));
        if (!bListed)
            keywords.push_back(options.GetGlobal(i), options.GetLocal(i));
    }
    // The command's own keywords come after the options.
    const CTqKeywordsResolver* pCommand = GetKeywordsResolver();
    const std::vector<CTqString>& globals = pCommand->GetKeywords();
    const std::vector<CTqString>& locals = pCommand->GetKeywordsLocal();
    for (std::size_t i = 0; i < globals.size() && i < locals.size(); ++i) {
        if (!hasGlobal(globals[i]))
            keywords.push_back(globals[i], locals[i]);
    }
}

int CTqUserIOImpl::DoInteractiveSelect(const CTqString& prompt, const CTqString& removePrompt,
                                       int mode, CTqSelectionSetImplPrivate* pSet,
                                       const zpk_resbufW* pFilter, OdGePoint3dArray* pPoints,
                                       int keywordFlags, bool bSingle,
                                       std::vector<CTqTracker*>* pTrackers, bool bTakePickfirst,
                                       const OdGePoint3d* pFirstPoint)
{
    m_userInput = CTqString();
    if (ProcessPickFirst(pSet, bTakePickfirst) == TqResult::kText)
        return TqResult::kText;

    CTqShiftTracker shift;
    AddTracker(&shift, true);
    struct ShiftScope
    {
        CTqUserIOImpl* pUserIO;
        CTqShiftTracker* pShift;
        const CTqShiftTracker*& pCurrent;
        const CTqShiftTracker* pOuter;
        ~ShiftScope()
        {
            pCurrent = pOuter;
            pUserIO->RemoveTracker(pShift);
        }
    } shiftScope{this, &shift, m_pShiftTracker, m_pShiftTracker};
    m_pShiftTracker = &shift;
    CTqKeywordsResolver resolver;
    CTqKeywordArray keywords;
    PrepareKeywords(keywordFlags, resolver, keywords);

    OdGePoint3dArray ownPoints;
    OdGePoint3dArray& points = pPoints ? *pPoints : ownPoints;
    CTqUserIOContext* pContext = GetCurrentIOContext();
    const CTqUserIOContext::AnswerHook hook = pContext->GetAnswerHook();
    const int entryMode = mode & 0xff;
    int current = entryMode;
    std::optional<OdGePoint3d> first =
        pFirstPoint ? std::optional<OdGePoint3d>(*pFirstPoint) : std::nullopt;
    SelectionHistory history;
    const CTqString invalid = CTqUtils::quoteString(Translated("Invalid selection"), true);
    // The command's "any text" restriction, kept for every pass: the steps
    // set flags of their own.
    const int anyText = GetInitGetFlags() & 128;

    for (;;) {
        const CTqString& passPrompt = pSet->IsRemoveMode() ? removePrompt : prompt;
        Initget(8 | anyText, keywords);

        std::vector<CTqTracker*> passTrackers;
        if (pTrackers)
            passTrackers = *pTrackers;
        const bool bPick = current == kSelectInteractive || current == kSelectPoint;
        const bool bContour = isContourMode(current);
        CTqCursorTrackerKeeper cursor(bPick, !bPick && (bContour || isCornerMode(current)),
                                      passTrackers);
        if (const CTqHostAppServices* pHost = GetTqHostAppServices())
            cursor.GetPickboxCursor().SetSize(pHost->getPICKBOX());
        CTqString pointPrompt = passPrompt;
        CTqString retry;
        const CTqString* pRetry = nullptr;
        if (bPick) {
            const CTqString options = GetKeywordsResolver()->GetKeywordsPrompt(CTqString());
            const CTqString ask = options.isEmpty()
                ? Translated("Specify a point")
                : CTqString(Translated("Specify a point or %1").toQString().arg(options));
            retry = CTqString(L"\n") + invalid + CTqString(L" ") + ask;
            pRetry = &retry;
        } else if (isCornerMode(current)) {
            pointPrompt = decorated("Specify first corner");
        } else if (current == kSelectCrossingPolygon || current == kSelectWindowPolygon) {
            pointPrompt = decorated("First polygon point");
        } else if (current == kSelectFence) {
            pointPrompt = decorated("Specify crossline start point");
        }
        pContext->SetInsideDragSelectSequence(bContour);
        pContext->SetDefaultTrackers(bContour ? kInputPoint : kInputSelection);
        pContext->SetAnswerHook(hook);

        OdGePoint3d point;
        int result = TqResult::kSuccess;
        if (first) {
            point = *first;
            first.reset();
        } else {
            result = GetPointInternal(false, pointPrompt, nullptr, point, nullptr, pRetry,
                                      &passTrackers);
        }
        if (result == TqResult::kText) {
            if (ProcessSelectionKeyword(resolver, pSet, current, retry, bSingle, pFilter,
                                        history, result))
                continue;
            return result;
        }
        if (result == TqResult::kCancel) {
            pSet->Clear();
            return result;
        }
        if (result == TqResult::kError)
            return result;
        if (result != TqResult::kSuccess)
            continue;

        const bool bEntityPick = IsInsideEntsel() || IsInsideNEntsel();
        pSet->SetToggleMode(!pSet->IsRemoveMode() && !bEntityPick
                            && shift.IsShiftPressed());
        result = SelectEntities(point, pSet, current, pFilter, points, &passTrackers);
        const bool bFound = pSet->GetFound() != 0;
        if (bFound)
            history.push_back(pSet->GetIdArray());
        PrintSelectResults(pSet);

        if (current == kSelectPoint || IsInsideEntsel())
            return result;
        current = entryMode;
        if (bSingle) {
            m_userInput = CTqString();
            return bFound ? TqResult::kText : TqResult::kNone;
        }
    }
}

bool CTqUserIOImpl::ProcessSelectionKeyword(const CTqKeywordsResolver& resolver,
                                            CTqSelectionSetImplPrivate* pSet, int& mode,
                                            const CTqString& retryText, bool& bSingle,
                                            const zpk_resbufW* pFilter,
                                            SelectionHistory& history, int& result)
{
    if (m_userInput.isEmpty())
        return false;
    CTqString found;
    OdArray<int> indices;
    const int count = resolver.FindKeyword(m_userInput, found, indices);
    if (count == 0)
        return false;
    if (count > 1) {
        const std::vector<int> candidates(indices.begin(), indices.end());
        result = ProcessAmbiguousKeywords(this, &resolver, candidates, &found);
        if (result == TqResult::kError) {
            const CTqExpressionParser* pParser = GetParameterParser();
            if (!pParser || !pParser->IsCommandOutputSuppressed())
                WriteRefusal(retryText);
            return true;
        }
        if (result == TqResult::kCancel) {
            pSet->Clear();
            return false;
        }
        if (result != TqResult::kSuccess)
            return false;
    }
    const QString chosen = found;
    const auto is = [&chosen](const char* global) {
        return chosen.compare(QLatin1String(global), Qt::CaseInsensitive) == 0;
    };
    for (const ModeOption& option : kModeOptions) {
        if (is(option.global)) {
            mode = option.mode;
            return true;
        }
    }
    if (is("_ADD") || is("_REMOVE")) {
        pSet->SetRemoveMode(is("_REMOVE"));
        return true;
    }
    if (is("_MULTIPLE"))
        return true;
    if (is("_GROUP")) {
        SelectGroup(pSet, pFilter);
        return true;
    }
    if (is("_SINGLE")) {
        bSingle = true;
        return true;
    }
    if (is("_LAST") || is("_ALL") || is("_PREVIOUS")) {
        if (is("_PREVIOUS")) {
            if (pSet->SelectPrevious(m_pDocument, pFilter)) {
                history.push_back(pSet->GetIdArray());
                PrintSelectResults(pSet);
            } else {
                WriteRefusal(CTqString(L"\n") + Translated("No previous selection set."));
            }
        } else {
            // Undo goes back to what the set held before, also when that
            // came from outside the steps (a pickfirst set).
            if (history.empty() && !pSet->IsEmpty())
                history.push_back(pSet->GetIdArray());
            if (is("_LAST")) {
                pSet->SelectLast(m_pDocument);
            } else {
                const int flags = pSet->GetRemoveFlags();
                pSet->SetRemoveFlags(flags | 0x4);
                pSet->SelectAll(pFilter);
                pSet->SetRemoveFlags(flags);
            }
            history.push_back(pSet->GetIdArray());
            PrintSelectResults(pSet);
        }
        // In single mode the step ends the request as a pick that found
        // something does: a success of 5100 would ask again.
        if (bSingle) {
            m_userInput = CTqString();
            result = TqResult::kText;
            return false;
        }
        return true;
    }
    if (is("_UNDO")) {
        if (history.empty()) {
            WriteRefusal(CTqString(L"\n") + Translated("All selections have been undone."));
            return true;
        }
        history.pop_back();
        if (history.empty())
            pSet->Clear();
        else
            pSet->SetIdArray_obsolete(history.back(), false, true);
        return true;
    }
    // Subobject and Object: this selection takes whole entities only.
    result = TqResult::kError;
    return false;
}

int CTqUserIOImpl::SelectEntities(const OdGePoint3d& point, CTqSelectionSetImplPrivate* pSet,
                                  int mode, const zpk_resbufW* pFilter, OdGePoint3dArray& points,
                                  std::vector<CTqTracker*>* pTrackers)
{
    points.append(point);
    KeywordsScope keywords(this);
    Initget(8);
    OdGsView* pView = m_pDocument->GetActiveTqView();
    const CTqHostAppServices* pHost = GetTqHostAppServices();

    if (isContourMode(mode)) {
        OdGePoint3dArray contour;
        contour.append(point);
        if (GetSelectionContour(contour, pTrackers, mode) == TqResult::kSuccess) {
            for (unsigned i = 1; i < contour.size(); ++i)
                points.append(contour[i]);
            if (mode == kSelectCrossingPolygon)
                pSet->SelectByCrossingPolygon(contour, pView, pFilter);
            else if (mode == kSelectFence)
                pSet->SelectByFence(contour, pView, pFilter);
            else
                pSet->SelectByPolygon(contour, pView, pFilter);
        }
        return TqResult::kSuccess;
    }

    if (mode == kSelectInteractive || mode == kSelectBox || mode == kSelectPoint) {
        // The hit-test state describes the end of the wait by now: the
        // Shift tracker kept the state of the click.
        const bool bShift = m_pShiftTracker ? m_pShiftTracker->IsShiftPressed()
                                            : GetHitTestInfoImpl()->IsShiftPressed();
        if (pHost && pHost->getPICKADD() == 0 && !pSet->IsRemoveMode() && mode != kSelectPoint
            && !bShift)
            pSet->Clear();
        bool bHit = false;
        if (mode != kSelectBox) {
            bool bTopmostOnly = true;
            if (mode == kSelectInteractive && !IsInsideEntsel())
                bTopmostOnly = !pHost || pHost->getZVMULTISEL() == 0;
            // An entity under the pick that the set already holds is a hit
            // too: picking it again must not open a window.
            bHit = pSet->SelectByPoint(point, PickRadius(), pView, pFilter, bTopmostOnly)
                || pSet->GetRemoveInfo() != 0 || pSet->GetFound() > 0;
        }
        if (mode == kSelectInteractive && pHost && pHost->getPICKAUTO() == 0)
            return TqResult::kSuccess;
        if (mode == kSelectPoint || bHit)
            return TqResult::kSuccess;

        CTqFrameTracker frame(point);
        NoOsnapScope noOsnap(this);
        const CTqString prompt =
            mode == kSelectBox ? decorated("Specify opposite corner") : CTqString();
        const CTqString noRetry;
        OdGePoint3d corner;
        const int code = GetPointInternal(pickDragOn(), prompt, nullptr, corner, &frame,
                                          &noRetry, pTrackers);
        if (code == TqResult::kSuccess) {
            points.append(corner);
            pSet->SelectByBox(point, corner, pView, pFilter);
        }
        return code;
    }

    if (mode == kSelectCrossing || mode == kSelectWindow) {
        const bool bCrossing = mode == kSelectCrossing;
        CTqFrameTracker frame(CTqFrameTracker::kRectangle,
                              bCrossing ? CTqFrameTracker::kCrossing : CTqFrameTracker::kWindow,
                              {point});
        NoOsnapScope noOsnap(this);
        Initget(8);
        const CTqString retry = CTqString(L"\n") + Translated("Invalid response.");
        OdGePoint3d corner;
        const int code = GetPointInternal(pickDragOn(), decorated("Specify opposite corner"),
                                          nullptr, corner, &frame, &retry, pTrackers);
        if (code == TqResult::kSuccess) {
            points.append(corner);
            if (bCrossing)
                pSet->SelectByCrossingWindow(point, corner, pView, pFilter);
            else
                pSet->SelectByWindow(point, corner, pView, pFilter);
        }
    }
    return TqResult::kSuccess;
}

int CTqUserIOImpl::GetSelectionContour(OdGePoint3dArray& points,
                                       std::vector<CTqTracker*>* pTrackers, int mode)
{
    CTqKeywordArray undo;
    undo.push_back(L"_Undo", Translated("Undo", "[CROSSING] Command Option: Upper- and "
                                                "Lowercase letters are relevant."));
    const bool bFence = mode == kSelectFence;
    const CTqFrameTracker::_FrameMode frameMode =
        bFence ? CTqFrameTracker::kFence : CTqFrameTracker::kPolygon;
    const CTqFrameTracker::_ColorMode colorMode = mode == kSelectWindowPolygon
        ? CTqFrameTracker::kWindow
        : (mode == kSelectCrossingPolygon ? CTqFrameTracker::kCrossing
                                          : CTqFrameTracker::kNoColor);
    const CTqString retry = CTqString(L"\n") + Translated("Invalid response.");
    const CTqString noRetry;

    for (;;) {
        std::vector<CTqTracker*> passTrackers;
        if (pTrackers)
            passTrackers = *pTrackers;
        CTqCursorTrackerKeeper cursor(false, true, passTrackers);
        OdGePoint3d point;
        if (points.isEmpty()) {
            const CTqString prompt = GetPrompt(Translated(
                bFence ? "Specify crossline start point" : "Specify polygon start point"));
            const int code = GetPointInternal(pickDragOn(), prompt, nullptr, point, nullptr,
                                              &noRetry, &passTrackers);
            if (code == TqResult::kSuccess)
                points.append(point);
            else if (code == TqResult::kText || code == TqResult::kCancel)
                return code;
            continue;
        }
        const std::vector<OdGePoint3d> corners(points.begin(), points.end());
        CTqFrameTracker frame(frameMode, colorMode, corners);
        Initget(8, undo);
        SetPromptExplanation(Translated("Enter to exit"));
        const CTqString prompt =
            GetPrompt(Translated(bFence ? "Specify next crossline point" : "Specify next point"));
        const int code = GetPointInternal(pickDragOn(), prompt, nullptr, point, &frame, &retry,
                                          &passTrackers);
        if (code == TqResult::kSuccess) {
            points.append(point);
        } else if (code == TqResult::kCancel) {
            return code;
        } else if (code == TqResult::kText) {
            if (!m_userInput.equalNoCase(CTqString(L"_UNDO")))
                return TqResult::kSuccess;
            points.removeLast();
        }
    }
}

void CTqUserIOImpl::SelectGroup(CTqSelectionSetImplPrivate* pSet, const zpk_resbufW* pFilter)
{
    CTqDatabase* pDb = GetTqDatabase();
    OdDbDictionaryPtr pGroups;
    if (pDb)
        pGroups = OdDbDictionary::cast(
            pDb->getGroupDictionaryId(false).openObject(OdDb::kForRead).get());
    for (;;) {
        Initget(8);
        CTqString name;
        const int code = GetString(true, decorated("Specify EGroup name"), CTqString(), &name);
        if (code == TqResult::kCancel) {
            PrintSelectResults(pSet);
            return;
        }
        if (code != TqResult::kSuccess || name.isEmpty())
            return;
        if (name == CTqString(L"?")) {
            for (auto it = pGroups ? pGroups->newIterator() : OdDbDictionaryIteratorPtr();
                 it && !it->done(); it->next())
                if (CTqSystemServices* pServices = GetTqSystemServices())
                    pServices->WriteLine(CTqString(it->name()), m_pDocument);
            continue;
        }
        if (name == CTqString(L"*")) {
            for (auto it = pGroups ? pGroups->newIterator() : OdDbDictionaryIteratorPtr();
                 it && !it->done(); it->next())
                pSet->SelectGroup(it->objectId(), pFilter);
            PrintSelectResults(pSet);
            return;
        }
        OdDbObjectId groupId;
        for (auto it = pGroups ? pGroups->newIterator() : OdDbDictionaryIteratorPtr();
             it && !it->done(); it->next()) {
            if (CTqString(it->name()).equalNoCase(name))
                groupId = it->objectId();
        }
        if (!groupId.isNull()) {
            pSet->SelectGroup(groupId, pFilter);
            PrintSelectResults(pSet);
            return;
        }
        WriteRefusal(CTqString(L"\n") + Translated("Invalid EGroup name."));
    }
}
