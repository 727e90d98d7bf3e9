#include "support/TqPrinters.h"

#include <kernel/TqResBufVariant.h>
#include <kit/OdDbMemoryDwgFiler.h>
#include <kit/OdError.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Exact equality: NaN payloads and the sign of zero count, and points and
// vectors compare coordinate by coordinate rather than within a tolerance.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
template <typename T>
bool same(const T& a, const T& b)
{
    return a == b;
}
bool same(const double& a, const double& b)
{
    return sameBits(a, b);
}
bool same(const OdGePoint2d& a, const OdGePoint2d& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y);
}
bool same(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}
bool same(const OdGeVector3d& a, const OdGeVector3d& b)
{
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

OdDbDatabase* fakeDatabase()
{
    // Never dereferenced: an id only carries its database's address.
    return reinterpret_cast<OdDbDatabase*>(std::uintptr_t(0x4000));
}

// One value of one type: how to make the variant and whether a variant
// converts back to exactly that value through operator T.
struct Row
{
    const char* why;
    std::function<CTqResBufVariant()> make;
    std::function<bool(const CTqResBufVariant&)> holds;
};

template <typename T, typename Entry = T>
Row row(const char* why, T value)
{
    return Row{why, [value] { return CTqResBufVariant(Entry(value)); },
               [value](const CTqResBufVariant& variant) {
                   const T back = variant;
                   return same(back, value);
               }};
}

std::vector<Row> allTypes()
{
    return {
        row<short>("short minimum", SHRT_MIN),
        row<int>("int minimum", INT_MIN),
        row<unsigned int>("unsigned int maximum", UINT_MAX),
        row<unsigned short, int>("unsigned short enters as int", USHRT_MAX),
        row<bool>("bool true travels as 1", true),
        row<bool>("bool false travels as 0", false),
        row<signed char>("signed char minimum", SCHAR_MIN),
        row<double>("NaN", std::numeric_limits<double>::quiet_NaN()),
        row<double>("negative zero", -0.0),
        row<double>("largest real", std::numeric_limits<double>::max()),
        row<OdCodePageId>("code page", CP_UTF_8),
        row<OdDb::LineWeight>("negative line weight", OdDb::kLnWtByLwDefault),
        row<OdDb::ProxyImage>("proxy image", OdDb::kProxyBoundingBox),
        row<OdString>("empty string", OdString()),
        row<OdString>("string beyond the BMP", OdString(L"x\U0001F600\u00e9")),
        row<OdGePoint2d>("2D point", OdGePoint2d(-1.25, 1e-300)),
        row<OdGePoint3d>("3D point with negative zero", OdGePoint3d(1.0, 2.5, -0.0)),
        row<OdGeVector3d>("vector", OdGeVector3d(0.0, -0.6, 0.8)),
        row<OdDbObjectId>("null object id", OdDbObjectId::kNull),
        row<OdDbObjectId>("object id of a database",
                          OdDbObjectId(OdDbHandle(0xABCDEF0123ull), fakeDatabase())),
        row<OdDbDate, OdTimeStamp>("date with milliseconds",
                                   OdTimeStamp(12, 31, 2026, 23, 59, 59, 999)),
        row<OdDbDate, OdTimeStamp>("date just after midnight",
                                   OdTimeStamp(1, 1, 1970, 0, 0, 0, 1)),
    };
}

std::vector<OdUInt8> written(const CTqResBufVariant& variant)
{
    OdDbMemoryDwgFiler filer;
    variant.Write(&filer);
    return filer.bytes();
}

void expectInvalidInput(const char* why, const std::function<void()>& convert)
{
    SCOPED_TRACE(why);
    try {
        convert();
        ADD_FAILURE() << "the conversion must be refused";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eInvalidInput);
    }
}

} // namespace

// A variable read through its result buffer, with the buffer's owner letting
// go right away, gives back the value it was set to.
TEST(TqResBufVariant, ValueSurvivesResultBuffer)
{
    for (const Row& row : allTypes()) {
        SCOPED_TRACE(row.why);
        const CTqResBufVariant original = row.make();
        const CTqResBufVariant back(original.GetResBuf(), nullptr);
        EXPECT_TRUE(row.holds(back));
    }
}

