#include "OdDbDieselEngineEx.h"

#include <kernel/TqAPI.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>
#include <kernel/TqUtilsBase.h>

#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdSysVarInfo.h>
#include <kit/OdTimeStamp.h>

#include <QString>

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <limits>
#include <type_traits>
#include <vector>

#include <locale.h>

namespace {

// The kernel's and the extension interface's code of success.
// Function results are written into buffers of this many characters.
constexpr std::size_t kResultBuffer = 256;
// What a formatting buffer of RTOS and ANGTOS holds.
constexpr unsigned long kUnitsBuffer = 100;
const wchar_t kOverflow[] = L" $(++)";

// How deep EVAL calls are inside each other, across every engine: an EVAL
// may reach another engine's text through GETVAR or GETENV.
int s_nEvalDepth = 0;

// Numbers are read and printed with a point whatever the user's locale:
// DIESEL text is shared between machines.
class CNumericCLocale
{
public:
    CNumericCLocale()
    {
        static const locale_t s_cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        m_previous = s_cLocale ? uselocale(s_cLocale) : locale_t(0);
    }
    ~CNumericCLocale()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CNumericCLocale(const CNumericCLocale&) = delete;
    CNumericCLocale& operator=(const CNumericCLocale&) = delete;

private:
    locale_t m_previous = locale_t(0);
};

// Formats into a text of at most size - 1 characters.
std::wstring ddswprintf(std::size_t size, const wchar_t* format, ...)
{
    CNumericCLocale cLocale;
    std::vector<wchar_t> buffer(kResultBuffer);
    for (;;) {
        va_list arguments;
        va_start(arguments, format);
        const int written = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
        va_end(arguments);
        if (written >= 0) {
            std::wstring text(buffer.data(), static_cast<std::size_t>(written));
            if (text.size() > size - 1)
                text.resize(size - 1);
            return text;
        }
        // A wide print tells no length when it runs out of room.
        if (buffer.size() > 65536)
            return std::wstring();
        buffer.resize(buffer.size() * 4);
    }
}

// The number of fields converted.
int ddswscanf(const std::wstring& in, const wchar_t* format, void* pValue)
{
    CNumericCLocale cLocale;
    return std::swscanf(in.c_str(), format, pValue);
}

std::wstring upperCase(const std::wstring& text)
{
    return QString::fromStdWString(text).toUpper().toStdWString();
}

bool startsWithNoCase(const std::wstring& text, std::size_t pos, const wchar_t* code)
{
    for (std::size_t i = 0; code[i]; ++i) {
        if (pos + i >= text.size() || std::towupper(text[pos + i]) != std::towupper(code[i]))
            return false;
    }
    return true;
}

bool fitsInt(double value)
{
    return std::isfinite(value) && value >= std::numeric_limits<int>::min()
           && value <= std::numeric_limits<int>::max();
}

std::wstring integerText(long long value)
{
    return ddswprintf(kResultBuffer, L"%lld", value);
}

// The extension-interface object of the active document; null without one.
CTqAPI* activeDocumentApi()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    CTqDocument* pDocument = pManager ? pManager->GetActiveDocument() : nullptr;
    return pDocument ? pDocument->GetTqAPI() : nullptr;
}

// The picture codes of EDTIME, each replaced by part of the date.
enum class PictureCode
{
    kMonthName,
    kMonthShort,
    kWeekdayName,
    kWeekdayShort,
    kAmPm,
    kYear,
    kDayPadded,
    kHourPadded,
    kMinutes,
    kMonthPadded,
    kSeconds,
    kYearShort,
    kDay,
    kHour,
    kMonth,
};

