#include "support/TqPrinters.h"

#include <sysvars/TqVariablesConversion.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using C = CTqVariablesConversion;

struct IntegerRow
{
    const wchar_t* text;
    long long int8, uint8, int16, uint16, int32, uint32;
};

// Expected values of every integer converter for one settings text.
const IntegerRow kIntegers[] = {
    //  text           int8  uint8  int16   uint16  int32         uint32
    {L"0", 0, 0, 0, 0, 0, 0},
    {L"7", 7, 7, 7, 7, 7, 7},
    {L"-1", -1, 255, -1, 65535, -1, 4294967295LL},
    {L"200", -56, 200, 200, 200, 200, 200},
    {L"40000", 64, 64, -25536, 40000, 40000, 40000},
    {L"2147483647", -1, 255, -1, 65535, 2147483647, 2147483647},
    {L"-2147483648", 0, 0, 0, 0, -2147483648LL, 2147483648LL},
    {L"3000000000", 0, 0, 0, 0, 0, 3000000000LL},
    {L"4294967295", 0, 0, 0, 0, 0, 4294967295LL},
    {L"4294967296", 0, 0, 0, 0, 0, 0},
    {L"1.5", 0, 0, 0, 0, 0, 0},
    {L"0x10", 0, 0, 0, 0, 0, 0},
    {L"abc", 0, 0, 0, 0, 0, 0},
    {L"", 0, 0, 0, 0, 0, 0},
    {L" 12", 12, 12, 12, 12, 12, 12},
};

} // namespace

TEST(CTqVariablesConversion, IntegersKeepTheirLowBits)
{
    for (const IntegerRow& row : kIntegers) {
        SCOPED_TRACE(OdString(row.text).toUtf8());
        const CTqString text(row.text);
        EXPECT_EQ(C::ConvertToOdInt8(text), row.int8);
        EXPECT_EQ(C::ConvertToOdUInt8(text), row.uint8);
        EXPECT_EQ(C::ConvertToOdInt16(text), row.int16);
        EXPECT_EQ(C::ConvertToOdUInt16(text), row.uint16);
        EXPECT_EQ(C::ConvertToOdInt32(text), row.int32);
        EXPECT_EQ(C::ConvertToOdUInt32(text), row.uint32)
            << "every unsigned 32-bit value written reads back";
    }
}

TEST(CTqVariablesConversion, EnumerationsTakeAnyIntegerUnchecked)
{
    EXPECT_EQ(C::ConvertToODTDB_LINEWEIGHT(L"-3"), static_cast<OdDb::LineWeight>(-3));
    EXPECT_EQ(C::ConvertToODTDB_LINEWEIGHT(L"7"), static_cast<OdDb::LineWeight>(7));
    EXPECT_EQ(C::ConvertToODTDB_PROXYIMAGE(L"5"), static_cast<OdDb::ProxyImage>(5));
}

TEST(CTqVariablesConversion, BooleanWords)
{
    struct Row
    {
        const wchar_t* text;
        bool value;
    };
    const Row rows[] = {
        {L"on", true},    {L"On", true},   {L"ON", true},   {L"1", true},
        {L"true", true},  {L"TRUE", true}, {L"Off", false}, {L"0", false},
        {L"false", false}, {L"yes", false}, {L"2", false},  {L"", false},
        {L" on", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.text).toUtf8());
        EXPECT_EQ(C::ConvertToODTBOOL(row.text), row.value);
        EXPECT_EQ(C::ConvertTobool(row.text), row.value);
    }
}

TEST(CTqVariablesConversion, RealsInTheCLocale)
{
    struct Row
    {
        const wchar_t* text;
        double value;
    };
    const Row rows[] = {
        {L"0.55", 0.55}, {L"1e-3", 0.001}, {L"-2.5E2", -250.0}, {L"abc", 0.0},
        {L"0,5", 0.0},   {L"", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(OdString(row.text).toUtf8());
        EXPECT_EQ(C::ConvertTodouble(row.text), row.value);
        EXPECT_EQ(C::ConvertToODTDIST(row.text), row.value);
        EXPECT_EQ(C::ConvertToODTUNITLESS4(row.text), row.value);
    }
    EXPECT_EQ(C::ConvertToODTUNITLESS4(L"0.1"), 0.1) << "no rounding on the way";
}

TEST(CTqVariablesConversion, TextsComeThroughWhole)
{
    EXPECT_EQ(C::ConvertToOdString(L"simplex.shx"), OdString(L"simplex.shx"));
    EXPECT_EQ(C::ConvertToOdString(L"Schrift \u00e4\u4e2d\U0001F600"),
              OdString(L"Schrift \u00e4\u4e2d\U0001F600"));
    EXPECT_TRUE(C::ConvertToOdString(L"").isEmpty());
}
