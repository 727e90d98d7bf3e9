#include "TqGetPointModifier.h"

#include "TqUserIOExtendedIntersectionTracker.h"
#include "TqUserIOImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqInferencePointManager.h>
#include <kernel/TqOsnapPointImpl.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <commandsbase/TqTrackingTracker.h>

#include <renderbase/TqTrackerContext.h>

#include <QCoreApplication>

std::stack<CTqGetPointModifier::State, std::deque<CTqGetPointModifier::State>>
    CTqGetPointModifier::s_Stack;

namespace {

CTqString Tr(const char* text)
{
    return CTqString(QCoreApplication::translate("CTqGetPointModifier", text));
}

const CTqString kLineFeed(L"\n");

struct SnapName
{
    const wchar_t* global;
    int mode;
    const char* display;
};

// In the order a typed name is tested.
constexpr SnapName kSnapNames[] = {
    {L"_ENDpoint", CTqOsnapPoint::kOsModeEnd, "End point"},
    {L"_MIDpoint", CTqOsnapPoint::kOsModeMid, "Midpoint"},
    {L"_INTersection", CTqOsnapPoint::kOsModeIntersec, "Intersection"},
    {L"_EXTension", CTqOsnapPoint::kOsModeExtension, "Extension"},
    {L"_APPint", CTqOsnapPoint::kOsModeApint, "Virtual intersection"},
    {L"_CENter", CTqOsnapPoint::kOsModeCen, "Center point"},
    {L"_NODe", CTqOsnapPoint::kOsModeNode, "Node"},
    {L"_QUAdrant", CTqOsnapPoint::kOsModeQuad, "Quadrant point"},
    {L"_INSert", CTqOsnapPoint::kOsModeIns, "Insert"},
    {L"_PERpend", CTqOsnapPoint::kOsModePerp, "Perpendicular"},
    {L"_TANgent", CTqOsnapPoint::kOsModeTan, "Tangent"},
    {L"_NEArest", CTqOsnapPoint::kOsModeNear, "Nearest"},
    {L"_PARallel", CTqOsnapPoint::kOsModePar, "Parallel"},
    {L"_NONe", CTqOsnapPoint::kOsModeNone, "None"},
};

} // namespace