// Undo writes the old value and reads it into a variant made from int 0:
// the value and its type come back, so writing it again gives the same bytes.
TEST(TqResBufVariant, ValueAndTypeSurviveFiler)
{
    for (const Row& row : allTypes()) {
        SCOPED_TRACE(row.why);
        const CTqResBufVariant original = row.make();
        OdDbMemoryDwgFiler filer;
        original.Write(&filer);
        const OdUInt64 end = filer.tell();
        filer.seek(0, OdDb::kSeekFromStart);
        CTqResBufVariant back(0);
        back.Read(&filer);
        EXPECT_EQ(filer.tell(), end);
        EXPECT_TRUE(row.holds(back));
        EXPECT_EQ(written(back), filer.bytes());
    }
}

TEST(TqResBufVariant, BufferCodesSuitTheKitsVariableAccessors)
{
    struct Code { const char* why; CTqResBufVariant value; int restype; };
    const Code codes[] = {
        {"short", CTqResBufVariant(short(3)), OdResBuf::kRtInt16},
        {"bool as a short", CTqResBufVariant(true), OdResBuf::kRtInt16},
        {"int", CTqResBufVariant(3), OdResBuf::kRtInt32},
        {"real", CTqResBufVariant(0.5), OdResBuf::kRtDouble},
        {"text", CTqResBufVariant(OdString(L"a")), OdResBuf::kRtString},
        {"3D point", CTqResBufVariant(OdGePoint3d()), OdResBuf::kRtPoint3d},
        {"object id", CTqResBufVariant(OdDbObjectId::kNull), 330},
    };
    for (const Code& code : codes) {
        SCOPED_TRACE(code.why);
        const OdResBufPtr pRb = code.value.GetResBuf();
        EXPECT_EQ(pRb->restype(), code.restype);
        EXPECT_EQ(pRb->next().get(), nullptr);
    }
    EXPECT_EQ(CTqResBufVariant(true).GetResBuf()->getInt16(), 1);
    // The buffer is the caller's own: changing it leaves a second one alone.
    const CTqResBufVariant value(7);
    const OdResBufPtr pFirst = value.GetResBuf();
    pFirst->setInt32(8);
    EXPECT_EQ(value.GetResBuf()->getInt32(), 7);
}

// A value of another kind, or out of the asked type's range, is refused
// rather than bent into something else; the variant keeps its value.
TEST(TqResBufVariant, MismatchedConversionThrowsInvalidInput)
{
    const CTqResBufVariant text(OdString(L"12"));
    expectInvalidInput("text as int", [&] { const int value = text; (void)value; });
    const CTqResBufVariant real(2.0);
    expectInvalidInput("real as short", [&] { const short value = real; (void)value; });
    const CTqResBufVariant wide(70000);
    expectInvalidInput("out of range", [&] { const short value = wide; (void)value; });
    const CTqResBufVariant negative(-1);
    expectInvalidInput("negative as unsigned",
                       [&] { const unsigned int value = negative; (void)value; });
    const CTqResBufVariant point(OdGePoint3d(1.0, 2.0, 3.0));
    expectInvalidInput("3D point off the plane as 2D",
                       [&] { const OdGePoint2d value = point; (void)value; });
    const CTqResBufVariant empty(OdResBufPtr(), nullptr);
    expectInvalidInput("empty buffer", [&] { const int value = empty; (void)value; });
    EXPECT_EQ(static_cast<int>(wide), 70000);

    OdResBufPtr pChunk = OdResBuf::newRb(310);
    expectInvalidInput("binary chunk buffer",
                       [&] { CTqResBufVariant variant(pChunk, nullptr); });
}

TEST(TqResBufVariant, ReadRefusesUnknownTagAndShortStreamKeepingValue)
{
    OdDbMemoryDwgFiler filer;
    filer.wrInt16(999);
    filer.wrInt16(12);                      // a known tag with no value after it
    filer.seek(0, OdDb::kSeekFromStart);
    CTqResBufVariant variant(5);
    try {
        variant.Read(&filer);
        ADD_FAILURE() << "an unknown tag must be refused";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eFilerError);
    }
    EXPECT_EQ(filer.tell(), 0u);
    filer.seek(2, OdDb::kSeekFromStart);
    EXPECT_THROW(variant.Read(&filer), OdError);
    EXPECT_EQ(filer.tell(), 2u);
    EXPECT_EQ(static_cast<int>(variant), 5);
}
