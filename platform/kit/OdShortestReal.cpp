#include "OdShortestReal.h"

#include <cstring>

// How the digits are found. A finite positive double is c * 2^q. Every real
// strictly inside half a step of it on either side (the ends too when c is
// even, as a reader rounds ties to even) reads back as it. With k chosen so
// that 10^k is at most the step 2^q, the value scaled by 10^-k has at most
// one digit more than the shortest decimal in that interval, so the answer
// is a candidate with one digit fewer, else the floor or the ceiling of the
// scaled value. The value and the ends of its interval are scaled once each,
// in quarter steps, by a 128-bit power of ten g(k) rounded up; the product
// is rounded to odd (its low bit set when bits were dropped), which keeps
// every comparison of it with an even integer exact. For binary64 the error
// of g(k) stays below the distance of any such product from an integer, so
// floors and exactness come out as with exact arithmetic.
namespace {

__extension__ typedef unsigned __int128 Wide;

// The small steps below run once or more for every real written.
#define OD_SHORTEST_INLINE inline __attribute__((always_inline))

constexpr int kMinQ = -1074;              // the exponent of subnormals
constexpr std::uint64_t kHidden = 1ull << 52;
constexpr int kMinK = -324;               // floor(log10(2^kMinQ))
constexpr int kMaxK = 292;                // floor(log10(2^971))
constexpr int kPowers = kMaxK - kMinK + 1;

// floor(q * log10(2)), floor(log10(3/4 * 2^q)) and floor(e * log2(10)), by
// a multiplication with the logarithm scaled to 2^41 (2^38) and rounded
// down; checked against exact arithmetic for |q|, |e| up to 1,100.
int floorLog10Pow2(int q)
{
    return static_cast<int>((q * 661971961083LL) >> 41);
}

int floorLog10ThreeQuartersPow2(int q)
{
    return static_cast<int>((q * 661971961083LL - 274743187321LL) >> 41);
}

int floorLog2Pow10(int e)
{
    return static_cast<int>((e * 913124641741LL) >> 38);
}

struct Power
{
    std::uint64_t high;
    std::uint64_t low;
};

// A non-negative integer of up to 1,280 bits, enough for 10^324 and for
// 2^1279 / 10^292 at 128 significant bits.
class BigNumber
{
public:
    static constexpr int kLimbs = 40;

    void setBit(int bit) { m_limbs[bit / 32] |= 1u << (bit % 32); }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }
    void divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const std::uint64_t dividend = remainder << 32 | m_limbs[i];
            m_limbs[i] = static_cast<std::uint32_t>(dividend / divisor);
            remainder = dividend % divisor;
        }
    }
    int bitLength() const
    {
        for (int i = kLimbs - 1; i >= 0; --i) {
            if (m_limbs[i] != 0)
                return i * 32 + 32 - __builtin_clz(m_limbs[i]);
        }
        return 0;
    }
    // The 128 bits from the highest set bit down (zeros below the number's
    // end), rounded down, plus one.
    Power topPlusOne() const
    {
        const int top = bitLength();
        Power power{0, 0};
        for (int i = 0; i < 128; ++i) {
            const int bit = top - 1 - i;
            const std::uint64_t set = bit >= 0 && (m_limbs[bit / 32] >> (bit % 32) & 1u) ? 1 : 0;
            if (i < 64)
                power.high |= set << (63 - i);
            else
                power.low |= set << (127 - i);
        }
        if (++power.low == 0)
            ++power.high;
        return power;
    }

private:
    std::uint32_t m_limbs[kLimbs] = {};
};