// Tried in this order at every place of the picture, letter case ignored:
// longer codes before the codes they start with.
const struct
{
    const wchar_t* text;
    PictureCode code;
} kPictureCodes[] = {
    {L"MONTH", PictureCode::kMonthName}, {L"MON", PictureCode::kMonthShort},
    {L"DDDD", PictureCode::kWeekdayName}, {L"DDD", PictureCode::kWeekdayShort},
    {L"AM/PM", PictureCode::kAmPm},      {L"A/P", PictureCode::kAmPm},
    {L"YYYY", PictureCode::kYear},       {L"DD", PictureCode::kDayPadded},
    {L"HH", PictureCode::kHourPadded},   {L"MM", PictureCode::kMinutes},
    {L"MO", PictureCode::kMonthPadded},  {L"SS", PictureCode::kSeconds},
    {L"YY", PictureCode::kYearShort},    {L"D", PictureCode::kDay},
    {L"H", PictureCode::kHour},          {L"M", PictureCode::kMonth},
};

const wchar_t* const kMonthNames[] = {L"January", L"February", L"March",     L"April",
                                      L"May",     L"June",     L"July",      L"August",
                                      L"September", L"October", L"November", L"December"};
const wchar_t* const kWeekdayNames[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                        L"Thursday", L"Friday", L"Saturday"};

// The text of one picture code for the time stamp.
std::wstring pictureField(PictureCode code, const std::wstring& picture, std::size_t pos,
                          const OdTimeStamp& stamp, bool bTwelveHour)
{
    const int month = stamp.month();
    const int hour = stamp.hour();
    int shownHour = hour;
    if (bTwelveHour) {
        shownHour = hour % 12;
        if (shownHour == 0)
            shownHour = 12;
    }
    switch (code) {
    case PictureCode::kMonthName:
        return kMonthNames[month - 1];
    case PictureCode::kMonthShort:
        return std::wstring(kMonthNames[month - 1], 3);
    case PictureCode::kWeekdayName:
    case PictureCode::kWeekdayShort: {
        // Day 0 of the Julian period was a Monday.
        const long long sundayBased = static_cast<long long>(stamp.julianDay()) + 1;
        const int weekday = static_cast<int>(((sundayBased % 7) + 7) % 7);
        const std::wstring name = kWeekdayNames[weekday];
        return code == PictureCode::kWeekdayName ? name : name.substr(0, 3);
    }
    case PictureCode::kAmPm: {
        const bool bLower = std::iswlower(picture[pos]) != 0;
        std::wstring text(1, hour >= 12 ? (bLower ? L'p' : L'P') : (bLower ? L'a' : L'A'));
        if (picture[pos + 1] != L'/')
            text += picture[pos + 1];
        return text;
    }
    case PictureCode::kYear:
        return ddswprintf(kResultBuffer, L"%02d", int(stamp.year()));
    case PictureCode::kDayPadded:
        return ddswprintf(kResultBuffer, L"%02d", int(stamp.day()));
    case PictureCode::kHourPadded:
        return ddswprintf(kResultBuffer, L"%02d", shownHour);
    case PictureCode::kMinutes:
        return ddswprintf(kResultBuffer, L"%02d", int(stamp.minute()));
    case PictureCode::kMonthPadded:
        return ddswprintf(kResultBuffer, L"%02d", month);
    case PictureCode::kSeconds:
        return ddswprintf(kResultBuffer, L"%02d", int(stamp.second()));
    case PictureCode::kYearShort:
        return ddswprintf(kResultBuffer, L"%02d", stamp.year() % 100);
    case PictureCode::kDay:
        return ddswprintf(kResultBuffer, L"%d", int(stamp.day()));
    case PictureCode::kHour:
        return ddswprintf(kResultBuffer, L"%d", shownHour);
    case PictureCode::kMonth:
        return ddswprintf(kResultBuffer, L"%d", month);
    }
    return std::wstring();
}

} // namespace

