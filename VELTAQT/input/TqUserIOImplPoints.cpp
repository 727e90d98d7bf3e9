#include "TqUserIOImpl.h"
#include "TqInputAnswer.h"

#include "TqGetPointModifier.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqEdInputTracker.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <commandsbase/TqUserIOLineTracker.h>
#include <commandsbase/TqUserIOTracker.h>

#include <kit/OdDxfCode.h>
#include <kit/OdGeContext.h>
#include <kit/OdGeVector3d.h>

#include <QCoreApplication>

#include <memory>

namespace {

bool isDrag(const CTqString& text)
{
    const QString typed = text;
    return typed.compare(QCoreApplication::translate("CTqUserIOImpl", "drag"), Qt::CaseInsensitive) == 0
        || typed.compare(QLatin1String("_drag"), Qt::CaseInsensitive) == 0
        || typed.compare(QLatin1String("drag"), Qt::CaseInsensitive) == 0;
}

// What a point request changed for its time, put back on every way out
// (an error raised in a wait included): LASTPOINT, the base point and the
// request's context.
class PointRequestScope
{
public:
    PointRequestScope(CTqUserIOImpl* pUserIO, CTqDatabase* pDb)
        : m_pUserIO(pUserIO), m_pDb(pDb)
    {
        const OdGePoint3d* pBase = pUserIO->GetRequestBasePoint();
        if (pBase)
            m_savedBase = *pBase;
        if (m_pDb)
            m_lastPoint = m_pDb->getLASTPOINT();
    }
    ~PointRequestScope()
    {
        if (m_pDb)
            m_pDb->setLASTPOINTImpl(m_lastPoint);
        m_pUserIO->SetRequestBasePoint(m_savedBase ? &*m_savedBase : nullptr);
        if (CTqUserIOContext* pContext = m_pUserIO->GetCurrentIOContext())
            pContext->SetAnswerHook(nullptr);
        m_pUserIO->EndInput();
    }
    PointRequestScope(const PointRequestScope&) = delete;
    PointRequestScope& operator=(const PointRequestScope&) = delete;

    // The value LASTPOINT gets back at the end.
    void KeepLastPoint(const OdGePoint3d& point) { m_lastPoint = point; }

private:
    CTqUserIOImpl* m_pUserIO;
    CTqDatabase* m_pDb;
    OdGePoint3d m_lastPoint;
    std::optional<OdGePoint3d> m_savedBase;
};

} // namespace

const OdGePoint3d* CTqUserIOImpl::GetRequestBasePoint() const
{
    return m_requestBase ? &*m_requestBase : nullptr;
}

void CTqUserIOImpl::SetRequestBasePoint(const OdGePoint3d* pBase)
{
    m_requestBase = pBase ? std::optional<OdGePoint3d>(*pBase) : std::nullopt;
    if (pBase)
        SetBasePoint(*pBase);
}

int CTqUserIOImpl::GetPoint(const CTqString& prompt, const OdGePoint3d* pDefault,
                            const OdGePoint3d* pBase, OdGePoint3d& result,
                            CTqEdInputTracker* pTracker, const CTqString* pRefusal, bool bLineFlag,
                            const std::vector<CTqTracker*>* pExtra, const CTqWorkingPlane* pPlane)
{
    // Released last: the request's context and LASTPOINT go first.
    ParserPauseScope pause(this, true);
    BeginInput();
    CTqDatabase* pDb = GetTqDatabase();
    PointRequestScope request(this, pDb);
    GetCurrentIOContext()->SetDefaultTrackers(kInputPoint);
    SetCurrentPrompt(prompt, false);
    SetRequestBasePoint(pBase);
    if (pPlane) {
        SetWorkingPlane(*pPlane);
        GetCurrentIOContext()->SetInitGetFlags(GetInitGetFlags() | 1024);
    }
    if (!pDb)
        return TqResult::kError;

    std::unique_ptr<CTqUserIOTracker> pRubberBand;
    if (pBase) {
        const bool bDashed = (GetInitGetFlags() & 32) != 0;
        pRubberBand = std::make_unique<CTqUserIOLineTracker>(pTracker, *pBase, bDashed, bLineFlag);
        pDb->setLASTPOINTImpl(*pBase);
    } else {
        pRubberBand = std::make_unique<CTqUserIOTracker>(pTracker);
    }
    bool bDragEnabler = false;
    if (pExtra) {
        for (const CTqTracker* pOther : *pExtra)
            bDragEnabler = bDragEnabler
                || (pOther && pOther->GetName() == QLatin1String("CTqPickDragEnablerTracker"));
    }
    const int code = GetPointInternal(bDragEnabler, prompt, pDefault, result, pRubberBand.get(),
                                      pRefusal, pExtra);
    if (code == TqResult::kSuccess) {
        request.KeepLastPoint(result);
        if (pTracker)
            pTracker->setValueFinal(result);
    }
    return code;
}

