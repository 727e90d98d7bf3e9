#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbMemoryDwgFiler.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Exact equality of reals: NaN payloads and the sign of zero count.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

OdDbDatabase* fakeDatabase(std::uintptr_t address)
{
    // Never dereferenced: ids only carry the database's address.
    return reinterpret_cast<OdDbDatabase*>(address);
}

void expectEndOfFile(const std::function<void()>& read)
{
    try {
        read();
        ADD_FAILURE() << "reading past the end must throw";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eEndOfFile);
    }
}

} // namespace

// Every primitive written in one stream comes back value for value, in order,
// with the extremes of each width and the awkward reals and strings.
TEST(OdDbMemoryDwgFiler, EveryPrimitiveReadsBackInOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const OdString nonBmp(L"A\U0001F600\u00e9");
    const OdDbObjectId id(OdDbHandle(0x1F4A), fakeDatabase(0x1000));
    const unsigned char blob[] = {0, 1, 0xFE, 0xFF};
    int anchor = 0;

    OdDbMemoryDwgFiler filer;
    filer.wrBool(true);
    filer.wrBool(false);
    filer.wrInt8(std::numeric_limits<OdInt8>::min());
    filer.wrInt16(std::numeric_limits<OdInt16>::min());
    filer.wrInt16(-1);
    filer.wrInt32(std::numeric_limits<OdInt32>::min());
    filer.wrInt64(std::numeric_limits<OdInt64>::max());
    filer.wrDouble(nan);
    filer.wrDouble(-0.0);
    filer.wrDouble(1e-310);
    filer.wrString(OdString());
    filer.wrString(nonBmp);
    filer.wrPoint2d(OdGePoint2d(1.5, -2.5));
    filer.wrPoint3d(OdGePoint3d(1.0, 2.0, -0.0));
    filer.wrVector3d(OdGeVector3d(0.0, 0.0, 1.0));
    filer.wrBytes(blob, sizeof blob);
    filer.wrSoftPointerId(id);
    filer.wrHardPointerId(OdDbObjectId::kNull);
    filer.wrSoftOwnershipId(id);
    filer.wrHardOwnershipId(id);
    filer.wrAddress(&anchor);
    const OdUInt64 end = filer.tell();
    EXPECT_EQ(end, filer.length());

    filer.seek(0, OdDb::kSeekFromStart);
    EXPECT_TRUE(filer.rdBool());
    EXPECT_FALSE(filer.rdBool());
    EXPECT_EQ(filer.rdInt8(), std::numeric_limits<OdInt8>::min());
    EXPECT_EQ(filer.rdInt16(), std::numeric_limits<OdInt16>::min());
    EXPECT_EQ(filer.rdInt16(), -1);
    EXPECT_EQ(filer.rdInt32(), std::numeric_limits<OdInt32>::min());
    EXPECT_EQ(filer.rdInt64(), std::numeric_limits<OdInt64>::max());
    EXPECT_TRUE(sameBits(filer.rdDouble(), nan));
    EXPECT_TRUE(sameBits(filer.rdDouble(), -0.0));
    EXPECT_TRUE(sameBits(filer.rdDouble(), 1e-310));
    EXPECT_EQ(filer.rdString(), OdString());
    EXPECT_EQ(filer.rdString(), nonBmp);
    const OdGePoint2d point2d = filer.rdPoint2d();
    EXPECT_TRUE(sameBits(point2d.x, 1.5) && sameBits(point2d.y, -2.5));
    const OdGePoint3d point3d = filer.rdPoint3d();
    EXPECT_TRUE(sameBits(point3d.z, -0.0));
    EXPECT_TRUE(filer.rdVector3d() == OdGeVector3d(0.0, 0.0, 1.0));
    unsigned char readBlob[sizeof blob] = {};
    filer.rdBytes(readBlob, sizeof readBlob);
    EXPECT_EQ(std::memcmp(readBlob, blob, sizeof blob), 0);
    EXPECT_EQ(filer.rdSoftPointerId(), id);
    EXPECT_TRUE(filer.rdHardPointerId().isNull());
    EXPECT_EQ(filer.rdSoftOwnershipId(), id);
    EXPECT_EQ(filer.rdHardOwnershipId().database(), fakeDatabase(0x1000));
    EXPECT_EQ(filer.rdAddress(), &anchor);
    EXPECT_EQ(filer.tell(), end);
}