const OdDbDieselEngineEx::FunctionEntry OdDbDieselEngineEx::s_functions[29] = {
    {L"+", &OdDbDieselEngineEx::f_plus},
    {L"-", &OdDbDieselEngineEx::f_minus},
    {L"*", &OdDbDieselEngineEx::f_times},
    {L"/", &OdDbDieselEngineEx::f_divide},
    {L"=", &OdDbDieselEngineEx::f_equal},
    {L"<", &OdDbDieselEngineEx::f_less},
    {L">", &OdDbDieselEngineEx::f_greater},
    {L"!=", &OdDbDieselEngineEx::f_notequal},
    {L"<=", &OdDbDieselEngineEx::f_lessequal},
    {L">=", &OdDbDieselEngineEx::f_greaterequal},
    {L"AND", &OdDbDieselEngineEx::f_and},
    {L"EQ", &OdDbDieselEngineEx::f_eq},
    {L"EVAL", &OdDbDieselEngineEx::f_eval},
    {L"FIX", &OdDbDieselEngineEx::f_fix},
    {L"IF", &OdDbDieselEngineEx::f_if},
    {L"INDEX", &OdDbDieselEngineEx::f_index},
    {L"NTH", &OdDbDieselEngineEx::f_nth},
    {L"OR", &OdDbDieselEngineEx::f_or},
    {L"STRFILL", &OdDbDieselEngineEx::f_strfill},
    {L"STRLEN", &OdDbDieselEngineEx::f_strlen},
    {L"SUBSTR", &OdDbDieselEngineEx::f_substr},
    {L"UPPER", &OdDbDieselEngineEx::f_upper},
    {L"XOR", &OdDbDieselEngineEx::f_xor},
    {L"EDTIME", &OdDbDieselEngineEx::f_edtime},
    {L"GETENV", &OdDbDieselEngineEx::f_getenv},
    {L"TIME", &OdDbDieselEngineEx::f_time},
    {L"GETVAR", &OdDbDieselEngineEx::f_getvar},
    {L"RTOS", &OdDbDieselEngineEx::f_rtos},
    {L"ANGTOS", &OdDbDieselEngineEx::f_angtos},
};

OdDbDieselEngineEx::OdDbDieselEngineEx(CTqDatabase* pDatabase) : m_pDatabase(pDatabase)
{
}

CTqDatabase* OdDbDieselEngineEx::GetTqDatabase() const
{
    return CTqDatabase::cast(m_pDatabase.get()).get();
}

int OdDbDieselEngineEx::diesel(const std::wstring& in, std::wstring& out)
{
    out.clear();
    bool bQuoted = false;
    std::size_t pos = 0;
    for (;;) {
        if (out.size() > kMaxText) {
            out += kOverflow;
            return 0;
        }
        if (pos >= in.size())
            return bQuoted ? -1 : 0;
        const wchar_t c = in[pos];
        if (c == L'"') {
            if (bQuoted && pos + 1 < in.size() && in[pos + 1] == L'"') {
                out += L'"';
                pos += 2;
            } else {
                bQuoted = !bQuoted;
                ++pos;
            }
            continue;
        }
        if (bQuoted || c != L'$' || pos + 1 >= in.size() || in[pos + 1] != L'(') {
            out += c;
            ++pos;
            continue;
        }
        ++pos;
        std::vector<std::wstring> parts;
        const bool bWellFormed = macromode(in, pos, parts);
        std::wstring value;
        const CallResult result = bWellFormed ? macrovalue(parts, value) : kMalformed;
        const int consumed = static_cast<int>(pos);
        if (result == kMalformed) {
            out += L"$?";
            return consumed;
        }
        if (out.size() + value.size() > kMaxText) {
            out += kOverflow;
            return consumed;
        }
        out += value;
        if (result == kFailed)
            return consumed;
    }
}

bool OdDbDieselEngineEx::macromode(const std::wstring& in, std::size_t& pos,
                                   std::vector<std::wstring>& parts)
{
    parts.assign(1, std::wstring());
    // The parts share one argument buffer, each ended by a terminator.
    std::size_t bufferLength = 0;
    bool bQuoted = false;
    int level = 0;
    for (std::size_t i = pos + 1; i < in.size(); ++i) {
        const wchar_t c = in[i];
        if (c == L'"') {
            if (bQuoted && i + 1 < in.size() && in[i + 1] == L'"') {
                ++i;
            } else {
                bQuoted = !bQuoted;
                continue;
            }
        } else if (!bQuoted && c == L'(') {
            ++level;
        } else if (!bQuoted && c == L')') {
            if (level == 0) {
                pos = i + 1;
                return true;
            }
            --level;
        } else if (!bQuoted && c == L',' && level == 0) {
            if (static_cast<int>(parts.size()) == kMaxParts)
                return false;
            parts.emplace_back();
            if (++bufferLength > kMaxText)
                return false;
            continue;
        }
        parts.back() += c;
        if (++bufferLength > kMaxText)
            return false;
    }
    pos = in.size();
    return false;
}