OdResBufPtr CTqUserIOImpl::TextAnswer(int type, const CTqString& text)
{
    OdResBufPtr pText = OdResBuf::newRb(type);
    pText->setString(text);
    return pText;
}

bool CTqUserIOImpl::TakeValue(OdResBufPtr& pAnswer)
{
    const int type = TqInputAnswer::TypeOf(pAnswer);
    if (type == OdResBuf::kRtPoint2d || type == OdResBuf::kRtPoint3d)
        return true;
    if (type != OdResBuf::kRtDouble && type != OdResBuf::kRtInt16 && type != OdResBuf::kRtInt32)
        return false;
    PrintParameter(pAnswer);
    AnswerText(pAnswer, m_userInput);
    if (type != OdResBuf::kRtDouble) {
        const double value = type == OdResBuf::kRtInt16 ? pAnswer->getInt16() : pAnswer->getInt32();
        pAnswer = OdResBuf::newRb(OdResBuf::kRtDouble);
        pAnswer->setDouble(value);
    }
    return true;
}

bool CTqUserIOImpl::IsFinalAnswer(const OdResBufPtr& pAnswer, int& code)
{
    switch (TqInputAnswer::TypeOf(pAnswer)) {
    case TqResult::kText:
        // The keyword, or the text, is the user input already.
        PrintParameter(TextAnswer(OdResBuf::kRtString, m_userInput));
        code = TqResult::kText;
        return true;
    case TqResult::kCancel:
    case TqResult::kNil:
        PrintParameter(pAnswer);
        code = TqResult::kCancel;
        return true;
    case TqResult::kError:
        PrintParameter(pAnswer);
        code = TqResult::kError;
        return true;
    default:
        return false;
    }
}

bool CTqUserIOImpl::EndsOnUnreadText(const CTqString& text, const OdGePoint3d* pDefault,
                                     OdGePoint3d& result, int& code) const
{
    const int flags = GetInitGetFlags();
    if (text.isEmpty() && pDefault) {
        result = *pDefault;
        code = TqResult::kSuccess;
        return true;
    }
    // Any text is taken under initget 128; an empty answer also where
    // initget 1 does not forbid it.
    if ((flags & 128) != 0 || (text.isEmpty() && (flags & 1) == 0)) {
        code = TqResult::kText;
        return true;
    }
    return false;
}

bool CTqUserIOImpl::AnswerText(const OdResBufPtr& pAnswer, CTqString& text)
{
    return !pAnswer.isNull()
        && CTqUtils::ConvertToString(text, pAnswer.get()) == TqResult::kSuccess;
}

bool CTqUserIOImpl::DistanceInDrawingUnits(const CTqString& text) const
{
    const CTqDatabase* pDb = GetTqDatabase();
    const OdResBufPtr pLunits = pDb ? pDb->headerValue(L"LUNITS") : OdResBufPtr();
    const int lunits = pLunits ? pLunits->getInt16() : 2;
    if (lunits == 3 || lunits == 4)
        return true;
    const QString typed = text;
    return lunits == 2 && !typed.contains(QLatin1Char('\'')) && !typed.contains(QLatin1Char('"'));
}