TEST(OdDbMemoryDwgFiler, BytesAreLittleEndianAndStringsUtf8WithLength)
{
    OdDbMemoryDwgFiler filer;
    filer.wrInt32(0x01020304);
    filer.wrString(OdString(L"\u00e9"));
    const std::vector<OdUInt8> expected = {4, 3, 2, 1, 2, 0, 0, 0, 0xC3, 0xA9};
    EXPECT_EQ(filer.bytes(), expected);
}

// The undo driver remembers a record's start, reads part of it and jumps
// back or past it; writing after a seek overwrites in place.
TEST(OdDbMemoryDwgFiler, SeekAndTellMoveWithinTheStream)
{
    OdDbMemoryDwgFiler filer;
    filer.wrInt16(1);
    const OdUInt64 second = filer.tell();
    filer.wrInt16(2);
    filer.wrInt16(3);
    EXPECT_EQ(second, 2u);

    filer.seek(static_cast<OdInt64>(second), OdDb::kSeekFromStart);
    EXPECT_EQ(filer.rdInt16(), 2);
    filer.seek(-2, OdDb::kSeekFromEnd);
    EXPECT_EQ(filer.rdInt16(), 3);
    filer.seek(-4, OdDb::kSeekFromCurrent);
    filer.wrInt16(20);                      // overwrites the 2, length unchanged
    EXPECT_EQ(filer.length(), 6u);
    filer.seek(0, OdDb::kSeekFromStart);
    EXPECT_EQ(filer.rdInt16(), 1);
    EXPECT_EQ(filer.rdInt16(), 20);
    EXPECT_EQ(filer.rdInt16(), 3);

    // Out of range: refused and the position kept.
    EXPECT_THROW(filer.seek(-1, OdDb::kSeekFromStart), OdError);
    EXPECT_THROW(filer.seek(1, OdDb::kSeekFromEnd), OdError);
    EXPECT_EQ(filer.tell(), 6u);
}

// A short read refuses with end of file and leaves the position where it
// was, so the caller can still seek to the next record.
TEST(OdDbMemoryDwgFiler, ReadingPastTheEndThrowsAndKeepsThePosition)
{
    OdDbMemoryDwgFiler filer;
    filer.wrInt16(7);
    filer.wrInt32(100);                     // a string length with no text after it
    filer.seek(0, OdDb::kSeekFromStart);
    EXPECT_EQ(filer.rdInt16(), 7);
    expectEndOfFile([&] { filer.rdString(); });
    EXPECT_EQ(filer.tell(), 2u);
    expectEndOfFile([&] { filer.rdInt64(); });
    expectEndOfFile([&] { filer.rdPoint3d(); });
    expectEndOfFile([&] { filer.rdSoftPointerId(); });
    EXPECT_EQ(filer.tell(), 2u);
    EXPECT_EQ(filer.rdInt32(), 100);
    expectEndOfFile([&] { filer.rdBool(); });

    OdDbMemoryDwgFiler empty;
    expectEndOfFile([&] { empty.rdInt8(); });
    unsigned char byte = 0;
    expectEndOfFile([&] { empty.rdBytes(&byte, 1); });
}

using OdDbMemoryDwgFilerClasses = KitStarted;

// A class entry names the class: it reads back as the registered class and
// a class unregistered meanwhile is refused rather than guessed.
TEST_F(OdDbMemoryDwgFilerClasses, ClassEntryReadsBackTheRegisteredClass)
{
    OdDbMemoryDwgFiler filer;
    filer.wrClass(TestCircle::desc());
    filer.wrClass(nullptr);
    filer.wrClass(TestSquare::desc());
    deleteOdRxClass(TestSquare::desc());

    filer.seek(0, OdDb::kSeekFromStart);
    EXPECT_EQ(filer.rdClass(), TestCircle::desc());
    EXPECT_EQ(filer.rdClass(), nullptr);
    const OdUInt64 before = filer.tell();
    try {
        filer.rdClass();
        ADD_FAILURE() << "an unregistered class must be refused";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotRegistered);
    }
    EXPECT_EQ(filer.tell(), before);
}