// g(k) = floor(10^-k * 2^-r) + 1 with r such that 2^127 <= g(k) < 2^128,
// i.e. r = floorLog2Pow10(-k) - 127. Computed once with exact integers:
// 10^-k itself for k <= 0, 2^1279 divided by ten k times for k > 0 (floors
// of floors of divisions by integers are the floor of the whole division).
class Powers
{
public:
    Powers()
    {
        BigNumber power;
        power.setBit(0);
        for (int k = 0; k >= kMinK; --k) {
            m_powers[k - kMinK] = power.topPlusOne();
            power.multiply(10);
        }
        BigNumber inverse;
        inverse.setBit(BigNumber::kLimbs * 32 - 1);
        for (int k = 1; k <= kMaxK; ++k) {
            inverse.divide(10);
            m_powers[k - kMinK] = inverse.topPlusOne();
        }
    }
    const Power& operator[](int k) const { return m_powers[k - kMinK]; }

private:
    Power m_powers[kPowers];
};

const Powers& powers()
{
    static const Powers table;
    return table;
}

// A product of g and a scaled value, 192 bits: the words above 2^128 and
// the 128 bits below.
struct Product
{
    Wide low;
    std::uint64_t high;
};

OD_SHORTEST_INLINE Product multiply(const Power& g, std::uint64_t scaled)
{
    const Wide low = static_cast<Wide>(g.low) * scaled;
    const Wide high = static_cast<Wide>(g.high) * scaled;
    const Wide middle = static_cast<Wide>(static_cast<std::uint64_t>(high)) + (low >> 64);
    return {middle << 64 | static_cast<std::uint64_t>(low),
            static_cast<std::uint64_t>(high >> 64) + static_cast<std::uint64_t>(middle >> 64)};
}

// g * 2^shift (shift 1 to 5): the product with a power of two, by shifts.
OD_SHORTEST_INLINE Product shifted(const Power& g, int shift)
{
    return {(static_cast<Wide>(g.high) << 64 | g.low) << shift, g.high >> (64 - shift)};
}

OD_SHORTEST_INLINE Product add(const Product& a, const Product& b)
{
    const Wide low = a.low + b.low;
    return {low, a.high + b.high + (low < a.low ? 1 : 0)};
}

OD_SHORTEST_INLINE Product subtract(const Product& a, const Product& b)
{
    return {a.low - b.low, a.high - b.high - (a.low < b.low ? 1 : 0)};
}

// floor(product / 2^128), its lowest bit set when the fraction dropped is
// not nothing. Bits of the fraction below 2^-64 are the error of g and are
// left out, so an exact integer product stays even.
OD_SHORTEST_INLINE std::uint64_t roundToOdd(const Product& product)
{
    return product.high | (static_cast<std::uint64_t>(product.low >> 64) != 0 ? 1 : 0);
}

// c * 2^q as digits * 10^exponent, the digits possibly with trailing
// zeros. Of c scaled by ten, adjust the exponent by -1 (adjust).
OD_SHORTEST_INLINE OdShortestReal::Decimal toDecimal(int q, std::uint64_t c, int adjust)
{
    // Whether the ends of the interval are left out: they read as the even
    // neighbour.
    const std::uint64_t out = c & 1;
    const std::uint64_t cb = c << 2;
    int k;
    // The ends are half a step (2 quarters) away; just above a power of
    // two the step below is half the step above.
    int halfStepBelow;
    if (c != kHidden || q == kMinQ) {
        halfStepBelow = 1;
        k = floorLog10Pow2(q);
    } else {
        halfStepBelow = 0;
        k = floorLog10ThreeQuartersPow2(q);
    }
    const int h = q + floorLog2Pow10(-k) + 1;   // 1 to 4
    const Power& g = powers()[k];
    // One multiplication: the ends differ from the value by g times a
    // power of two.
    const Product value = multiply(g, cb << h);
    const std::uint64_t vb = roundToOdd(value);
    const std::uint64_t vbl = roundToOdd(subtract(value, shifted(g, h + halfStepBelow)));
    const std::uint64_t vbr = roundToOdd(add(value, shifted(g, h + 1)));

    const std::uint64_t s = vb >> 2;
    // One digit fewer: at most one multiple of ten fits in the interval.
    const std::uint64_t shorter = s / 10 * 10;
    const bool shorterIn = vbl + out <= shorter << 2;
    const bool longerIn = ((shorter + 10) << 2) + out <= vbr;
    // Else s if only it fits, t if only it does, or the nearer, on a tie
    // the even one. For coordinates which of these it is follows no
    // pattern: all are worked out and one taken without a branch.
    const std::uint64_t t = s + 1;
    const bool sIn = vbl + out <= s << 2;
    const bool tIn = (t << 2) + out <= vbr;
    const std::uint64_t middle = (s + t) << 1;
    // Bitwise, not logical, operators: a compiler turns the short
    // circuits into branches.
    const unsigned below = vb < middle;
    const unsigned tie = vb == middle;
    const unsigned sEven = static_cast<unsigned>(~s & 1);
    const unsigned nearerS = below | (tie & sEven);
    const unsigned takeS = static_cast<unsigned>(sIn) & (static_cast<unsigned>(!tIn) | nearerS);
    const std::uint64_t nearest = s + (1 - takeS);
    // The candidate with a digit fewer, without its trailing zero; neither
    // s nor t ends in zero when they are taken (a multiple of ten in the
    // interval is the one with a digit fewer).
    const std::uint64_t fewer = s / 10 + (shorterIn ? 0 : 1);
    const std::uint64_t takeFewer = static_cast<std::uint64_t>(shorterIn != longerIn);
    const std::uint64_t mask = 0 - takeFewer;
    return {(fewer & mask) | (nearest & ~mask), k + adjust + static_cast<int>(takeFewer)};
}

