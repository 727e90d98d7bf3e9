#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>
#include <kit/OdString.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <type_traits>

// The validity rules of the variable table, as the typed setters evaluate
// them on a new value. The table writes each rule as one of the TQ_RULE_...
// forms below; a setter computes its flag as Accepts(value, rule).
//
// Integer bounds are exact over the whole type: no value below the low end
// passes, negative ones included. Real bounds accept both ends. No real
// rule accepts a NaN: it would never compare equal to the stored value, so
// every set of it would announce and record a change.
class TQ_EXPORT CTqVariableRules
{
public:
    struct Any
    {
    };
    template <typename Bound>
    struct Range
    {
        Bound low;
        Bound high;
    };
    template <typename Bound>
    struct Min
    {
        Bound low;
    };
    struct Listed
    {
        std::initializer_list<long long> values;
    };
    struct Folder
    {
    };
    // The object id opens for read, erased objects included.
    struct Opens
    {
    };

    template <typename Bound>
    static Range<Bound> MakeRange(Bound low, Bound high) { return {low, high}; }
    template <typename Bound>
    static Min<Bound> MakeMin(Bound low) { return {low}; }

    template <typename T>
    static bool Accepts(const T& value, Any) { return !IsNaN(value); }

    template <typename T, typename Bound>
    static bool Accepts(const T& value, const Range<Bound>& rule)
    {
        if (IsNaN(value))
            return false;
        return Number(value) >= rule.low && Number(value) <= rule.high;
    }

    template <typename T, typename Bound>
    static bool Accepts(const T& value, const Min<Bound>& rule)
    {
        return !IsNaN(value) && Number(value) >= rule.low;
    }

    template <typename T>
    static bool Accepts(const T& value, const Listed& rule)
    {
        const long long number = static_cast<long long>(value);
        return std::find(rule.values.begin(), rule.values.end(), number) != rule.values.end();
    }

    // Names an existing folder; an empty text names the working folder.
    static bool Accepts(const OdString& value, Folder) { return IsDirExists(value); }

    static bool Accepts(const OdDbObjectId& value, Opens);

    // Whether text names an existing folder, relative texts taken from the
    // working folder; a file is no folder.
    static bool IsDirExists(const OdString& text);

private:
    template <typename T>
    static bool IsNaN(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::isnan(value);
        else
            return false;
    }

    // Integers and enumerations compare as 64-bit numbers, reals as reals.
    template <typename T>
    static auto Number(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>)
            return value;
        else
            return static_cast<long long>(value);
    }
};

// The forms the variable table writes its rules in.
#define TQ_RULE_ANY() CTqVariableRules::Any{}
#define TQ_RULE_RANGE(low, high) CTqVariableRules::MakeRange(low, high)
#define TQ_RULE_MIN(low) CTqVariableRules::MakeMin(low)
#define TQ_RULE_SET(...) CTqVariableRules::Listed{{__VA_ARGS__}}
#define TQ_RULE_FOLDER() CTqVariableRules::Folder{}
#define TQ_RULE_SPECIAL_opens CTqVariableRules::Opens{}
#define TQ_RULE_SPECIAL(name) TQ_RULE_SPECIAL_##name