void CTqUserIOImpl::RefusePoint(const CTqString* pRefusal, bool /*bGiveTooltip*/)
{
    // TODO(dynamic input): the tooltip shows the message (the built-in ones
    // without their line feed) when it gives one; there is none yet.
    if (pRefusal)
        WriteRefusal(*pRefusal);
    else if (GetKeywordsResolver()->IsEmpty())
        WriteRefusal(CTqString(L"\n") + Translated("Invalid point."));
    else
        WriteRefusal(CTqString(L"\n") + Translated("Point or option keyword required."));
}

OdGePoint3d CTqUserIOImpl::DirectDistancePoint(double distance)
{
    const CTqDatabase* pDb = GetTqDatabase();
    OdGePoint3d from = pDb ? pDb->getLASTPOINT() : OdGePoint3d();
    OdGePoint3d tracked;
    std::vector<OtrackCurve> curves;
    if (GetOtrackPoint() && GetOtrackPointAndCurves(tracked, curves) && curves.size() == 1)
        from = curves.front().from;
    else if (m_requestBase)
        from = *m_requestBase;

    const OdGePoint3d* pTarget = GetOsnapPoint(false);
    if (!pTarget) {
        const OdResBufPtr pOrtho = pDb ? pDb->headerValue(L"ORTHOMODE") : OdResBufPtr();
        if (pOrtho && pOrtho->getInt16() != 0)
            pTarget = GetOrthoPoint();
    }
    if (!pTarget)
        pTarget = GetRubberLinePoint();
    if (!pTarget)
        return from;
    const OdGeVector3d toward = *pTarget - from;
    if (toward.length() <= OdGeContext::gTol.equalPoint())
        return from;
    return from + toward.normal() * distance;
}

