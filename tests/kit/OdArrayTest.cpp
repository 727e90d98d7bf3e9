#include "support/TqPrinters.h"

#include <kit/OdArray.h>
#include <kit/OdIntArray.h>
#include <kit/OdList.h>
#include <kit/OdStringArray.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<int> items(const OdIntArray& array)
{
    return std::vector<int>(array.begin(), array.end());
}

} // namespace

TEST(OdArray, EditsKeepOrderAndReportIndices)
{
    OdIntArray array;
    EXPECT_EQ(array.append(10), 0u);
    EXPECT_EQ(array.append(30), 1u);
    array.insertAt(1, 20);
    array.insertAt(3, 40);                  // at the end: appends
    array.insertAt(0, 0);
    EXPECT_EQ(items(array), (std::vector<int>{0, 10, 20, 30, 40}));

    array.removeAt(2);
    EXPECT_EQ(items(array), (std::vector<int>{0, 10, 30, 40}));
    array.removeFirst().removeLast();
    EXPECT_EQ(items(array), (std::vector<int>{10, 30}));
    EXPECT_EQ(array.first(), 10);
    EXPECT_EQ(array.last(), 30);

    array.resize(4);
    EXPECT_EQ(items(array), (std::vector<int>{10, 30, 0, 0})) << "grown elements are zeroed";
    array.resize(1);
    EXPECT_EQ(items(array), (std::vector<int>{10}));

    OdIntArray other{1, 2, 3, 4, 5};
    other.removeSubArray(1, 3);
    EXPECT_EQ(items(other), (std::vector<int>{1, 5}));
}

TEST(OdArray, FindsFromAStartAndRemovesByValue)
{
    OdIntArray array{7, 8, 7, 9};
    OdIntArray::size_type index = 99;
    ASSERT_TRUE(array.find(7, index));
    EXPECT_EQ(index, 0u);
    ASSERT_TRUE(array.find(7, index, 1));
    EXPECT_EQ(index, 2u);
    index = 99;
    EXPECT_FALSE(array.find(6, index));
    EXPECT_EQ(index, 99u) << "a failed find leaves the index alone";
    EXPECT_FALSE(array.contains(8, 2));

    EXPECT_TRUE(array.remove(7, 1));
    EXPECT_EQ(items(array), (std::vector<int>{7, 8, 9}));
    EXPECT_FALSE(array.remove(42));
}

TEST(OdArray, CopiesAreIndependent)
{
    OdStringArray original;
    original.append(OdString(L"a"));
    original.append(OdString(L"b"));
    OdStringArray copy = original;
    copy[0] = OdString(L"changed");
    copy.append(OdString(L"c"));

    EXPECT_EQ(original.size(), 2u);
    EXPECT_EQ(original[0], OdString(L"a"));
    EXPECT_NE(copy, original);
    copy = original;
    EXPECT_EQ(copy, original);
}

TEST(OdArray, IndexOutsideTheArrayThrowsInvalidIndex)
{
    OdIntArray array{1, 2, 3};
    const OdIntArray& constArray = array;
    OdIntArray empty;
    struct Case
    {
        const char* what;
        std::function<void()> access;
    };
    const Case cases[] = {
        {"[] one past the end", [&] { array[3] = 0; }},
        {"const [] one past the end", [&] { (void)constArray[3]; }},
        {"at far outside", [&] { (void)array.at(1000); }},
        {"removeAt one past the end", [&] { array.removeAt(3); }},
        {"insertAt beyond the end", [&] { array.insertAt(4, 0); }},
        {"removeSubArray reversed", [&] { array.removeSubArray(2, 1); }},
        {"removeSubArray past the end", [&] { array.removeSubArray(1, 3); }},
        {"first of empty", [&] { (void)empty.first(); }},
        {"last of empty", [&] { (void)empty.last(); }},
        {"removeLast of empty", [&] { empty.removeLast(); }},
        {"setAt past the end", [&] { array.setAt(3, 9); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        try {
            row.access();
            ADD_FAILURE() << "no exception";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidIndex);
        }
    }
    EXPECT_EQ(items(array), (std::vector<int>{1, 2, 3})) << "a refused edit changes nothing";
}

TEST(OdArray, PhysicalLengthNeverHidesElements)
{
    OdIntArray array{1, 2, 3, 4};
    array.setPhysicalLength(16);
    EXPECT_GE(array.physicalLength(), 16u);
    EXPECT_EQ(items(array), (std::vector<int>{1, 2, 3, 4}));
    array.setPhysicalLength(2);
    EXPECT_EQ(items(array), (std::vector<int>{1, 2})) << "shrinking the storage drops the tail";
    EXPECT_EQ(array.asArrayPtr()[1], 2);
    array.clear();
    EXPECT_TRUE(array.isEmpty());
}

TEST(OdList, RemovesEveryMatchAndKeepsOrder)
{
    OdList<int> list;
    for (int value : {1, 2, 3, 2, 4})
        list.push_back(value);
    list.remove(2);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(list.contains(3));
    EXPECT_FALSE(list.contains(2));
}
