#include "TqUserIOImpl.h"

#include "TqInputAnswer.h"

#include <commandsbase/TqUserIOLineTracker.h>
#include <commandsbase/TqUserIOTracker.h>

#include <kernel/TqResult.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <kit/OdGeContext.h>

#include <QString>

#include <limits>

bool CTqUserIOImpl::EndsUnreadable(const CTqString& text, const double* pDefault,
                                   double* pOutput, int& code)
{
    if (text.isEmpty() && pDefault) {
        *pOutput = *pDefault;
        code = TqResult::kSuccess;
        return true;
    }
    const int flags = InitgetFlags();
    if (flags & 128) {
        m_userInput = text;
        code = TqResult::kText;
        return true;
    }
    if (text.isEmpty() && !(flags & 1)) {
        code = TqResult::kText;
        return true;
    }
    return false;
}

bool CTqUserIOImpl::EndsWithAnswer(const OdResBufPtr& pAnswer, int& code)
{
    switch (TqInputAnswer::TypeOf(pAnswer)) {
    case TqResult::kText:
        code = TqResult::kText;
        break;
    case TqResult::kCancel:
    case TqResult::kNil:
        code = TqResult::kCancel;
        break;
    case TqResult::kError:
        code = TqResult::kError;
        break;
    default:
        return false;
    }
    PrintParameter(pAnswer);
    return true;
}

bool CTqUserIOImpl::TakeAnswerText(const OdResBufPtr& pAnswer, int& code)
{
    m_userInput = CTqString();
    if (CTqUtils::ConvertToString(m_userInput, pAnswer.get()) != TqResult::kSuccess) {
        code = TqResult::kError;
        return false;
    }
    code = TqResult::kText;
    return true;
}

void CTqUserIOImpl::Fire_BeginGetDistance()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetDistance, this);
}

void CTqUserIOImpl::Fire_EndGetDistance(int result, double value)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetDistance, result, this, value);
}