int CTqUserIOImpl::GetPointInternal(bool bDragEnabler, const CTqString& prompt,
                                    const OdGePoint3d* pDefault, OdGePoint3d& result,
                                    CTqTracker* pTracker, const CTqString* pRefusal,
                                    const std::vector<CTqTracker*>* pExtra)
{
    SetCurrentPrompt(prompt, false);
    Fire_BeginGetPoint();
    const std::optional<OdGePoint3d> defaultPoint =
        pDefault ? std::optional<OdGePoint3d>(*pDefault) : std::nullopt;
    ParserPauseScope pause(this, false);
    struct HookScope
    {
        CTqUserIOImpl* pUserIO;
        ~HookScope()
        {
            if (CTqUserIOContext* pContext = pUserIO->GetCurrentIOContext())
                pContext->SetAnswerHook(nullptr);
        }
    } hook{this};

    int code = TqResult::kError;
    OdResBufPtr pAnswer;
    bool bParserPaused = false;
    const auto onPaused = [&bParserPaused](bool bPaused) {
        if (bPaused)
            bParserPaused = true;
    };
    // The answer is judged as a point or a distance; true when it ends the
    // request (with code), false when it was refused and is asked for again.
    const auto judge = [&](bool bTyped, const OdGePoint3d& typedPoint) {
        if (m_userInput.isEmpty())
            AnswerText(pAnswer, m_userInput);
        const OdDxfCode::Type kind = OdDxfCode::_getType(TqInputAnswer::TypeOf(pAnswer));
        if (kind == OdDxfCode::Point) {
            result = bTyped ? typedPoint : pAnswer->getPoint3d();
            const CTqExpressionParser* pParser = GetParameterParser();
            if (!bTyped && pParser && pParser->IsUCS() && (GetInitGetFlags() & 512) == 0
                && !isTrackUcsOverride() && !bParserPaused) {
                if (const CTqUnitsFormatter* pFormatter = GetUnitsFormatter())
                    pFormatter->UcsToWorld(OdGePoint3d(result), result);
            }
        } else if (kind == OdDxfCode::Double) {
            if (GetInitGetFlags() & 128) {
                code = TqResult::kText;
                return true;
            }
            result = DirectDistancePoint(pAnswer->getDouble());
        } else {
            RefusePoint(pRefusal, true);
            SetCurrentPrompt(prompt, false);
            return false;
        }
        if (CheckLimits(result))
            return true;
        WriteRefusal(GetInitGetErrorPrompt(kCalledPoint));
        return false;
    };

    for (;;) {
        bParserPaused = false;
        m_userInput = CTqString();
        GetInput(pTracker, prompt, true, bDragEnabler, false, pExtra, pAnswer, onPaused);

        bool bTyped = false;
        OdGePoint3d typedPoint;
        if (TqInputAnswer::TypeOf(pAnswer) == OdResBuf::kRtString) {
            const CTqString text = TrimmedAnswer(pAnswer->getString());
            m_userInput = text;
            const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
            if (pFormatter
                && pFormatter->StringToPoint(typedPoint, text, 0, nullptr)
                       == TqResult::kSuccess) {
                bTyped = true;
                pAnswer = TextAnswer(OdResBuf::kRtString, text);
            } else {
                pAnswer = ProcessKeywords(text, pTracker, pExtra, true);
                code = TqResult::kText;
            }
        }

        if (IsFinalAnswer(pAnswer, code))
            break;
        if (TakeValue(pAnswer)) {
            code = TqResult::kSuccess;
            if (judge(false, typedPoint))
                break;
            continue;
        }
        const int type = TqInputAnswer::TypeOf(pAnswer);
        bool bEnds = false;
        switch (type) {
        case TqResult::kNone: {
            const CTqGetPointModifier::State* pState = CTqGetPointModifier::GetType();
            if (pState && pState->type == CTqGetPointModifier::kOsnap) {
                code = TqResult::kNone;
                bEnds = true;
            } else {
                bEnds = judge(false, typedPoint);
            }
            break;
        }
        case OdResBuf::kRtString: {
            PrintParameter(pAnswer);
            const CTqString text = pAnswer->getString();
            if (!bTyped && isDrag(text)) {
                if (pTracker && pTracker->GetName() == QLatin1String("CTqUserIOTracker")) {
                    if (auto* pUserTracker = static_cast<CTqUserIOTracker*>(pTracker)->GetUserTracker())
                        pUserTracker->EnablePreview(true);
                }
                continue;
            }
            if (bTyped) {
                code = TqResult::kSuccess;
                pAnswer = OdResBuf::newRb(OdResBuf::kRtPoint3d);
                pAnswer->setPoint3d(typedPoint);
                bParserPaused = true;
                bEnds = judge(true, typedPoint);
                break;
            }
            double distance = 0.0;
            const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
            if (pFormatter
                && pFormatter->StringToDistance(distance, text, DistanceInDrawingUnits(text))
                       == TqResult::kSuccess) {
                pAnswer = OdResBuf::newRb(OdResBuf::kRtDouble);
                pAnswer->setDouble(distance);
                code = TqResult::kSuccess;
                bEnds = judge(false, typedPoint);
            } else if (!EndsOnUnreadText(text, defaultPoint ? &*defaultPoint : nullptr, result,
                                         code)) {
                bEnds = judge(false, typedPoint);
            } else {
                bEnds = true;
            }
            break;
        }
        case TqResult::kRejected:
            bEnds = judge(false, typedPoint);
            break;
        default: {
            const CTqUserIOContext::AnswerHook pHook = GetCurrentIOContext()->GetAnswerHook();
            if (pHook && pHook(pAnswer, &code, this)) {
                bEnds = true;
                break;
            }
            CTqString text;
            if (!AnswerText(pAnswer, text)) {
                code = TqResult::kError;
                bEnds = true;
                break;
            }
            pAnswer = TextAnswer(OdResBuf::kRtString, text);
            code = TqResult::kText;
            bEnds = judge(false, typedPoint);
            break;
        }
        }
        if (bEnds)
            break;
    }
    // TODO(macros): the action recorder records the point while it records.
    Fire_EndGetPoint(code, result);
    return code;
}
