#include "support/TqPrinters.h"

#include <kit/OdDxfCode.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Walks two chains in step; equal when every node is.
bool chainsEqual(const OdResBuf* pA, const OdResBuf* pB)
{
    for (; pA && pB; pA = pA->next().get(), pB = pB->next().get()) {
        if (*pA != *pB)
            return false;
    }
    return !pA && !pB;
}

std::vector<int> codesOf(const OdResBuf* pChain)
{
    std::vector<int> codes;
    for (; pChain; pChain = pChain->next().get())
        codes.push_back(pChain->restype());
    return codes;
}

OdResBufPtr textRb(int code, const OdChar* text)
{
    OdResBufPtr pRb = OdResBuf::newRb(code);
    pRb->setString(OdString(text));
    return pRb;
}

void expectInvalidInput(const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eInvalidInput);
    }
}

} // namespace

TEST(OdDxfCode, KindOfEachCodeRange)
{
    // Kinds as the numbers callers compare: 1 name, 2 text, 3 bool, 4-6
    // int8/16/32, 7 real, 8 angle, 9 point, 10 binary, 11 layer name,
    // 12 handle, 13-17 the id kinds, 18 int64, 0 none.
    struct Row
    {
        int code;
        int kind;
    };
    const Row rows[] = {
        {0, 2}, {1, 2}, {2, 1}, {3, 2}, {5, 12}, {6, 1}, {8, 11}, {9, 2},
        {10, 9}, {18, 9}, {19, 0}, {20, 7}, {38, 7}, {39, 7}, {40, 7},
        {50, 8}, {58, 8}, {62, 5}, {79, 5}, {80, 0}, {90, 6}, {99, 6},
        {100, 2}, {102, 2}, {105, 12}, {110, 9}, {140, 7},
        {159, 0}, {160, 18}, {169, 18}, {170, 5}, {210, 9}, {220, 7},
        {280, 4}, {289, 4}, {290, 3}, {299, 3}, {300, 2},
        {309, 2}, {310, 10}, {319, 10}, {320, 12}, {330, 14}, {339, 14}, {340, 15},
        {350, 16}, {360, 17}, {369, 17}, {370, 5}, {390, 15}, {420, 6}, {999, 2},
        {1000, 2}, {1001, 1}, {1003, 11}, {1004, 10}, {1005, 12}, {1010, 9}, {1040, 7},
        {1070, 5}, {1071, 6}, {1072, 0},
        {-1, 13}, {-3, 0}, {-4, 2},
        {5000, 0}, {5001, 7}, {5002, 9}, {5003, 5}, {5004, 8}, {5005, 2}, {5006, 13},
        {5007, 0}, {5009, 9}, {5010, 6}, {5016, 0}, {5017, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(static_cast<int>(OdDxfCode::_getType(row.code)), row.kind);
    }
}

// Filers, undo records and variants send every kind that names an object
// the same way; a kind missing here would fall through to their errors.
TEST(OdDxfCode, IdKindsAreTheHandleAndTheFivePointerKinds)
{
    for (int kind = OdDxfCode::Unknown; kind <= OdDxfCode::Integer64; ++kind) {
        SCOPED_TRACE(kind);
        const bool isId = kind >= OdDxfCode::Handle && kind <= OdDxfCode::HardOwnershipId;
        EXPECT_EQ(OdDxfCode::isIdKind(static_cast<OdDxfCode::Type>(kind)), isId);
    }
}

TEST(OdResBuf, ValuesFollowTheirCode)
{
    OdResBufPtr pShort = OdResBuf::newRb(OdResBuf::kRtInt16);
    pShort->setInt16(-2);
    EXPECT_EQ(pShort->getInt32(), -2) << "16-bit values are sign-extended";
    EXPECT_EQ(pShort->getInt64(), -2);
    EXPECT_TRUE(pShort->getBool());

    OdResBufPtr pLong = OdResBuf::newRb(90);
    pLong->setInt32(70000);
    EXPECT_EQ(pLong->getInt32(), 70000);
    expectInvalidInput([&] { pLong->getInt16(); });          // too wide to read as 16 bits
    expectInvalidInput([&] { pShort->setInt32(70000); });    // too wide to store

    OdResBufPtr pBig = OdResBuf::newRb(160);
    pBig->setInt64(OdInt64(1) << 40);
    EXPECT_EQ(pBig->getInt64(), OdInt64(1) << 40);

    OdResBufPtr pFlat = OdResBuf::newRb(OdResBuf::kRtPoint2d);
    pFlat->setPoint3d(OdGePoint3d(1, 2, 3));
    pFlat->setPoint2d(OdGePoint2d(4, 5));
    EXPECT_EQ(pFlat->getPoint3d(), OdGePoint3d(4, 5, 0));

    OdResBufPtr pBinary = OdResBuf::newRb(310);
    const OdBinaryData bytes{0x00, 0xff, 0x10};
    pBinary->setBinaryChunk(bytes);
    EXPECT_EQ(pBinary->getBinaryChunk(), bytes);

    OdResBufPtr pOwner = OdResBuf::newRb(330);
    pOwner->setHandle(0x1f);
    EXPECT_EQ(pOwner->getString(), OdString(L"1F"));
    pOwner->setString(OdString(L"2a"));
    EXPECT_EQ(pOwner->getHandle(), 0x2au);
    expectInvalidInput([&] { pOwner->setString(OdString(L"2g")); });
    EXPECT_EQ(pOwner->getHandle(), 0x2au) << "a refused handle keeps the old one";

    OdResBufPtr pPicks = OdResBuf::newRb(OdResBuf::kRtPickSet);
    const OdRxObjectPtr pSet = OdResBuf::newRb(OdResBuf::kRtNone);  // any run-time object
    pPicks->setPickSet(pSet);
    EXPECT_EQ(pPicks->getPickSet(), pSet);
}

TEST(OdResBuf, AccessOfAnotherKindThrowsInvalidInput)
{
    struct Row
    {
        const char* what;
        int code;
        std::function<void(OdResBuf*)> access;
    };
    const Row rows[] = {
        {"real from text", OdResBuf::kRtString, [](OdResBuf* p) { p->getDouble(); }},
        {"integer from text", 1, [](OdResBuf* p) { p->getInt32(); }},
        {"text from real", OdResBuf::kRtDouble, [](OdResBuf* p) { p->getString(); }},
        {"point from angle", OdResBuf::kRtAngle, [](OdResBuf* p) { p->getPoint3d(); }},
        {"real into integer", 70, [](OdResBuf* p) { p->setDouble(1.0); }},
        {"text into point", 10, [](OdResBuf* p) { p->setString(OdString(L"1,2")); }},
        {"binary from handle", 5, [](OdResBuf* p) { p->getBinaryChunk(); }},
        {"handle from text", 1000, [](OdResBuf* p) { p->getHandle(); }},
        {"anything from none", OdResBuf::kRtNone, [](OdResBuf* p) { p->getString(); }},
        {"anything from a list bracket", OdResBuf::kRtListBeg,
         [](OdResBuf* p) { p->getInt16(); }},
        {"a selection set into text", 1, [](OdResBuf* p) { p->setPickSet(nullptr); }},
        {"two into a flag", 290, [](OdResBuf* p) { p->setInt16(2); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OdResBufPtr pRb = OdResBuf::newRb(row.code);
        expectInvalidInput([&] { row.access(pRb.get()); });
    }
}

TEST(OdResBuf, ChangingTheCodeChangesTheKind)
{
    OdResBufPtr pRb = textRb(1, L"kept");
    pRb->setRestype(OdResBuf::kRtString);
    EXPECT_EQ(pRb->getString(), OdString(L"kept")) << "text stays text";
    pRb->setRestype(OdResBuf::kRtDouble);
    EXPECT_EQ(pRb->getDouble(), 0.0);
    expectInvalidInput([&] { pRb->getString(); });

    pRb->setRestype(90);
    pRb->setInt32(100000);
    expectInvalidInput([&] { pRb->setRestype(70); });
    EXPECT_EQ(pRb->restype(), 90) << "a refused narrowing changes nothing";
    EXPECT_EQ(pRb->getInt32(), 100000);
}

TEST(OdResBuf, ChainsLinkInsertAndClone)
{
    OdResBufPtr pHead = textRb(0, L"LINE");
    OdResBufPtr pTail = pHead->setNext(textRb(8, L"Walls"));
    pTail = pTail->setNext(OdResBuf::newRb(10));
    pTail->setPoint3d(OdGePoint3d(1, 2, 3));
    EXPECT_EQ(pHead->last(), pTail);
    EXPECT_EQ(pTail->last(), pTail);

    OdResBufPtr pColour = OdResBuf::newRb(62);
    pColour->setInt16(3);
    EXPECT_EQ(pHead->next()->insert(pColour), pColour);
    EXPECT_EQ(codesOf(pHead), (std::vector<int>{0, 8, 62, 10}));

    OdResBufPtr pCopy = pHead->cloneChain();
    EXPECT_TRUE(chainsEqual(pHead, pCopy));
    EXPECT_NE(pCopy->next(), pHead->next()) << "a clone shares no node";
    pCopy->last()->setPoint3d(OdGePoint3d(9, 9, 9));
    EXPECT_FALSE(chainsEqual(pHead, pCopy));
    EXPECT_EQ(pHead->last()->getPoint3d(), OdGePoint3d(1, 2, 3));

    OdResBufPtr pWithin = textRb(0, L"LINE");
    pWithin->setNext(OdResBuf::newRb(10));
    pWithin->next()->setPoint3d(OdGePoint3d(1, 2, 3 + 1e-12));
    EXPECT_TRUE(*pWithin == *pHead) << "== compares one node, not what follows";
    EXPECT_FALSE(chainsEqual(pWithin, pHead));
    EXPECT_TRUE(*pWithin->next() == *pHead->last()) << "points within tolerance";

    expectInvalidInput([&] { pTail->setNext(pHead); });
    expectInvalidInput([&] { pTail->insert(pHead->next()); });
    EXPECT_EQ(codesOf(pHead), (std::vector<int>{0, 8, 62, 10})) << "refused links change nothing";
}

TEST(OdResBuf, DroppingAChainKeepsNodesHeldElsewhere)
{
    OdResBufPtr pHead = OdResBuf::newRb(OdResBuf::kRtInt32);
    OdResBufPtr pMiddle;
    OdResBuf* pTail = pHead.get();
    for (int i = 1; i < 1000000; ++i) {
        OdResBufPtr pNode = OdResBuf::newRb(OdResBuf::kRtInt32);
        pNode->setInt32(i);
        pTail->setNext(pNode);
        pTail = pNode.get();
        if (i == 500000)
            pMiddle = pNode;
    }
    pHead.release();                        // a million nodes: must not recurse
    ASSERT_EQ(pMiddle->numRefs(), 1u);
    EXPECT_EQ(pMiddle->getInt32(), 500000);
    EXPECT_EQ(pMiddle->last()->getInt32(), 999999) << "the rest of the chain survives";
}
