#include "TqUserIOImpl.h"
#include "TqPendingInputScope.h"
#include "TqInputAnswer.h"

#include "TqZPKGrReadTracker.h"
#include "TqZPKInputTracker.h"
#include "commands/TqCommandRecords.h"

#include <commandsbase/TqPickboxCursor.h>
#include <kernel/TqAPI.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryCommand.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <optional>

namespace {

// ERRNO when a result cannot be handed over.
constexpr short kErrnoNoResult = 52;

// The list codes of a free-form input.
constexpr int kListError = 0;
constexpr int kListCancel = 1;
constexpr int kListNumber = 2;
constexpr int kListPoint = 4;
constexpr int kListText = 8;
constexpr int kListKeyword = 512;

// The graphic read's event kinds.
constexpr int kReadString = 2;
constexpr int kReadPoint = 3;
constexpr int kReadMotion = 5;

// Tracking flag: the caller's type value names the cursor.
constexpr int kCursorTypeGiven = 4;
constexpr int kCursorPickbox = 2;

// A raw-input request: its context with no calculations on, closed however
// the request ends.
class RawRequestScope
{
public:
    explicit RawRequestScope(CTqUserIOImpl* pUserIO) : m_pUserIO(pUserIO)
    {
        m_pUserIO->BeginInput();
        m_pUserIO->GetCurrentIOContext()->SetDefaultTrackers(kInputRaw);
    }
    ~RawRequestScope() { m_pUserIO->EndInput(); }
    RawRequestScope(const RawRequestScope&) = delete;
    RawRequestScope& operator=(const RawRequestScope&) = delete;

private:
    CTqUserIOImpl* m_pUserIO;
};

class RawInputCounterScope
{
public:
    explicit RawInputCounterScope(CTqInputPointManagerImpl* pManager) : m_pManager(pManager)
    {
        m_pManager->IncrementRawInputCounter();
    }
    ~RawInputCounterScope() { m_pManager->DecrementRawInputCounter(); }
    RawInputCounterScope(const RawInputCounterScope&) = delete;
    RawInputCounterScope& operator=(const RawInputCounterScope&) = delete;

private:
    CTqInputPointManagerImpl* m_pManager;
};


CTqDatabasePtr databaseOf(CTqDocument* pDocument)
{
    return pDocument ? CTqDatabase::cast(pDocument->baseDatabase()) : CTqDatabasePtr();
}

void setErrno(CTqDocument* pDocument, short value)
{
    if (CTqDatabasePtr pDb = databaseOf(pDocument))
        pDb->setERRNO(value);
}

bool isPointAnswer(int type)
{
    return type == OdResBuf::kRtPoint2d || type == OdResBuf::kRtPoint3d;
}

OdGePoint3d pointOf(const OdResBufPtr& pAnswer)
{
    if (pAnswer->restype() == OdResBuf::kRtPoint2d) {
        const OdGePoint2d flat = pAnswer->getPoint2d();
        return OdGePoint3d(flat.x, flat.y, 0.0);
    }
    return pAnswer->getPoint3d();
}

// The point in the drawing's UCS; the point itself without a formatter.
OdGePoint3d toUcs(const CTqUnitsFormatter* pFormatter, const OdGePoint3d& world)
{
    OdGePoint3d ucs = world;
    if (pFormatter)
        pFormatter->WorldToUcs(world, ucs);
    return ucs;
}

// Typed text read as a point in the drawing's units.
std::optional<OdGePoint3d> typedPoint(const CTqUnitsFormatter* pFormatter, const CTqString& text)
{
    OdGePoint3d point;
    if (pFormatter && pFormatter->StringToPoint(point, text, 0, nullptr) == TqResult::kSuccess)
        return point;
    return std::nullopt;
}

// The value of an answer that is no point, as text.
CTqString textOf(const OdResBufPtr& pAnswer)
{
    CTqString text;
    const int type = TqInputAnswer::TypeOf(pAnswer);
    if (type == OdResBuf::kRtString || type == TqResult::kText)
        return pAnswer->getString();
    CTqUtils::ConvertToString(text, pAnswer.get());
    return text;
}

} // namespace

