#include <kernel/TqAPI.h>

#include <kit/OdGePoint3d.h>

#include <gtest/gtest.h>

#include <cwchar>

namespace {

// The interface's own list operations, with the document operations left
// out.
class CTqListOnlyAPI : public CTqAPI
{
public:
    int zpk_cmdW(zpk_resbufW*) override { return -5001; }
    int zpk_getvarW(const wchar_t*, zpk_resbufW*) override { return -5001; }
    int zpk_setvarW(const wchar_t*, const zpk_resbufW*) override { return -5001; }
    int zpk_promptW(const wchar_t*) override { return -5001; }
    int zpk_rtosW(double, int, int, wchar_t*, unsigned long) override { return -5001; }
    int zpk_angtosW(double, int, int, wchar_t*, unsigned long) override { return -5001; }
};

int lengthOf(const zpk_resbufW* pList)
{
    int count = 0;
    for (; pList; pList = pList->next)
        ++count;
    return count;
}

} // namespace

// Every kind of value a result list of the input operations holds, in
// order, with texts copied: the caller's text may go at once.
TEST(TqAPIListTest, TheBuilderMakesOneNodePerPairInOrder)
{
    CTqListOnlyAPI api;
    const double point[3] = {1.5, -2.0, 3.25};
    wchar_t text[] = L"10,20";
    zpk_resbufW* pList = api.zpk_buildlistW(5003, 4, 5009, point, 5002, point, 5005, text, 5001,
                                            2.5, 5010, 70000, 5003, 70000, 5019, 0);
    text[0] = L'X';
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(lengthOf(pList), 8);
    const zpk_resbufW* p = pList;
    EXPECT_EQ(p->type, 5003);
    EXPECT_EQ(p->value.shortInt, 4);
    p = p->next;
    EXPECT_EQ(p->type, 5009);
    EXPECT_EQ(OdGePoint3d(p->value.point[0], p->value.point[1], p->value.point[2]),
              OdGePoint3d(1.5, -2.0, 3.25));
    p = p->next;
    EXPECT_EQ(p->type, 5002);
    EXPECT_EQ(p->value.point[2], 0.0) << "a 2D point has no z";
    p = p->next;
    EXPECT_EQ(p->type, 5005);
    EXPECT_STREQ(p->value.text, L"10,20");
    p = p->next;
    EXPECT_EQ(p->value.real, 2.5);
    p = p->next;
    EXPECT_EQ(p->value.longInt, 70000);
    p = p->next;
    EXPECT_EQ(p->value.shortInt, static_cast<std::int16_t>(70000)) << "the low 16 bits";
    EXPECT_EQ(p->next->type, 5019);
    EXPECT_EQ(api.zpk_relrbW(pList), 5100);
}

// A value the builder cannot take fails the whole list: nothing of it is
// handed out (and what was built is released).
TEST(TqAPIListTest, AListThatCannotBeBuiltIsNull)
{
    CTqListOnlyAPI api;
    EXPECT_EQ(api.zpk_buildlistW(0), nullptr) << "an empty list";
    EXPECT_EQ(api.zpk_buildlistW(5003, 1, 5005, static_cast<const wchar_t*>(nullptr), 0), nullptr)
        << "a null text";
    EXPECT_EQ(api.zpk_buildlistW(5003, 1, 5009, static_cast<const double*>(nullptr), 0), nullptr)
        << "a null point";
    EXPECT_EQ(api.zpk_buildlistW(5003, 1, 4711, 2, 0), nullptr) << "a type it does not know";
}

TEST(TqAPIListTest, StringsAreDuplicatedForTheCallerToFree)
{
    CTqListOnlyAPI api;
    const wchar_t* text = L"abc";
    wchar_t* pCopy = api.string_duplicateW(text);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, text);
    EXPECT_STREQ(pCopy, L"abc");
    // Freed the way a list's text is.
    zpk_resbufW* pNode = api.zpk_newrbW(5005);
    pNode->value.text = pCopy;
    api.zpk_relrbW(pNode);
    EXPECT_EQ(api.string_duplicateW(nullptr), nullptr);

    double out[3] = {0, 0, 0};
    CTqAPI::GetPointZPK(OdGePoint3d(1, 2, 3), out);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 3);
}
