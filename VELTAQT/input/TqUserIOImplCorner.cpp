#include "TqUserIOImpl.h"
#include "TqInputAnswer.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqResult.h>
#include <kernel/TqUnitsFormatter.h>

#include <commandsbase/TqFrameTracker.h>
#include <commandsbase/TqUserIOTracker.h>

#include <kit/OdDxfCode.h>
#include <kit/OdGeContext.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGeVector3d.h>

#include <algorithm>

namespace {

// What a corner request changed for its time, put back on every way out
// (an error raised in a wait included): LASTPOINT, the frame among the
// extra trackers and the request's context.
class CornerRequestScope
{
public:
    CornerRequestScope(CTqUserIOImpl* pUserIO, CTqDatabase* pDb, std::vector<CTqTracker*>& extra,
                       CTqTracker* pFrame)
        : m_pUserIO(pUserIO), m_pDb(pDb), m_extra(extra), m_pFrame(pFrame)
    {
        if (m_pDb)
            m_lastPoint = m_pDb->getLASTPOINT();
        m_extra.push_back(m_pFrame);
    }
    ~CornerRequestScope()
    {
        const auto found = std::find(m_extra.begin(), m_extra.end(), m_pFrame);
        if (found != m_extra.end())
            m_extra.erase(found);
        if (m_pDb && !m_bKeepBase)
            m_pDb->setLASTPOINTImpl(m_lastPoint);
        m_pUserIO->EndInput();
    }
    CornerRequestScope(const CornerRequestScope&) = delete;
    CornerRequestScope& operator=(const CornerRequestScope&) = delete;

    // A corner was given: LASTPOINT keeps the base corner.
    void KeepBase() { m_bKeepBase = true; }

private:
    CTqUserIOImpl* m_pUserIO;
    CTqDatabase* m_pDb;
    std::vector<CTqTracker*>& m_extra;
    CTqTracker* m_pFrame;
    OdGePoint3d m_lastPoint;
    bool m_bKeepBase = false;
};

} // namespace

void CTqUserIOImpl::Fire_BeginGetCorner()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetCorner, this);
}

void CTqUserIOImpl::Fire_EndGetCorner(int result, const OdGePoint3d& point)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetCorner, result, this, point);
}

bool CTqUserIOImpl::CheckLimits(const OdGePoint3d& point) const
{
    // TODO(rendering): a point in the sheet's own view of a layout is not
    // tested; there are no views to ask yet, so every view is a model view.
    const CTqDatabase* pDb = GetTqDatabase();
    if (!pDb || (InitgetFlags() & 8) != 0)
        return true;
    const OdResBufPtr pLimcheck = pDb->headerValue(L"LIMCHECK");
    if (!pLimcheck || pLimcheck->getInt16() == 0)
        return true;
    const OdGePoint2d low = pDb->headerValue(L"LIMMIN")->getPoint2d();
    const OdGePoint2d high = pDb->headerValue(L"LIMMAX")->getPoint2d();
    return low.x <= point.x && point.x <= high.x && low.y <= point.y && point.y <= high.y;
}