OdDbDieselEngineEx::CallResult OdDbDieselEngineEx::macrovalue(
    const std::vector<std::wstring>& parts, std::wstring& out)
{
    out.clear();
    std::wstring name;
    if (parts.empty() || diesel(parts[0], name) > 0)
        return kMalformed;
    name = upperCase(name);
    const FunctionEntry* pEntry = nullptr;
    for (const FunctionEntry& entry : s_functions) {
        if (name == entry.name) {
            pEntry = &entry;
            break;
        }
    }
    if (!pEntry) {
        out = L" $(" + name + L")?? ";
        return kFailed;
    }
    std::wstring argv[kMaxParts - 1];
    const int argc = static_cast<int>(parts.size()) - 1;
    for (int i = 0; i < argc; ++i)
        argv[i] = parts[i + 1];
    switch ((this->*pEntry->function)(argc, argv, out)) {
    case kValue:
        return kDone;
    case kErrorText:
        return kFailed;
    default:
        out = L" $(" + name + L",?" L"?) ";
        return kFailed;
    }
}

std::wstring OdDbDieselEngineEx::mledreal(double value)
{
    std::wstring text = ddswprintf(kResultBuffer, L"%.12f", value);
    if (text.find(L'.') == std::wstring::npos || text.find(L'E') != std::wstring::npos)
        return text;
    while (text.size() >= 2 && text.back() == L'0' && text[text.size() - 2] != L'.')
        text.pop_back();
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

int OdDbDieselEngineEx::Value(const std::wstring& argument, std::wstring& value,
                              std::wstring& out)
{
    if (diesel(argument, value) > 0) {
        out = value;
        return kErrorText;
    }
    return kValue;
}

int OdDbDieselEngineEx::Number(const std::wstring& argument, double& value, std::wstring& out)
{
    std::wstring text;
    if (const int result = Value(argument, text, out); result != kValue)
        return result;
    return ddswscanf(text, L"%lf", &value) == 1 ? kValue : kWrongArguments;
}

int OdDbDieselEngineEx::Number(const std::wstring& argument, int& value, std::wstring& out)
{
    std::wstring text;
    if (const int result = Value(argument, text, out); result != kValue)
        return result;
    return ddswscanf(text, L"%i", &value) == 1 ? kValue : kWrongArguments;
}

template <typename T>
int OdDbDieselEngineEx::Fold(int argc, const std::wstring* argv, std::wstring& out,
                             T noArguments, T (*combine)(T, T))
{
    T total = noArguments;
    for (int i = 0; i < argc; ++i) {
        T value{};
        if (const int result = Number(argv[i], value, out); result != kValue)
            return result;
        total = i == 0 ? value : combine(total, value);
    }
    // Reals print as DIESEL prints numbers, integers with "%d".
    if constexpr (std::is_same_v<T, double>)
        out = mledreal(total);
    else
        out = integerText(total);
    return kValue;
}

int OdDbDieselEngineEx::Comparison(int argc, const std::wstring* argv, std::wstring& out,
                                   bool (*holds)(double, double))
{
    if (argc != 2)
        return kWrongArguments;
    double first = 0.0;
    double second = 0.0;
    if (const int result = Number(argv[0], first, out); result != kValue)
        return result;
    if (const int result = Number(argv[1], second, out); result != kValue)
        return result;
    out = integerText(holds(first, second) ? 1 : 0);
    return kValue;
}

int OdDbDieselEngineEx::f_plus(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<double>(argc, argv, out, 0.0, [](double a, double b) { return a + b; });
}

int OdDbDieselEngineEx::f_minus(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<double>(argc, argv, out, 0.0, [](double a, double b) { return a - b; });
}

int OdDbDieselEngineEx::f_times(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<double>(argc, argv, out, 1.0, [](double a, double b) { return a * b; });
}

int OdDbDieselEngineEx::f_divide(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<double>(argc, argv, out, 1.0, [](double a, double b) { return a / b; });
}

int OdDbDieselEngineEx::f_equal(int argc, const std::wstring* argv, std::wstring& out)
{
    return Comparison(argc, argv, out, [](double a, double b) { return std::fabs(a - b) < 1e-10; });
}

int OdDbDieselEngineEx::f_less(int argc, const std::wstring* argv, std::wstring& out)
{
    return Comparison(argc, argv, out, [](double a, double b) { return a < b; });
}

int OdDbDieselEngineEx::f_greater(int argc, const std::wstring* argv, std::wstring& out)
{
    return Comparison(argc, argv, out, [](double a, double b) { return a > b; });
}

int OdDbDieselEngineEx::f_notequal(int argc, const std::wstring* argv, std::wstring& out)
{
    return Comparison(argc, argv, out,
                      [](double a, double b) { return std::fabs(a - b) >= 1e-10; });
}

int OdDbDieselEngineEx::f_lessequal(int argc, const std::wstring* argv, std::wstring& out)
{
    return Comparison(argc, argv, out, [](double a, double b) { return a <= b; });
}

int OdDbDieselEngineEx::f_greaterequal(int argc, const std::wstring* argv, std::wstring& out)
{
    return Comparison(argc, argv, out, [](double a, double b) { return a >= b; });
}

int OdDbDieselEngineEx::f_and(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<int>(argc, argv, out, 1, [](int a, int b) { return a & b; });
}

int OdDbDieselEngineEx::f_or(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<int>(argc, argv, out, 0, [](int a, int b) { return a | b; });
}

int OdDbDieselEngineEx::f_xor(int argc, const std::wstring* argv, std::wstring& out)
{
    return Fold<int>(argc, argv, out, 0, [](int a, int b) { return a ^ b; });
}

int OdDbDieselEngineEx::f_eq(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 2)
        return kWrongArguments;
    std::wstring first;
    std::wstring second;
    if (const int result = Value(argv[0], first, out); result != kValue)
        return result;
    if (const int result = Value(argv[1], second, out); result != kValue)
        return result;
    out = integerText(first == second ? 1 : 0);
    return kValue;
}

