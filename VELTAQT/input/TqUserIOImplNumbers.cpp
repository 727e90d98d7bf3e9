#include "TqUserIOImpl.h"

#include <kernel/TqResult.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <kit/OdDxfCode.h>

#include <climits>
#include <cmath>

namespace
{

constexpr int kNoEmptyAnswer = 1;
constexpr int kNoZero = 2;
constexpr int kNoNegative = 4;
constexpr int kAnyText = 128;

bool isOfClass(const OdResBufPtr& pAnswer, OdDxfCode::Type type)
{
    return !pAnswer.isNull() && OdDxfCode::_getType(pAnswer->restype()) == type;
}

// A new answer of restype holding value.
template <typename Setter, typename T> OdResBufPtr answerOf(int restype, Setter set, const T& value)
{
    OdResBufPtr pAnswer = OdResBuf::newRb(restype);
    (pAnswer.get()->*set)(value);
    return pAnswer;
}

OdResBufPtr realAnswer(double value)
{
    return answerOf(OdResBuf::kRtDouble, &OdResBuf::setDouble, value);
}

OdResBufPtr integerAnswer(int value)
{
    return answerOf(OdResBuf::kRtInt32, &OdResBuf::setInt32, value);
}

// A real as a 32-bit integer, converted toward zero into value; false when
// the real is no such integer. Range and NaN are checked before the
// conversion, which has no defined result for them (value then keeps what
// it had).
bool toWholeInteger(double real, int& value)
{
    if (!std::isfinite(real))
        return false;
    const double truncated = std::trunc(real);
    if (truncated < static_cast<double>(INT_MIN) || truncated > static_cast<double>(INT_MAX))
        return false;
    value = static_cast<int>(truncated);
    return truncated == real;
}

// Refuses a number that the initget flags forbid (zero, negative: the
// refusal text of kind) or that lies outside the range (rangeRefusal);
// true for one the request takes.
template <typename T>
bool withinLimits(CTqUserIOImpl& userIO, T value, const CTqUserIO::CTqRange<T>* pRange,
    CTqUserIOImpl::eCalledFunction kind, const std::function<CTqString()>& rangeRefusal)
{
    const int flags = userIO.GetInitGetFlags();
    if ((value == 0 && (flags & kNoZero) != 0) || (value < 0 && (flags & kNoNegative) != 0)) {
        userIO.WriteRefusal(userIO.GetInitGetErrorPrompt(kind));
        return false;
    }
    if (pRange && !pRange->Contains(value)) {
        userIO.WriteRefusal(rangeRefusal());
        return false;
    }
    return true;
}

std::optional<int> acceptedIf(bool bAccepted)
{
    return bAccepted ? std::optional<int>(TqResult::kSuccess) : std::nullopt;
}

using Judging = CTqUserIOImpl::ScalarReading;

// How a number request reads the answers where reals and integers differ;
// judge tells whether the request takes a number of its class.
struct NumberReading {
    bool bHasDefault = false;
    // Typed text as a number of the request's class; null when it is none.
    std::function<OdResBufPtr(const CTqString& text)> convert;
    std::function<void()> takeDefault;
    std::function<std::optional<int>(const OdResBufPtr& pReal)> sentReal;
    std::function<OdResBufPtr(int value)> sentInteger;
    // Not echoed: a point, an angle, an entity.
    std::function<std::optional<int>(const OdResBufPtr& pAnswer)> other;
    Judging judge;
};

// A typed answer: converted, it is judged; text the conversion cannot read
// takes the default, goes to the command (-5005) or is judged as it is,
// and so refused.
std::optional<int> readTypedNumber(
    const OdResBufPtr& pAnswer, int initgetFlags, const NumberReading& reading)
{
    const CTqString text = pAnswer->getString();
    if (const OdResBufPtr pNumber = reading.convert(text))
        return reading.judge(pNumber);
    switch (CTqUserIOImpl::OnUnreadableNumber(text, reading.bHasDefault, initgetFlags)) {
    case CTqUserIOImpl::UnreadableNumber::TakeDefault:
        reading.takeDefault();
        return TqResult::kSuccess;
    case CTqUserIOImpl::UnreadableNumber::GiveText:
        return TqResult::kText;
    case CTqUserIOImpl::UnreadableNumber::Judge:
        break;
    }
    return reading.judge(pAnswer);
}

// One answer of a number request, echoed unless it is of no number kind:
// the request's result, or nothing when it was refused.
std::optional<int> readNumber(
    CTqUserIOImpl& userIO, const OdResBufPtr& pAnswer, const NumberReading& reading)
{
    switch (pAnswer->restype()) {
    case TqResult::kText:
        userIO.PrintParameter(pAnswer);
        return TqResult::kText;
    case OdResBuf::kRtString:
        userIO.PrintParameter(pAnswer);
        return readTypedNumber(pAnswer, userIO.GetInitGetFlags(), reading);
    case OdResBuf::kRtDouble: {
        userIO.PrintParameter(pAnswer);
        CTqString text;
        CTqUtils::ConvertToString(text, pAnswer.get());
        userIO.SetUserInput(text);
        return reading.sentReal(pAnswer);
    }
    case OdResBuf::kRtInt16:
    case OdResBuf::kRtInt32:
        userIO.PrintParameter(pAnswer);
        return reading.judge(reading.sentInteger(pAnswer->getInt32()));
    default:
        return reading.other(pAnswer);
    }
}

} // namespace

