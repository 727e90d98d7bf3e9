#pragma once

#include "TqExport.h"

#include <cstddef>
#include <cstdint>

// The shortest decimal text of a double that reads back as the same double,
// laid out exactly as std::to_chars(first, last, value) lays it out: the
// shorter of fixed and scientific notation (fixed on a tie), whole numbers
// in fixed notation at their exact value, "inf" and "nan" as words.
//
// The digits come from one multiplication of the value and its rounding
// interval by a 128-bit power of ten, rounded to odd so that comparisons
// with decimal candidates stay exact; no search over digit counts.
class TQ_EXPORT OdShortestReal
{
public:
    // The longest text, "-2.2250738585072014e-308", is 24 characters.
    static constexpr std::size_t kLongest = 24;
    // The room format needs: the digits of most values go to their places
    // in pieces of fixed size, which may write a few bytes past the end.
    static constexpr std::size_t kRoom = 32;

    // Writes the text of value at out, which has room for kRoom bytes;
    // gives the end.
    static char* format(char* out, double value);

    // A finite positive value as digits * 10^exponent, with the fewest
    // digits that read back as it (the nearest such, on a tie the even
    // one) and no trailing zeros.
    struct Decimal
    {
        std::uint64_t digits;
        int exponent;
    };
    static Decimal decimal(double value);
};