int CTqUserIOImpl::GetCorner(const CTqString& prompt, const OdGePoint3d* pDefault,
                             const OdGePoint3d& base, OdGePoint3d& result,
                             CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                             const std::vector<CTqTracker*>* pExtra, const CTqWorkingPlane* pPlane)
{
    ParserPauseScope pause(this, true);
    BeginInput();
    GetCurrentIOContext()->SetDefaultTrackers(kInputCorner);
    if (pPlane) {
        SetWorkingPlane(*pPlane);
        GetCurrentIOContext()->SetInitGetFlags(GetInitGetFlags() | 1024);
    }
    Fire_BeginGetCorner();
    SetCurrentPrompt(prompt, false);

    const int flags = GetInitGetFlags();
    const int colour = flags == -1 ? 0 : ((flags & 32) ? -1 : -2);
    CTqFrameTracker frame(CTqFrameTracker::kRectangle,
                          static_cast<CTqFrameTracker::_ColorMode>(colour),
                          std::vector<OdGePoint3d>{base});
    std::vector<CTqTracker*> extra = pExtra ? *pExtra : std::vector<CTqTracker*>();
    CTqDatabase* pDb = GetTqDatabase();
    int code = TqResult::kError;
    {
        CornerRequestScope request(this, pDb, extra, &frame);
        if (pDb)
            pDb->setLASTPOINTImpl(base);

        OdResBufPtr pAnswer;
        // Judged as a point or a distance from the base corner: true when it
        // ends the request, false when it was refused.
        const auto judge = [&]() {
            if (m_userInput.isEmpty())
                AnswerText(pAnswer, m_userInput);
            const OdDxfCode::Type kind = OdDxfCode::_getType(TqInputAnswer::TypeOf(pAnswer));
            if (kind == OdDxfCode::Double) {
                if (GetInitGetFlags() & 128) {
                    code = TqResult::kText;
                    return true;
                }
                const OdGePoint3d* pToward = GetRubberLinePoint();
                const OdGeVector3d toward = pToward ? *pToward - base : OdGeVector3d();
                result = toward.length() <= OdGeContext::gTol.equalPoint()
                    ? base
                    : base + toward.normal() * pAnswer->getDouble();
            } else if (kind == OdDxfCode::Point) {
                result = pAnswer->getPoint3d();
            } else {
                RefusePoint(pRefusal, false);
                return false;
            }
            if (CheckLimits(result))
                return true;
            WriteRefusal(GetInitGetErrorPrompt(kCalledPoint));
            return false;
        };

        for (bool bEnds = false; !bEnds;) {
            m_userInput = CTqString();
            CTqUserIOTracker passTracker(pTracker);
            GetInput(&passTracker, prompt, true, false, false, &extra, pAnswer);
            if (TqInputAnswer::TypeOf(pAnswer) == OdResBuf::kRtString) {
                pAnswer = ProcessKeywords(TrimmedAnswer(pAnswer->getString()), &frame, &extra, true);
                code = TqResult::kText;
            }
            if (IsFinalAnswer(pAnswer, code))
                break;
            if (TakeValue(pAnswer)) {
                code = TqResult::kSuccess;
                bEnds = judge();
                continue;
            }
            switch (TqInputAnswer::TypeOf(pAnswer)) {
            case OdResBuf::kRtString: {
                PrintParameter(pAnswer);
                const CTqString text = pAnswer->getString();
                const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
                OdGePoint3d typed;
                double distance = 0.0;
                if (pFormatter
                    && pFormatter->StringToPoint(typed, text, 0, &base)
                           == TqResult::kSuccess) {
                    pAnswer = OdResBuf::newRb(OdResBuf::kRtPoint3d);
                    pAnswer->setPoint3d(typed);
                    code = TqResult::kSuccess;
                    bEnds = judge();
                } else if (pFormatter
                           && pFormatter->StringToDistance(distance, text, true)
                                  == TqResult::kSuccess) {
                    pAnswer = OdResBuf::newRb(OdResBuf::kRtDouble);
                    pAnswer->setDouble(distance);
                    code = TqResult::kSuccess;
                    bEnds = judge();
                } else {
                    bEnds = EndsOnUnreadText(text, pDefault, result, code) || judge();
                }
                break;
            }
            case TqResult::kNone:
                bEnds = judge();
                break;
            default: {
                CTqString text;
                if (!AnswerText(pAnswer, text)) {
                    code = TqResult::kError;
                    bEnds = true;
                    break;
                }
                m_userInput = text;
                pAnswer = TextAnswer(OdResBuf::kRtString, text);
                code = TqResult::kText;
                bEnds = judge();
                break;
            }
            }
        }
        if (code == TqResult::kSuccess)
            request.KeepBase();
        Fire_EndGetCorner(code, result);
    }
    return code;
}