CTqUserIOImpl::UnreadableNumber CTqUserIOImpl::OnUnreadableNumber(
    const CTqString& text, bool bHasDefault, int initgetFlags)
{
    if (text.isEmpty() && bHasDefault)
        return UnreadableNumber::TakeDefault;
    if ((initgetFlags & kAnyText) != 0)
        return UnreadableNumber::GiveText;
    // A bare Enter is the command's to read unless the request forbids it.
    if (text.isEmpty() && (initgetFlags & kNoEmptyAnswer) == 0)
        return UnreadableNumber::GiveText;
    return UnreadableNumber::Judge;
}

int CTqUserIOImpl::GetDouble(const CTqString& prompt, const double* pDefault, double* pResult,
    CTqUserIO::CTqRange<double>* pRange, CTqEdInputTracker* pTracker, const CTqString& refusal,
    std::vector<CTqTracker*>* pExtra)
{
    const CTqString promptText = prompt;
    const bool bHasDefault = pDefault != nullptr;
    const double defaultValue = bHasDefault ? *pDefault : 0.0;
    if (pResult && pResult != pDefault)
        *pResult = 0.0;
    ScalarRequestScope request(
        this, kInputReal, promptText, true, [&] { Fire_BeginGetReal(pDefault); });

    double value = 0.0; // the last value read, refused ones included
    // 5100 for a number the request takes; else it says why not.
    const Judging judge = [&](const OdResBufPtr& pAnswer) -> std::optional<int> {
        if (m_userInput.isEmpty())
            CTqUtils::ConvertToString(m_userInput, pAnswer.get());
        if (!isOfClass(pAnswer, OdDxfCode::Double)) {
            if (!refusal.isEmpty())
                WriteRefusal(refusal);
            else if (HasKeywords())
                WriteRefusal(L"\n" + Translated("Requires numeric value or option keyword."));
            else
                WriteRefusal(L"\n" + Translated("Requires numeric value."));
            return std::nullopt;
        }
        value = pAnswer->getDouble();
        return acceptedIf(withinLimits(*this, value, pRange, kCalledReal, [&] {
            const QString text = HasKeywords()
                ? Translated("Requires a number between %1 and %2, or option keyword.")
                : Translated("Requires a number between %1 and %2.");
            return L"\n"
                + CTqString(text.arg(pRange->minimum, 0, 'g', -1, QLatin1Char(' '))
                                .arg(pRange->maximum, 0, 'g', -1, QLatin1Char(' ')));
        }));
    };
    NumberReading reading;
    reading.bHasDefault = bHasDefault;
    reading.convert = [this](const CTqString& text) {
        const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
        double read = 0.0;
        if (pFormatter && pFormatter->StringToReal(read, text, 1, 1) == TqResult::kSuccess)
            return realAnswer(read);
        return OdResBufPtr();
    };
    reading.takeDefault = [&] { value = defaultValue; };
    reading.sentReal = judge;
    reading.sentInteger = [](int sent) { return realAnswer(static_cast<double>(sent)); };
    reading.other = [&](const OdResBufPtr& pAnswer) -> std::optional<int> {
        // No number, told as such by its text.
        CTqString text;
        const int converted = CTqUtils::ConvertToString(text, pAnswer.get());
        m_userInput = text;
        if (converted != TqResult::kSuccess)
            return TqResult::kError;
        return judge(answerOf(OdResBuf::kRtString, &OdResBuf::setString, OdString(text)));
    };
    reading.judge = judge;
    const auto read = [&](const OdResBufPtr& pAnswer) {
        return readNumber(*this, pAnswer, reading);
    };
    const auto keepText = [this](CTqString& text) { m_userInput = text; };
    const int result = RunScalarPasses(pTracker, promptText, false, pExtra, read, keepText);
    if (pResult)
        *pResult = value;
    Fire_EndGetReal(result, value);
    return result;
}