OdResBufPtr CTqUserIOImpl::TakeRawAnswer(const CTqString& prompt, bool bPointOnPress,
                                         CTqTracker* pTracker,
                                         const std::vector<CTqTracker*>* pExtra)
{
    OdResBufPtr pValue;
    {
        const CTqPendingInputScope pending(GetCurrentInputContext());
        const RawInputCounterScope raw(this);
        CTqExpressionParser* pParser = GetParameterParser();
        OdResBufPtr pToken;
        if (pParser && pParser->GetToken(pToken)) {
            pParser->ProcessToken(pToken, pValue);
            // A queued answer shows after the prompt it answers.
            if (TqInputAnswer::TypeOf(pValue) != TqResult::kNone
                && !pParser->IsCommandOutputSuppressed() && !prompt.isEmpty()) {
                if (CTqSystemServices* pServices = GetTqSystemServices())
                    pServices->ExactWrite(prompt, m_pDocument);
            }
        }
        while (TqInputAnswer::TypeOf(pValue) == TqResult::kNone)
            MessageLoop(bPointOnPress, false, false, pTracker, pValue, pExtra, false);
    }
    if (CTqHistoryCommand* pCommand = TqCurrentCommandRecord())
        pCommand->AddChild(CTqHistoryArg::Create(pValue));
    if (TqInputAnswer::TypeOf(pValue) == OdResBuf::kRtString)
        m_userInput = TrimmedAnswer(pValue->getString());
    return pValue;
}

zpk_resbufW* CTqUserIOImpl::GetInputZPK(const wchar_t* prompt, int kinds)
{
    const RawRequestScope request(this);
    CTqAPI* pApi = m_pDocument ? m_pDocument->GetTqAPI() : nullptr;
    const CTqString promptText(prompt ? prompt : L"");
    CTqZPKInputTracker tracker(this, kinds);

    int listCode = kListError;
    OdGePoint3d point;
    CTqString text;
    CTqString keyword;
    // A typed number waits for what follows it.
    std::optional<double> number;
    CTqString numberText;

    for (;;) {
        SetCurrentPrompt(promptText, false);
        m_userInput = CTqString();
        const OdResBufPtr pValue = TakeRawAnswer(promptText, true, &tracker, nullptr);
        const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
        const int type = TqInputAnswer::TypeOf(pValue);
        int code = TqResult::kText;
        if (type == TqResult::kText) {
            // Resolved before it came (a queued keyword): it is the keyword.
            PrintParameter(TextAnswer(OdResBuf::kRtString, pValue->getString()));
            m_userInput = pValue->getString();
            text = m_userInput;
            keyword = m_userInput;
            listCode = kListKeyword;
            break;
        }
        if (type == TqResult::kCancel || type == TqResult::kNil) {
            listCode = kListCancel;
            break;
        }
        if (type == TqResult::kError) {
            listCode = kListError;
            break;
        }
        if (isPointAnswer(type)) {
            point = pointOf(pValue);
            text = m_userInput;
            code = TqResult::kSuccess;
        } else {
            if (type == OdResBuf::kRtString) {
                PrintParameter(pValue);
                text = m_userInput;
            } else {
                text = textOf(pValue);
            }
            if (const std::optional<OdGePoint3d> typed = typedPoint(pFormatter, text)) {
                point = *typed;
                code = TqResult::kSuccess;
            }
        }

        if (code == TqResult::kText && !text.isEmpty()) {
            const OdResBufPtr pKeyword = ProcessKeywords(text, &tracker, nullptr, false);
            const int keywordType = TqInputAnswer::TypeOf(pKeyword);
            if (keywordType == TqResult::kText) {
                keyword = pKeyword->getString();
                listCode = kListKeyword;
                break;
            }
            if (keywordType == TqResult::kCancel) {
                listCode = kListCancel;
                break;
            }
            if (keywordType == TqResult::kError) {
                listCode = kListError;
                break;
            }
            double value = 0.0;
            if (pFormatter && pFormatter->StringToReal(value, text, 0, 1) == TqResult::kSuccess) {
                // A number alone is no answer yet: it is kept, and a point
                // that follows is given with it.
                number = value;
                numberText = text;
                continue;
            }
        }
        if (code == TqResult::kText) {
            listCode = kListText;
            break;
        }
        if (!CheckLimits(point)) {
            WriteRefusal(GetInitGetErrorPrompt(kCalledPoint));
            continue;
        }
        listCode = number ? kListNumber : kListPoint;
        break;
    }

    setErrno(m_pDocument, 0);
    zpk_resbufW* pList = nullptr;
    if (pApi) {
        double world[3];
        double ucs[3];
        CTqAPI::GetPointZPK(point, world);
        CTqAPI::GetPointZPK(toUcs(GetUnitsFormatter(), point), ucs);
        switch (listCode) {
        case kListPoint:
            pList = pApi->zpk_buildlistW(5003, kListPoint, 5009, world, 5009, ucs, 5005,
                                         text.c_str(), 5003, 3, 0);
            break;
        case kListNumber:
            pList = pApi->zpk_buildlistW(5003, kListNumber, 5001, *number, 5005,
                                         numberText.c_str(), 0);
            break;
        case kListText:
            pList = pApi->zpk_buildlistW(5003, kListText, 5005, text.c_str(), 5003, 2, 0);
            break;
        case kListKeyword:
            pList = pApi->zpk_buildlistW(5003, kListKeyword, 5005, text.c_str(), 5005,
                                         keyword.c_str(), 5003, 1, 5003, 2, 0);
            break;
        default:
            pList = pApi->zpk_buildlistW(5003, listCode, 0);
            break;
        }
    }
    if (!pList)
        setErrno(m_pDocument, kErrnoNoResult);
    return pList;
}