int CTqUserIOImpl::GetDist(const CTqString& givenPrompt, const double* pDefault,
                           const OdGePoint3d* pBase, double* pResult,
                           CTqUserIO::CTqRange<double>* pRange, CTqEdInputTracker* pTracker,
                           const CTqString* pRefusal, bool bLineFlag,
                           std::vector<CTqTracker*>* pExtra, const OdGePlane* pPlane)
{
    // Object snap stays on: a distance is often shown by two snapped points.
    InputScope request(this, kInputDistance);
    UsePlane(pPlane);
    CTqString prompt = givenPrompt;
    SetCurrentPrompt(prompt, false);
    Fire_BeginGetDistance();
    ParserPauseScope pause(this, true);
    double unused = 0.0;
    double* pOutput = pResult ? pResult : &unused;
    m_userInput = CTqString();
    // The first point of two typed ones never becomes LASTPOINT: every end
    // puts back the value the request found.
    LastPointScope lastPoint(this);

    const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
    const bool bKeywords = !GetKeywordsResolver()->GetKeywords().empty();
    const int flags = InitgetFlags();
    const CTqString lineFeed(L"\n");
    const auto texts = [&](const char* noKeywords, const char* withKeywords) -> CTqString {
        return lineFeed + Translated(bKeywords ? withKeywords : noKeywords);
    };
    const auto readPoint = [&](const CTqString& text, OdGePoint3d& point, const OdGePoint3d* pFrom) {
        return pFormatter
               && pFormatter->StringToPoint(point, text, 0, pFrom) == TqResult::kSuccess;
    };
    const auto readReal = [&](const CTqString& text) {
        return pFormatter && pFormatter->StringToReal(*pOutput, text, 0, 1) == TqResult::kSuccess;
    };
    // The refusal of a value that breaks the initget flags or the range;
    // null when the value is taken.
    const auto valueRefusal = [&](double value, bool bPositiveText) -> CTqString {
        if ((value == 0.0 && (flags & 2)) || (value < 0.0 && (flags & 4)))
            return GetInitGetErrorPrompt(kCalledDistance);
        if (!pRange || pRange->Contains(value))
            return CTqString();
        if (bPositiveText && pRange->minimum == std::numeric_limits<double>::min()
            && pRange->maximum == std::numeric_limits<double>::max()) {
            return texts(QT_TRANSLATE_NOOP("CTqUserIOImpl", "Requires a positive non zero value."),
                         QT_TRANSLATE_NOOP("CTqUserIOImpl",
                                           "Requires a positive non zero value, or option keyword."));
        }
        const QString bounds =
            texts(QT_TRANSLATE_NOOP("CTqUserIOImpl", "Requires a number between %1 and %2."),
                  QT_TRANSLATE_NOOP("CTqUserIOImpl",
                                    "Requires a number between %1 and %2, or option keyword."))
                .toQString();
        return CTqString(bounds.arg(pRange->minimum, 0, 'g', -1, QLatin1Char(' '))
                             .arg(pRange->maximum, 0, 'g', -1, QLatin1Char(' ')));
    };
    // The answers both steps classify alike; true when the request ends
    // with code.
    const auto classify = [&](OdResBufPtr& pAnswer, bool bHeldPoint, const OdGePoint3d& held,
                              bool bHeldNumber, int& code) {
        if (EndsWithAnswer(pAnswer, code))
            return true;
        switch (TqInputAnswer::TypeOf(pAnswer)) {
        case OdResBuf::kRtString: {
            PrintParameter(pAnswer);
            const CTqString text = pAnswer->getString();
            if (bHeldPoint) {
                pAnswer = TqInputAnswer::Point(held);
                code = TqResult::kSuccess;
            } else if (bHeldNumber || readReal(text)) {
                pAnswer = TqInputAnswer::Real(OdResBuf::kRtDouble, *pOutput);
                code = TqResult::kSuccess;
            } else if (EndsUnreadable(text, pDefault, pOutput, code)) {
                return true;
            }
            return false;
        }
        case OdResBuf::kRtPoint2d:
        case OdResBuf::kRtPoint3d:
            code = TqResult::kSuccess;
            return false;
        case OdResBuf::kRtDouble:
            PrintParameter(pAnswer);
            code = TqResult::kSuccess;
            return false;
        case OdResBuf::kRtInt16:
        case OdResBuf::kRtInt32:
            PrintParameter(pAnswer);
            *pOutput = TqInputAnswer::Number(pAnswer);
            pAnswer = TqInputAnswer::Real(OdResBuf::kRtDouble, *pOutput);
            code = TqResult::kSuccess;
            return false;
        default:
            return false;   // each step takes other kinds its own way
        }
    };

    OdGePoint3d first;
    OdGePoint3d second;
    OdResBufPtr pAnswer;
    int code = TqResult::kError;
    const bool bBaseGiven = pBase != nullptr;
    if (bBaseGiven) {
        first = *pBase;
        SetLastPointQuietly(first);
    }
    bool bDone = false;
    while (!bBaseGiven && !bDone) {
        m_userInput = CTqString();
        {
            CTqUserIOTracker tracker(pTracker);
            GetInput(&tracker, prompt, true, false, false, pExtra, pAnswer);
        }
        code = TqResult::kError;
        bool bHeldPoint = false;
        bool bHeldNumber = false;
        // A number or a point is never taken for a keyword.
        if (TqInputAnswer::IsType(pAnswer, OdResBuf::kRtString)) {
            const CTqString text = TrimmedAnswer(pAnswer->getString());
            bHeldPoint = readPoint(text, first, nullptr);
            bHeldNumber = !bHeldPoint && readReal(text);
            if (bHeldPoint || bHeldNumber)
                pAnswer->setString(text);
            else
                pAnswer = ProcessKeywords(text, nullptr, pExtra, true);
            code = TqResult::kText;
        }
        if (classify(pAnswer, bHeldPoint, first, bHeldNumber, code)) {
            bDone = true;
            break;
        }
        const int type = TqInputAnswer::TypeOf(pAnswer);
        if (type != OdResBuf::kRtString && TqInputAnswer::ClassOf(pAnswer) != OdDxfCode::Double
            && TqInputAnswer::ClassOf(pAnswer) != OdDxfCode::Point
            && !TakeAnswerText(pAnswer, code)) {
            bDone = true;
            break;
        }

        CTqUtils::ConvertToString(m_userInput, pAnswer.get());
        const OdDxfCode::Type kind = TqInputAnswer::ClassOf(pAnswer);
        if (kind == OdDxfCode::Double) {
            *pOutput = pAnswer->getDouble();
            const CTqString refusal = valueRefusal(*pOutput, true);
            if (refusal.isEmpty()) {
                bDone = true;
                break;
            }
            WriteRefusal(refusal);
            continue;
        }
        if (kind == OdDxfCode::Point) {
            first = pAnswer->getPoint3d();
            break;
        }
        WriteRefusal(pRefusal ? *pRefusal
                              : texts(QT_TRANSLATE_NOOP("CTqUserIOImpl",
                                                        "Requires valid numeric distance or two "
                                                        "points."),
                                      QT_TRANSLATE_NOOP("CTqUserIOImpl",
                                                        "Requires valid numeric distance or two "
                                                        "points, or option keyword.")));
    }

    if (!bDone) {
        if (!bBaseGiven)
            prompt = Translated("Specify second point: ");
        SetBasePoint(first);
        for (;;) {
            m_userInput = CTqString();
            CTqUserIOLineTracker band(pTracker, first, (flags & 32) != 0, bLineFlag);
            // TODO(dynamic input): before each wait the tooltip takes the
            // prompt again and its second-point mode (4 from the command's
            // base point, 9 from a typed first point); there is no tooltip
            // in this build.
            GetInput(&band, prompt, true, false, false, pExtra, pAnswer);
            code = TqResult::kError;
            bool bHeldPoint = false;
            if (TqInputAnswer::IsType(pAnswer, OdResBuf::kRtString)) {
                const CTqString text = TrimmedAnswer(pAnswer->getString());
                bHeldPoint = readPoint(text, second, &first);
                if (bHeldPoint)
                    pAnswer->setString(text);
                else
                    pAnswer = ProcessKeywords(text, &band, pExtra, true);
                code = TqResult::kText;
            }
            if (classify(pAnswer, bHeldPoint, second, false, code))
                break;
            const OdDxfCode::Type kind = TqInputAnswer::ClassOf(pAnswer);
            if (TqInputAnswer::TypeOf(pAnswer) != OdResBuf::kRtString && kind != OdDxfCode::Double
                && kind != OdDxfCode::Point) {
                TakeAnswerText(pAnswer, code);
                break;
            }

            CTqUtils::ConvertToString(m_userInput, pAnswer.get());
            if (kind == OdDxfCode::Double) {
                *pOutput = pAnswer->getDouble();
                // Typed after a typed first point, a negative value is a
                // length in the other direction.
                if (*pOutput < 0.0 && (flags & 4) && !bBaseGiven) {
                    *pOutput = -*pOutput;
                    code = TqResult::kSuccess;
                    break;
                }
                const CTqString refusal = valueRefusal(*pOutput, false);
                if (refusal.isEmpty())
                    break;
                WriteRefusal(refusal);
                continue;
            }
            if (kind == OdDxfCode::Point) {
                second = pAnswer->getPoint3d();
                OdGePoint3d from = first;
                if (flags & 64) {
                    from.z = 0.0;
                    second.z = 0.0;
                }
                if ((flags & 2) && from.isEqualTo(second, OdGeContext::gTol)) {
                    WriteRefusal(GetInitGetErrorPrompt(kCalledDistance));
                    continue;
                }
                *pOutput = from.distanceTo(second);
                code = TqResult::kSuccess;
                break;
            }
            WriteRefusal(pRefusal ? *pRefusal
                                  : texts(QT_TRANSLATE_NOOP("CTqUserIOImpl",
                                                            "Requires valid numeric distance or "
                                                            "second point."),
                                          QT_TRANSLATE_NOOP("CTqUserIOImpl",
                                                            "Requires valid numeric distance or "
                                                            "second point, or option keyword.")));
        }
    }

    lastPoint.Restore();
    Fire_EndGetDistance(code, *pOutput);
    return code;
}