int CTqUserIOImpl::GetInt(const CTqString& prompt, const int* pDefault, int* pResult,
    CTqUserIO::CTqRange<int>* pRange, CTqEdInputTracker* pTracker, const CTqString& refusal,
    std::vector<CTqTracker*>* pExtra)
{
    const CTqString promptText = prompt;
    const bool bHasDefault = pDefault != nullptr;
    const int defaultValue = bHasDefault ? *pDefault : 0;
    int scratch = 0;
    int& output = pResult ? *pResult : scratch;
    ScalarRequestScope request(
        this, kInputInteger, promptText, true, [&] { Fire_BeginGetInteger(pDefault); });

    // What is wrong with a value outside the range, or with no integer.
    const auto rangeRefusal = [&]() -> CTqString {
        const bool bKeywords = HasKeywords();
        QString text;
        if (!pRange) {
            text = bKeywords ? Translated("Requires an integer value or option keyword.")
                             : Translated("Requires an integer value.");
            return L"\n" + CTqString(text);
        }
        const qlonglong minimum = pRange->minimum;
        const qlonglong maximum = pRange->maximum;
        if (maximum - minimum == 1)
            text = bKeywords ? Translated("Requires %1 or %2 only, or option keyword.")
                             : Translated("Requires %1 or %2 only.");
        else
            text = bKeywords
                ? Translated("Requires an integer between %1 and %2, or an option keyword.")
                : Translated("Requires an integer between %1 and %2.");
        return L"\n"
            + CTqString(
                text.arg(minimum, 0, 10, QLatin1Char(' ')).arg(maximum, 0, 10, QLatin1Char(' ')));
    };
    // 5100 for an integer the request takes (it is then in the output);
    // else it says why not.
    const Judging judge = [&](const OdResBufPtr& pAnswer) -> std::optional<int> {
        CTqUtils::ConvertToString(m_userInput, pAnswer.get());
        if (!isOfClass(pAnswer, OdDxfCode::Integer32)) {
            WriteRefusal(!refusal.isEmpty() ? refusal : rangeRefusal());
            return std::nullopt;
        }
        output = pAnswer->getInt32();
        return acceptedIf(withinLimits(*this, output, pRange, kCalledInteger, rangeRefusal));
    };
    NumberReading reading;
    reading.bHasDefault = bHasDefault;
    // The formatter reads typed text straight into the output.
    reading.convert = [&](const CTqString& text) {
        const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
        if (pFormatter && pFormatter->StringToInt(output, text) == TqResult::kSuccess)
            return integerAnswer(output);
        return OdResBufPtr();
    };
    reading.takeDefault = [&] { output = defaultValue; };
    // A sent real must be a whole 32-bit number; anything else is an error
    // of the sender, not a typing slip to ask again for.
    reading.sentReal = [&](const OdResBufPtr& pReal) -> std::optional<int> {
        if (!toWholeInteger(pReal->getDouble(), output))
            return TqResult::kError;
        return judge(integerAnswer(output));
    };
    reading.sentInteger = integerAnswer;
    // A point, an entity: the command reads its text.
    reading.other = [this](const OdResBufPtr& pAnswer) -> std::optional<int> {
        if (CTqUtils::ConvertToString(m_userInput, pAnswer.get()) != TqResult::kSuccess)
            return TqResult::kError;
        return TqResult::kText;
    };
    reading.judge = judge;
    const auto read = [&](const OdResBufPtr& pAnswer) {
        return readNumber(*this, pAnswer, reading);
    };
    const auto keepText = [this](CTqString& text) { m_userInput = text; };
    const int result = RunScalarPasses(pTracker, promptText, false, pExtra, read, keepText);
    Fire_EndGetInteger(result, output);
    return result;
}

void CTqUserIOImpl::Fire_BeginGetReal(const double* pDefault)
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetReal, pDefault, this);
}

void CTqUserIOImpl::Fire_EndGetReal(int result, double value)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetReal, result, this, value);
}

void CTqUserIOImpl::Fire_BeginGetInteger(const int* pDefault)
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetInteger, pDefault, this);
}

void CTqUserIOImpl::Fire_EndGetInteger(int result, int value)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetInteger, result, this, value);
}