int OdDbDieselEngineEx::f_eval(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 1 || s_nEvalDepth >= kMaxEvalDepth)
        return kWrongArguments;
    // Restored however the evaluation ends, so that one refused EVAL does
    // not refuse the next string's.
    const int previousDepth = s_nEvalDepth;
    s_nEvalDepth = previousDepth + 1;
    std::wstring text;
    int result = Value(argv[0], text, out);
    if (result == kValue)
        result = Value(text, out, out);
    s_nEvalDepth = previousDepth;
    return result;
}

int OdDbDieselEngineEx::f_fix(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 1)
        return kWrongArguments;
    double value = 0.0;
    if (const int result = Number(argv[0], value, out); result != kValue)
        return result;
    if (!fitsInt(std::trunc(value)))
        return kWrongArguments;
    out = integerText(static_cast<int>(std::trunc(value)));
    return kValue;
}

int OdDbDieselEngineEx::f_if(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 2 && argc != 3)
        return kWrongArguments;
    int condition = 0;
    if (const int result = Number(argv[0], condition, out); result != kValue)
        return result;
    if (condition != 0)
        return Value(argv[1], out, out);
    if (argc == 3)
        return Value(argv[2], out, out);
    out.clear();
    return kValue;
}

int OdDbDieselEngineEx::f_index(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 2)
        return kWrongArguments;
    int wanted = 0;
    if (const int result = Number(argv[0], wanted, out); result != kValue)
        return result;
    if (wanted < 0)
        return kWrongArguments;
    std::wstring list;
    if (const int result = Value(argv[1], list, out); result != kValue)
        return result;
    std::size_t start = 0;
    for (int field = 0; field < wanted; ++field) {
        const std::size_t comma = list.find(L',', start);
        if (comma == std::wstring::npos) {
            out.clear();
            return kValue;
        }
        start = comma + 1;
    }
    const std::size_t end = list.find(L',', start);
    out = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    return kValue;
}