OD_SHORTEST_INLINE OdShortestReal::Decimal decimalOf(std::uint64_t field, std::uint64_t fraction)
{
    OdShortestReal::Decimal decimal;
    if (field == 0) {
        // The smallest subnormals have too few bits for the error bound of
        // g(k): work at ten times the value, in a narrower interval that
        // still holds their shortest digits.
        decimal = fraction < 3 ? toDecimal(kMinQ, fraction * 10, -1) : toDecimal(kMinQ, fraction, 0);
    } else {
        const std::uint64_t c = fraction | kHidden;
        const int q = static_cast<int>(field) - 1075;
        // Whole numbers below 2^53 are their own shortest digits.
        if (q <= 0 && q >= -52 && (c & ((1ull << -q) - 1)) == 0)
            decimal = {c >> -q, 0};
        else
            decimal = toDecimal(q, c, 0);
    }
    while (decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr std::uint64_t kTens[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull, 1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull,
    1000000000000000ull, 10000000000000000ull, 100000000000000000ull, 1000000000000000000ull,
    10000000000000000000ull,
};

// The digits of value (not 0): from its bit length, log10(2) ~ 1233 / 4096
// guesses the count or one less.
OD_SHORTEST_INLINE int digitCount(std::uint64_t value)
{
    const int bits = 64 - __builtin_clzll(value);
    const int guess = (bits * 1233) >> 12;
    return guess + (value >= kTens[guess] ? 1 : 0);
}

OD_SHORTEST_INLINE void writePair(char* at, unsigned pair)
{
    std::memcpy(at, kPairs + pair * 2, 2);
}

// Eight digits, zeros in front, as two independent halves.
OD_SHORTEST_INLINE void writeEight(char* at, std::uint32_t value)
{
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    writePair(at, high / 100);
    writePair(at + 2, high % 100);
    writePair(at + 4, low / 100);
    writePair(at + 6, low % 100);
}

// Writes the count digits of value ending at end.
OD_SHORTEST_INLINE void writeDigits(char* end, std::uint64_t value, int count)
{
    while (count > 8) {
        writeEight(end - 8, static_cast<std::uint32_t>(value % 100000000));
        value /= 100000000;
        end -= 8;
        count -= 8;
    }
    std::uint32_t rest = static_cast<std::uint32_t>(value);
    while (count >= 2) {
        end -= 2;
        writePair(end, rest % 100);
        rest /= 100;
        count -= 2;
    }
    if (count == 1)
        end[-1] = static_cast<char>('0' + rest);
}

char* writeWide(char* out, Wide value)
{
    char digits[40];
    char* begin = digits + sizeof digits;
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    const std::size_t length = static_cast<std::size_t>(digits + sizeof digits - begin);
    std::memcpy(out, begin, length);
    return out + length;
}

} // namespace

OdShortestReal::Decimal OdShortestReal::decimal(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return decimalOf(bits >> 52 & 0x7FF, bits & (kHidden - 1));
}

char* OdShortestReal::format(char* out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // The sign without a branch: half the coordinates of a drawing are
    // negative, in no order a predictor could learn.
    *out = '-';
    out += bits >> 63;
    const std::uint64_t field = bits >> 52 & 0x7FF;
    const std::uint64_t fraction = bits & (kHidden - 1);
    if (field == 0x7FF) {
        std::memcpy(out, fraction != 0 ? "nan" : "inf", 3);
        return out + 3;
    }
    if (field == 0 && fraction == 0) {
        *out = '0';
        return out + 1;
    }
    const Decimal decimal = decimalOf(field, fraction);
    const int count = digitCount(decimal.digits);
    const int scientific = decimal.exponent + count - 1;   // of the first digit
    const int absScientific = scientific < 0 ? -scientific : scientific;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (absScientific >= 100 ? 3 : 2);
    int fixedLength;
    if (scientific < 0)
        fixedLength = count + 1 - scientific;
    else
        fixedLength = count <= scientific + 1 ? scientific + 1 : count + 1;

    if (fixedLength <= scientificLength) {
        if (decimal.exponent >= 0) {
            // A whole number, written at its exact value: past 2^53 the
            // shortest digits padded with zeros would be a different one.
            const int q = static_cast<int>(field) - 1075;
            if (decimal.exponent > 0 && q > 0)
                return writeWide(out, static_cast<Wide>(fraction | kHidden) << q);
            writeDigits(out + count, decimal.digits, count);
            std::memset(out + count, '0', static_cast<std::size_t>(decimal.exponent));
            return out + count + decimal.exponent;
        }
        if (scientific >= 0) {
            // Most reals written (coordinates): all 24 digit places filled
            // and the line put together by copies of fixed size, so the
            // number of digits on either side of the point costs no branch.
            const int whole = scientific + 1;
            char digits[48];
            const std::uint64_t high = decimal.digits / 100000000;
            writeEight(digits, static_cast<std::uint32_t>(high / 100000000));
            writeEight(digits + 8, static_cast<std::uint32_t>(high % 100000000));
            writeEight(digits + 16, static_cast<std::uint32_t>(decimal.digits % 100000000));
            const char* const first = digits + 24 - count;
            // Up to 8 whole digits the copies stay within kRoom and go
            // straight to out; a value of 10^8 or more is put together
            // first.
            if (whole <= 8) {
                std::memcpy(out, first, 16);
                out[whole] = '.';
                std::memcpy(out + whole + 1, first + whole, 16);
                return out + count + 1;
            }
            char line[kLongest + 16];
            std::memcpy(line, first, 16);
            line[whole] = '.';
            std::memcpy(line + whole + 1, first + whole, 16);
            std::memcpy(out, line, kLongest - 1);
            return out + count + 1;
        }
        const int zeros = -scientific - 1;
        out[0] = '0';
        out[1] = '.';
        std::memset(out + 2, '0', static_cast<std::size_t>(zeros));
        writeDigits(out + 2 + zeros + count, decimal.digits, count);
        return out + 2 + zeros + count;
    }

    // d[.ddd]e±XX
    writeDigits(out + 1 + count, decimal.digits, count);
    out[0] = out[1];
    char* end = out + 1;
    if (count > 1) {
        out[1] = '.';
        end = out + 1 + count;
    }
    *end++ = 'e';
    *end++ = scientific < 0 ? '-' : '+';
    if (absScientific >= 100) {
        *end++ = static_cast<char>('0' + absScientific / 100);
        writeDigits(end + 2, static_cast<std::uint64_t>(absScientific % 100), 2);
    } else {
        writeDigits(end + 2, static_cast<std::uint64_t>(absScientific), 2);
    }
    return end + 2;
}
