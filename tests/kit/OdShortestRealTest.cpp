#include <kit/OdShortestReal.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string standardText(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string ourText(double value)
{
    // Room beyond kRoom, filled, so a write past it shows as a changed byte.
    char text[OdShortestReal::kRoom + 8];
    std::memset(text, '#', sizeof text);
    char* end = OdShortestReal::format(text, value);
    EXPECT_LE(end - text, static_cast<std::ptrdiff_t>(OdShortestReal::kLongest));
    EXPECT_EQ(std::string(text + OdShortestReal::kRoom, 8), std::string(8, '#'));
    return std::string(text, static_cast<std::size_t>(end - text));
}

// Compares the text of each value, and of its neighbours and its negation,
// with the standard library's; stops at the first few that differ.
class AgreesWithStandard
{
public:
    void check(double value)
    {
        checkOne(value);
        checkOne(-value);
    }
    void checkWithNeighbours(double value)
    {
        check(value);
        check(std::nextafter(value, 0.0));
        check(std::nextafter(value, std::numeric_limits<double>::infinity()));
    }
    int checked() const { return m_nChecked; }

private:
    void checkOne(double value)
    {
        ++m_nChecked;
        if (m_nFailures > 10)
            return;
        const std::string expected = standardText(value);
        const std::string actual = ourText(value);
        if (expected != actual) {
            ++m_nFailures;
            ADD_FAILURE() << "bits 0x" << std::hex << bitsOf(value) << ": expected " << expected << ", got "
                          << actual;
        }
    }

    int m_nChecked = 0;
    int m_nFailures = 0;
};

TEST(OdShortestReal, HardCasesReadAsTheStandardLibraryWritesThem)
{
    AgreesWithStandard agree;
    // Zeros, limits, the special values.
    for (double value : {0.0, DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON, 1.0, 0.1, 0.2, 0.3, 1.0 / 3.0,
                         std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        agree.checkWithNeighbours(value);
    // Every power of ten and of two, where the digit search is at an edge
    // and the interval below a power of two is half the one above.
    for (int e = -324; e <= 308; ++e)
        agree.checkWithNeighbours(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
    for (int e = -1074; e <= 1023; ++e)
        agree.checkWithNeighbours(std::ldexp(1.0, e));
    // The smallest subnormals, with the fewest bits, and the largest.
    for (std::uint64_t bits = 1; bits < 100000; ++bits)
        agree.check(fromBits(bits));
    for (std::uint64_t bits = (1ull << 52) - 1000; bits < (1ull << 52) + 1000; ++bits)
        agree.check(fromBits(bits));
    // Whole numbers: small ones, those near 2^53 where the step becomes 2,
    // and round ones up to 1e23 where fixed and scientific notation swap
    // and fixed notation needs the exact value past 2^53.
    for (int i = 0; i < 100000; ++i)
        agree.check(i);
    for (std::int64_t i = -1000; i <= 1000; ++i)
        agree.check(static_cast<double>((std::int64_t(1) << 53) + i));
    for (int digits = 1; digits <= 999; digits += (digits < 100 ? 1 : 7)) {
        double scale = 1.0;
        for (int e = 0; e <= 23; ++e, scale *= 10.0)
            agree.checkWithNeighbours(digits * scale);
    }
    // Short decimals around the swaps near 1e-5 and 1e-4 and at every
    // scale, and halfway cases whose shortest digits tie.
    for (int digits = 1; digits <= 99999; digits += (digits < 1000 ? 1 : 97)) {
        for (int e = -9; e <= -1; ++e) {
            const std::string text = std::to_string(digits) + "e" + std::to_string(e);
            agree.checkWithNeighbours(std::strtod(text.c_str(), nullptr));
        }
    }
    for (int e = -320; e <= 300; e += 7) {
        for (const char* mantissa : {"5", "25", "125", "4.9406564584124654", "9.999999999999999", "1.7976931348623157",
                                     "2.2250738585072014", "9007199254740993", "1.00000000000000011102230246251565"}) {
            const std::string text = std::string(mantissa) + "e" + std::to_string(e);
            agree.checkWithNeighbours(std::strtod(text.c_str(), nullptr));
        }
    }
    EXPECT_GT(agree.checked(), 500000);   // every loop ran
}

// Bit patterns spread over every exponent, and short decimals at random
// scales (the fewer-digits path). Larger runs are in the benchmark.
TEST(OdShortestReal, RandomValuesReadAsTheStandardLibraryWritesThem)
{
    AgreesWithStandard agree;
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 1000000; ++i) {
        const double value = fromBits(random());
        if (!std::isnan(value))
            agree.check(value);
    }
    std::uniform_int_distribution<int> exponent(-330, 310);
    std::uniform_int_distribution<std::uint64_t> digits(1, 99999999);
    for (int i = 0; i < 100000; ++i) {
        const std::string text = std::to_string(digits(random)) + "e" + std::to_string(exponent(random));
        agree.check(std::strtod(text.c_str(), nullptr));
    }
}

TEST(OdShortestReal, DecimalIsTheShortestNearestWithoutTrailingZeros)
{
    struct Row
    {
        double value;
        std::uint64_t digits;
        int exponent;
    };
    const Row rows[] = {
        {1.0, 1, 0},
        {1500.0, 15, 2},
        {0.1, 1, -1},
        {DBL_TRUE_MIN, 5, -324},
        {DBL_MAX, 17976931348623157, 292},
        {9007199254740993.0, 9007199254740992, 0},   // read to the even neighbour
        {123456789012345678.0, 12345678901234568, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const OdShortestReal::Decimal decimal = OdShortestReal::decimal(row.value);
        EXPECT_EQ(decimal.digits, row.digits);
        EXPECT_EQ(decimal.exponent, row.exponent);
    }
}

} // namespace