// Ends the modifier an operation began, however the operation ends.
class CTqGetPointModifier::Scope
{
public:
    Scope(CTqGetPointModifier* pModifier, int type, int mask, int snapMode)
        : m_pModifier(pModifier)
    {
        m_pModifier->BeginModifier(type, mask, snapMode);
    }
    ~Scope() { m_pModifier->EndModifier(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    CTqGetPointModifier* m_pModifier;
};

CTqGetPointModifier::CTqGetPointModifier(CTqUserIOImpl* pUserIO, CTqTracker* pTracker,
                                         const std::vector<CTqTracker*>* pTrackers)
    : m_pUserIO(pUserIO), m_pTracker(pTracker)
{
    if (pTrackers)
        m_trackers = *pTrackers;
}

CTqGetPointModifier::~CTqGetPointModifier() = default;

const CTqGetPointModifier::State* CTqGetPointModifier::GetType()
{
    return s_Stack.empty() ? nullptr : &s_Stack.top();
}

int CTqGetPointModifier::GetMode()
{
    return s_Stack.empty() ? 0 : s_Stack.top().mask;
}

void CTqGetPointModifier::BeginModifier(int type, int mask, int snapMode)
{
    s_Stack.push(State{type, mask, snapMode});
    m_savedFlags = m_pUserIO->GetInitGetFlags();
    m_savedGlobals = m_pUserIO->GetKeywordsResolver()->GetKeywords();
    m_savedLocals = m_pUserIO->GetKeywordsResolver()->GetKeywordsLocal();
    m_bSavedOtrack = m_pUserIO->IsOtrackCalculationEnabled();
    m_bSavedOsnap = m_pUserIO->IsOsnapCalculationEnabled();
    m_nSavedOsmode = m_pUserIO->GetCurrentOSMODE();
}

void CTqGetPointModifier::EndModifier()
{
    s_Stack.pop();
    // Restoring the switches drops the snap point the modifier found; the
    // request still needs it.
    const OdGePoint3d* pOsnap = m_pUserIO->GetOsnapPoint(false);
    const std::optional<OdGePoint3d> osnap =
        pOsnap ? std::optional<OdGePoint3d>(*pOsnap) : std::nullopt;
    const int osnapMode = m_pUserIO->GetOsnapPointMode();
    // TODO(selection sets): a snap point of a mode other than none switches
    // the printing of selection results off; the flag belongs to the
    // selection requests.
    m_pUserIO->Initget(m_savedFlags, m_savedGlobals, m_savedLocals);
    m_pUserIO->SetCurrentOSMODE(m_nSavedOsmode);
    m_pUserIO->EnableOtrackCalculation(m_bSavedOtrack);
    m_pUserIO->EnableOsnapCalculation(m_bSavedOsnap);
    m_pUserIO->SetOsnapPoint(osnap ? &*osnap : nullptr, osnapMode);
}

int CTqGetPointModifier::AskPoint(const CTqString& prompt, OdGePoint3d& point, CTqTracker* pTracker)
{
    return m_pUserIO->GetPointInternal(false, prompt, nullptr, point, pTracker, nullptr,
                                       &m_trackers);
}

int CTqGetPointModifier::AskPoint(const CTqString& prompt, OdGePoint3d& point)
{
    return AskPoint(prompt, point, m_pTracker);
}

int CTqGetPointModifier::DoGetPoint(int mask, OdGePoint3d& result)
{
    if (!s_Stack.empty() && s_Stack.top().type == kFilter) {
        // The filter in progress starts over with the new coordinates.
        s_Stack.top().mask = mask;
        return TqResult::kSuccess;
    }
    Scope scope(this, kFilter, mask, -1);
    int remaining = kMaskAll;
    bool bFirst = true;
    for (;;) {
        const int current = GetMode();
        CTqString prompt;
        if (bFirst || remaining == kMaskAll) {
            prompt = kLineFeed + Tr("of ");
        } else {
            QString letters;
            if (remaining & kMaskX)
                letters += QLatin1Char('X');
            if (remaining & kMaskY)
                letters += QLatin1Char('Y');
            if (remaining & kMaskZ)
                letters += QLatin1Char('Z');
            prompt = CTqString(QCoreApplication::translate("CTqGetPointModifier", "(need %1) ")
                                   .arg(letters));
        }
        m_pUserIO->Initget(0, m_savedGlobals, m_savedLocals);
        OdGePoint3d answer;
        const int code = AskPoint(prompt, answer);
        if (code != TqResult::kSuccess)
            return code;
        if (GetMode() != current) {
            bFirst = true;
            remaining = kMaskAll;
            continue;
        }
        const bool bOneLeft = remaining == kMaskX || remaining == kMaskY || remaining == kMaskZ;
        if (!bFirst && bOneLeft) {
            double value = 0.0;
            const CTqUnitsFormatter* pFormatter = m_pUserIO->GetUnitsFormatter();
            if (pFormatter
                && pFormatter->StringToDistance(value, m_pUserIO->GetUserInput(), true)
                       == TqResult::kSuccess)
                answer = OdGePoint3d(value, value, value);
        }
        const int take = bFirst ? current : remaining;
        if (take & kMaskX)
            result.x = answer.x;
        if (take & kMaskY)
            result.y = answer.y;
        if (take & kMaskZ)
            result.z = answer.z;
        remaining &= ~take;
        if (remaining == 0)
            return TqResult::kSuccess;
        bFirst = false;
    }
}

int CTqGetPointModifier::DoFrom(OdGePoint3d& result)
{
    Scope scope(this, kFrom, 0, -1);
    m_pUserIO->Initget(0, std::vector<CTqString>(), std::vector<CTqString>());
    result = OdGePoint3d();
    OdGePoint3d base;
    const int code = AskPoint(kLineFeed + Tr("Base point"), base);
    if (code != TqResult::kSuccess)
        return code;
    // The offset is typed relative to the base point: LASTPOINT is where
    // "@" forms start, announced like any change the user makes.
    if (CTqDatabase* pDb = m_pUserIO->GetTqDatabase())
        pDb->setLASTPOINT(base);
    const OdGePoint3d* pSaved = m_pUserIO->GetRequestBasePoint();
    const std::optional<OdGePoint3d> saved =
        pSaved ? std::optional<OdGePoint3d>(*pSaved) : std::nullopt;
    struct RestoreBase
    {
        CTqUserIOImpl* pUserIO;
        const std::optional<OdGePoint3d>& saved;
        OdGePoint3d managerBase;
        ~RestoreBase()
        {
            pUserIO->SetRequestBasePoint(saved ? &*saved : nullptr);
            pUserIO->SetBasePoint(managerBase);
        }
    } restore{m_pUserIO, saved, m_pUserIO->GetBasePoint()};
    m_pUserIO->SetRequestBasePoint(&base);
    return AskPoint(Tr("(Offset)"), result);
}

int CTqGetPointModifier::DoMTP(OdGePoint3d& result)
{
    Scope scope(this, kMiddle, 0, -1);
    m_pUserIO->Initget(128, std::vector<CTqString>(), std::vector<CTqString>());
    result = OdGePoint3d();
    OdGePoint3d first;
    OdGePoint3d second;
    int code = AskPoint(kLineFeed + Tr("First point of mid"), first);
    if (code != TqResult::kSuccess)
        return code;
    code = AskPoint(kLineFeed + Tr("Second point of mid"), second);
    if (code != TqResult::kSuccess)
        return code;
    result = OdGePoint3d((first.x + second.x) / 2, (first.y + second.y) / 2,
                         (first.z + second.z) / 2);
    return TqResult::kSuccess;
}

int CTqGetPointModifier::DoTrack(OdGePoint3d& result)
{
    Scope scope(this, kTracking, 0, -1);
    m_pUserIO->Initget(128, std::vector<CTqString>(), std::vector<CTqString>());
    m_pUserIO->EnableOtrackCalculation(false);
    OdGePoint3d current;
    int code = AskPoint(kLineFeed + Tr("First temporary point"), current, nullptr);
    if (code != TqResult::kSuccess)
        return code;
    for (;;) {
        CTqTrackingTracker tracker(current);
        OdGePoint3d answer;
        code = AskPoint(kLineFeed + Tr("Next point (Press ENTER to end inferencing) "), answer,
                        &tracker);
        if (code == TqResult::kSuccess) {
            current = tracker.GetTrackingPoint(answer);
        } else if (code == TqResult::kText) {
            const CTqString& text = m_pUserIO->GetUserInput();
            if (text.isEmpty()) {
                result = current;
                return TqResult::kSuccess;
            }
            double distance = 0.0;
            const CTqUnitsFormatter* pFormatter = m_pUserIO->GetUnitsFormatter();
            if (pFormatter
                && pFormatter->StringToDistance(distance, text, true) == TqResult::kSuccess)
                current = tracker.GetTrackingPoint(distance);
        } else {
            return code;
        }
    }
}

int CTqGetPointModifier::DoTempTrackPoint(OdGePoint3d& result)
{
    if (!s_Stack.empty() && s_Stack.top().type == kTempTrackPoint)
        return TqResult::kRejected;
    Scope scope(this, kTempTrackPoint, 0, -1);
    m_pUserIO->Initget(128, m_savedGlobals, m_savedLocals);
    result = OdGePoint3d();
    OdGePoint3d point;
    const int code = AskPoint(kLineFeed + Tr("Specify temporary point") + CTqString(L": "), point);
    if (code != TqResult::kSuccess)
        return code;
    // The drawing keeps the point while the services hand out a keeper.
    CTqSystemServices* pServices = GetTqSystemServices();
    if (CTqInferencePointManager* pPoints = pServices ? pServices->GetInferencePointManager()
                                                      : nullptr) {
        CTqDocument* pDocument = m_pUserIO->GetDocument();
        if (OdDbDatabase* pDb = pDocument ? pDocument->baseDatabase() : nullptr)
            pPoints->Add(pDb, point);
    }
    const CTqOsnapPointImpl tracked(CTqOsnapPoint::kOsModeNone, point);
    m_pUserIO->AddOtrackBasePoint(tracked.GetPoint(), true);
    result = point;
    // No point for the request: it asks again, now able to track from here.
    return TqResult::kNone;
}

int CTqGetPointModifier::DoOsnap(const CTqString& name, OdGePoint3d& result)
{
    if (!s_Stack.empty() && s_Stack.top().type == kOsnap)
        return TqResult::kNone;
    int mode = 0;
    const int found = GetOsnapMode(name, mode);
    if (found != TqResult::kSuccess)
        return found;
    Scope scope(this, kOsnap, 0, mode);
    m_pUserIO->Initget(128, m_savedGlobals, m_savedLocals);
    m_pUserIO->EnableOtrackCalculation(false);
    m_pUserIO->EnableOsnapCalculation(true);
    result = OdGePoint3d();
    if (mode == CTqOsnapPoint::kOsModeIntersec || mode == CTqOsnapPoint::kOsModeApint)
        return DoOsnapIntersection(mode, result);
    return DoOsnapNormal(mode, result);
}

int CTqGetPointModifier::DoOsnapIntersection(int mode, OdGePoint3d& result)
{
    m_pUserIO->SetCurrentOSMODE(CTqUtils::ConvertToOSMODE(mode));
    CTqDocument* pDocument = m_pUserIO->GetInputPointManagerDocument();
    CTqTrackerContext context(m_pUserIO, pDocument ? pDocument->GetActiveTqView() : nullptr);
    CTqUserIOExtendedIntersectionTracker tracker(m_pTracker, mode);
    tracker.SetContext(&context);
    // Each pick is searched where it was given, typed or clicked: the
    // cursor may never have moved there.
    const auto pick = [&](const CTqString& prompt) {
        OdGePoint3d answer;
        const int code = AskPoint(prompt, answer, &tracker);
        if (code == TqResult::kSuccess) {
            m_pUserIO->SetPrimaryPoint(answer, false);
            tracker.UpdateInternal(m_pUserIO, context);
        }
        return code;
    };
    int code = pick(kLineFeed + Tr("of "));
    if (code != TqResult::kSuccess)
        return code;
    if (!tracker.IsIntersectionFound()) {
        if (tracker.GetFirstObject().objectIds().empty()) {
            WriteNotFound(mode);
            return TqResult::kNone;
        }
        tracker.SetSecondStage(true);
        code = pick(kLineFeed + Tr("and "));
        if (code != TqResult::kSuccess)
            return code;
    }
    if (!tracker.IsIntersectionFound()) {
        WriteNotFound(mode);
        return TqResult::kNone;
    }
    result = tracker.GetIntersectionPoint();
    return TqResult::kSuccess;
}

int CTqGetPointModifier::DoOsnapNormal(int mode, OdGePoint3d& result)
{
    m_pUserIO->SetCurrentOSMODE(CTqUtils::ConvertToOSMODE(mode));
    CTqString prompt = kLineFeed;
    if (mode == CTqOsnapPoint::kOsModePerp || mode == CTqOsnapPoint::kOsModeTan
        || mode == CTqOsnapPoint::kOsModeNear || mode == CTqOsnapPoint::kOsModePar)
        prompt += Tr("to ");
    else if (mode != CTqOsnapPoint::kOsModeNone)
        prompt += Tr("of ");
    OdGePoint3d answer;
    const int code = AskPoint(prompt, answer);
    if (code != TqResult::kSuccess)
        return code;
    if (mode == CTqOsnapPoint::kOsModeNone) {
        result = answer;
        return TqResult::kSuccess;
    }
    if (mode == CTqOsnapPoint::kOsModeExtension || mode == CTqOsnapPoint::kOsModePar) {
        OdGePoint3d tracked;
        std::vector<CTqInputPointManagerImpl::OtrackCurve> curves;
        if (m_pUserIO->GetOtrackPointAndCurves(tracked, curves) && curves.size() == 1
            && curves.front().snapMode == mode) {
            result = tracked;
            return TqResult::kSuccess;
        }
        WriteNotFound(mode);
        return TqResult::kNone;
    }
    const OdGePoint3d* pSnap = m_pUserIO->GetOsnapPoint(false);
    if (!pSnap) {
        m_pUserIO->SetPrimaryPoint(answer, false);
        pSnap = m_pUserIO->GetOsnapPoint(true);
    }
    if (!pSnap) {
        WriteNotFound(mode);
        return TqResult::kNone;
    }
    result = *pSnap;
    return TqResult::kSuccess;
}

void CTqGetPointModifier::WriteNotFound(int mode) const
{
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        pServices->WriteLine(kLineFeed
                             + CTqString(QCoreApplication::translate(
                                             "CTqGetPointModifier",
                                             "No %1 found for specified point.")
                                             .arg(ConvertToString(mode))));
    }
}

int CTqGetPointModifier::GetOsnapMode(const CTqString& text, int& mode)
{
    const QString typed = QString(text).toUpper();
    int matches = 0;
    for (const SnapName& name : kSnapNames) {
        if (!typed.isEmpty() && QString::fromWCharArray(name.global).toUpper().startsWith(typed)) {
            ++matches;
            mode = name.mode;
        }
    }
    return matches == 1 ? TqResult::kSuccess : TqResult::kError;
}

bool CTqGetPointModifier::IsOsnapMode(const CTqString& text, int* pMode)
{
    int mode = 0;
    if (GetOsnapMode(text, mode) != TqResult::kSuccess)
        return false;
    if (pMode)
        *pMode = mode;
    return true;
}

CTqString CTqGetPointModifier::ConvertToString(int mode)
{
    for (const SnapName& name : kSnapNames) {
        if (name.mode == mode)
            return Tr(name.display);
    }
    return Tr("ESnaps");
}