int CTqUserIOImpl::GetGrReadZPK(int trackFlags, int* type, zpk_resbufW* pResult,
                                bool bReportMotion)
{
    const RawRequestScope request(this);
    setErrno(m_pDocument, 0);
    if (!pResult || !type) {
        setErrno(m_pDocument, kErrnoNoResult);
        return TqResult::kError;
    }
    const int cursorType = (trackFlags & kCursorTypeGiven) != 0 ? *type : 0;

    OdGePoint3d point;
    CTqString text;
    bool bMotion = false;
    bool bKey = false;
    int code = TqResult::kError;
    for (;;) {
        m_userInput = CTqString();
        bMotion = false;
        bKey = false;
        CTqZPKGrReadTracker tracker(m_pDocument, this, trackFlags, bReportMotion, cursorType);
        CTqPickboxCursor pickbox;
        std::vector<CTqTracker*> extra;
        if (cursorType == kCursorPickbox)
            extra.push_back(&pickbox);
        OdResBufPtr pValue = TakeRawAnswer(GetCurrentPrompt(), false, &tracker,
                                           extra.empty() ? nullptr : &extra);
        if (tracker.IsMotionEvent() && TqInputAnswer::TypeOf(pValue) == OdResBuf::kRtPoint3d) {
            // TODO(rubber-line point): the manager's rubber-line point once it
            // computes it from the cursor; until then the point sent is the
            // cursor's.
            pValue = TqInputAnswer::Point(tracker.GetLastPoint());
            bMotion = true;
        } else if (tracker.IsStringEvent()) {
            pValue = TextAnswer(OdResBuf::kRtString, CTqString(tracker.GetLastString()));
            bKey = true;
        }
        const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
        const int valueType = TqInputAnswer::TypeOf(pValue);
        if (valueType == TqResult::kCancel || valueType == TqResult::kNil)
            return TqResult::kCancel;
        if (valueType == TqResult::kError) {
            PrintParameter(pValue);
            return TqResult::kError;
        }
        if (isPointAnswer(valueType)) {
            point = pointOf(pValue);
            code = TqResult::kSuccess;
        } else {
            // A key's text is taken whole: its character code is the answer.
            text = bKey ? CTqString(tracker.GetLastString()) : textOf(pValue);
            if (valueType == OdResBuf::kRtString && !bKey)
                text = TrimmedAnswer(text);
            const std::optional<OdGePoint3d> typed =
                bKey ? std::nullopt : typedPoint(pFormatter, text);
            code = typed ? TqResult::kSuccess : TqResult::kText;
            if (typed)
                point = *typed;
        }
        if (code == TqResult::kSuccess && !CheckLimits(point)) {
            WriteRefusal(GetInitGetErrorPrompt(kCalledPoint));
            continue;
        }
        break;
    }

    if (code == TqResult::kSuccess) {
        *type = bMotion ? kReadMotion : kReadPoint;
        pResult->type = OdResBuf::kRtPoint3d;
        CTqAPI::GetPointZPK(toUcs(GetUnitsFormatter(), point), pResult->value.point);
        return TqResult::kSuccess;
    }
    *type = kReadString;
    if (bKey && !text.isEmpty()) {
        pResult->type = OdResBuf::kRtInt16;
        pResult->value.shortInt = static_cast<std::int16_t>(text.getAt(0));
        return TqResult::kSuccess;
    }
    CTqAPI* pApi = m_pDocument ? m_pDocument->GetTqAPI() : nullptr;
    wchar_t* pCopy = pApi ? pApi->string_duplicateW(text.c_str()) : nullptr;
    if (!pCopy) {
        setErrno(m_pDocument, kErrnoNoResult);
        return TqResult::kError;
    }
    pResult->type = OdResBuf::kRtString;
    pResult->value.text = pCopy;
    return TqResult::kSuccess;
}