int OdDbDieselEngineEx::f_nth(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc < 2)
        return kWrongArguments;
    int wanted = 0;
    if (const int result = Number(argv[0], wanted, out); result != kValue)
        return result;
    if (wanted < 0 || wanted >= argc - 1)
        return kWrongArguments;
    return Value(argv[wanted + 1], out, out);
}

int OdDbDieselEngineEx::f_strfill(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 2)
        return kWrongArguments;
    std::wstring text;
    if (const int result = Value(argv[0], text, out); result != kValue)
        return result;
    int count = 0;
    if (const int result = Number(argv[1], count, out); result != kValue)
        return result;
    out.clear();
    if (text.empty())
        return kValue;
    for (int i = 0; i < count; ++i) {
        if (out.size() + text.size() > kMaxText - 1) {
            out = kOverflow;
            return kErrorText;
        }
        out += text;
    }
    return kValue;
}

int OdDbDieselEngineEx::f_strlen(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 1)
        return kWrongArguments;
    std::wstring text;
    if (const int result = Value(argv[0], text, out); result != kValue)
        return result;
    out = integerText(static_cast<long long>(text.size()));
    return kValue;
}

int OdDbDieselEngineEx::f_substr(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 2 && argc != 3)
        return kWrongArguments;
    std::wstring text;
    if (const int result = Value(argv[0], text, out); result != kValue)
        return result;
    int start = 0;
    if (const int result = Number(argv[1], start, out); result != kValue)
        return result;
    int count = -1;
    if (argc == 3) {
        if (const int result = Number(argv[2], count, out); result != kValue)
            return result;
        if (count <= 0) {
            out.clear();
            return kValue;
        }
    }
    if (start < 1 || static_cast<std::size_t>(start) > text.size()) {
        out.clear();
        return kValue;
    }
    out = text.substr(static_cast<std::size_t>(start) - 1,
                      count < 0 ? std::wstring::npos : static_cast<std::size_t>(count));
    return kValue;
}

int OdDbDieselEngineEx::f_upper(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 1)
        return kWrongArguments;
    std::wstring text;
    if (const int result = Value(argv[0], text, out); result != kValue)
        return result;
    out = upperCase(text);
    return kValue;
}

int OdDbDieselEngineEx::f_edtime(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 2)
        return kWrongArguments;
    double date = 0.0;
    if (const int result = Number(argv[0], date, out); result != kValue)
        return result;
    std::wstring picture;
    if (const int result = Value(argv[1], picture, out); result != kValue)
        return result;
    OdTimeStamp stamp;
    try {
        if (std::fabs(date) < 1e-10) {
            stamp.getUniversalTime();
            stamp.universalToLocal();
        } else {
            // A given date is a local one, as DATE gives it, and keeps its
            // time of day: the clock in a status line shows the time.
            stamp.setJulianDate(date);
        }
    } catch (const OdError&) {
        return kWrongArguments;
    }
    const bool bTwelveHour = picture.find(L"AM/PM") != std::wstring::npos
                             || picture.find(L"A/P") != std::wstring::npos
                             || picture.find(L"am/pm") != std::wstring::npos
                             || picture.find(L"a/p") != std::wstring::npos;
    out.clear();
    std::size_t pos = 0;
    while (pos < picture.size()) {
        if (out.size() > kMaxText) {
            out += kOverflow;
            return kErrorText;
        }
        bool bReplaced = false;
        for (const auto& code : kPictureCodes) {
            if (startsWithNoCase(picture, pos, code.text)) {
                out += pictureField(code.code, picture, pos, stamp, bTwelveHour);
                pos += std::wcslen(code.text);
                bReplaced = true;
                break;
            }
        }
        if (!bReplaced)
            out += picture[pos++];
    }
    if (out.size() > kMaxText) {
        out += kOverflow;
        return kErrorText;
    }
    return kValue;
}

int OdDbDieselEngineEx::f_getenv(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 1)
        return kWrongArguments;
    std::wstring name;
    if (const int result = Value(argv[0], name, out); result != kValue)
        return result;
    const std::wstring value = CTqUtilsBase::getenvW(name.c_str()).toStdWString();
    if (value.size() >= kMaxText) {
        out = kOverflow;
        return kErrorText;
    }
    out = value;
    return kValue;
}

int OdDbDieselEngineEx::f_time(int argc, const std::wstring* /*argv*/, std::wstring& out)
{
    if (argc != 0)
        return kWrongArguments;
    const OdTimeStamp now(OdTimeStamp::kInitUniversalTime);
    out = ddswprintf(kResultBuffer, L"%ld", static_cast<long>(now.packedValue()));
    return kValue;
}

int OdDbDieselEngineEx::f_getvar(int argc, const std::wstring* argv, std::wstring& out)
{
    if (argc != 1)
        return kWrongArguments;
    std::wstring name;
    if (const int result = Value(argv[0], name, out); result != kValue)
        return result;
    const std::size_t first = name.find_first_not_of(L" \"'");
    const std::size_t last = name.find_last_not_of(L" \"'");
    name = first == std::wstring::npos ? std::wstring()
                                       : upperCase(name.substr(first, last - first + 1));

    out.clear();
    if (!m_pDatabase) {
        // Without a drawing the variables read as a new drawing has them.
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
        try {
            if (pHost)
                m_pDatabase = pHost->createDatabase(true, OdDb::kEnglish);
        } catch (const OdError&) {
            m_pDatabase = nullptr;
        }
        if (!m_pDatabase)
            return kValue;
    }
    OdRxDictionary* pVariables = odrxSysVarDictionary();
    const OdSysVarInfoPtr pEntry =
        pVariables ? OdSysVarInfo::cast(pVariables->getAt(OdString(name))) : OdSysVarInfoPtr();
    if (!pEntry || !pEntry->m_getFn)
        return kWrongArguments;
    OdResBufPtr pValue;
    try {
        pValue = pEntry->m_getFn(m_pDatabase.get());
        if (pValue && pEntry->m_mapTypeFn)
            pEntry->m_mapTypeFn(m_pDatabase.get(), pValue.get(), 0);
    } catch (const OdError&) {
        return kWrongArguments;
    }
    if (!pValue)
        return kWrongArguments;
    const CTqDatabase* pDb = GetTqDatabase();
    CTqString text;
    if (CTqUtils::ConvertToString(text, pValue.get(), pDb ? pDb->GetUnitsFormatter() : nullptr,
                                  0)
        != TqResult::kSuccess)
        return kWrongArguments;
    out = text.toStdWString();
    return kValue;
}

int OdDbDieselEngineEx::Units(int argc, const std::wstring* argv, std::wstring& out,
                              bool bAngle)
{
    if (argc < 1 || argc > 3)
        return kWrongArguments;
    double numbers[] = {0.0, 2.0, 2.0};   // value, mode, precision
    for (int i = 0; i < argc; ++i) {
        if (const int result = Number(argv[i], numbers[i], out); result != kValue)
            return result;
    }
    if (!fitsInt(numbers[1]) || !fitsInt(numbers[2]))
        return kWrongArguments;
    const int mode = static_cast<int>(numbers[1]);
    const int precision = static_cast<int>(numbers[2]);
    out.clear();
    CTqAPI* pApi = activeDocumentApi();
    if (!pApi)
        return kValue;
    wchar_t buffer[kUnitsBuffer] = {};
    const int result = bAngle
                           ? pApi->zpk_angtosW(numbers[0], mode, precision, buffer, kUnitsBuffer)
                           : pApi->zpk_rtosW(numbers[0], mode, precision, buffer, kUnitsBuffer);
    if (result == TqResult::kSuccess)
        out = buffer;
    return kValue;
}

int OdDbDieselEngineEx::f_rtos(int argc, const std::wstring* argv, std::wstring& out)
{
    return Units(argc, argv, out, false);
}

int OdDbDieselEngineEx::f_angtos(int argc, const std::wstring* argv, std::wstring& out)
{
    return Units(argc, argv, out, true);
}
