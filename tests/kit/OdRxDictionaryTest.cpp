#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

OdRxObjectPtr newShape(int value)
{
    OdSmartPtr<TestShape> pShape = OdRxObjectImpl<TestShape>::createObject();
    pShape->m_nValue = value;
    return pShape;
}

int valueOf(const OdRxObject* pObject)
{
    return static_cast<const TestShape*>(pObject)->m_nValue;
}

std::vector<OdString> keysOf(const OdRxDictionary* pDictionary, OdRx::DictIterType type)
{
    std::vector<OdString> keys;
    for (OdRxDictionaryIteratorPtr pIt = pDictionary->newIterator(type); !pIt->done();
         pIt->next())
        keys.push_back(pIt->getKey());
    return keys;
}

} // namespace

TEST(OdRxDictionary, HoldsAReferenceToEachEntryAndHandsBackWhatItReplacesOrRemoves)
{
    {
        OdRxDictionaryPtr pDictionary = odrxCreateRxDictionary();
        OdRxObjectPtr pFirst = newShape(1);
        OdUInt32 id = OdRxDictionary::kNoId;
        EXPECT_TRUE(pDictionary->putAt(L"a", pFirst, &id).isNull());
        EXPECT_EQ(pFirst->numRefs(), 2u);

        OdRxObjectPtr pReplaced = pDictionary->putAt(L"a", newShape(2));
        EXPECT_EQ(pReplaced.get(), pFirst.get());
        EXPECT_EQ(pFirst->numRefs(), 2u) << "the dictionary's reference moved to the caller";
        pReplaced.release();
        EXPECT_EQ(pFirst->numRefs(), 1u);

        EXPECT_EQ(pDictionary->idAt(L"a"), id) << "a replaced entry keeps its id";
        EXPECT_EQ(valueOf(pDictionary->getAt(id)), 2);
        pDictionary->putAt(L"b", newShape(3));
        EXPECT_EQ(pDictionary->numEntries(), 2u);
        EXPECT_EQ(TestShape::s_nLive, 3);

        const OdRxObjectPtr pRemoved = pDictionary->remove(L"a");
        EXPECT_EQ(valueOf(pRemoved), 2);
        EXPECT_FALSE(pDictionary->has(L"a"));
        EXPECT_FALSE(pDictionary->has(id));
        EXPECT_TRUE(pDictionary->getAt(L"a").isNull());
        EXPECT_TRUE(pDictionary->remove(L"a").isNull());
        EXPECT_EQ(pDictionary->numEntries(), 1u);
        EXPECT_EQ(pDictionary->keyAt(pDictionary->idAt(L"b")), OdString(L"b"));

        EXPECT_THROW(pDictionary->putAt(L"c", nullptr), OdError);
        EXPECT_FALSE(pDictionary->has(L"c"));
    }
    EXPECT_EQ(TestShape::s_nLive, 0) << "the dictionary released what it held";
}

TEST(OdRxDictionary, IteratesInInsertionReverseOrSortedOrder)
{
    OdRxDictionaryPtr pDictionary = odrxCreateRxDictionary();
    for (const OdChar* key : {L"m", L"b", L"z", L"a"})
        pDictionary->putAt(key, newShape(0));
    pDictionary->remove(L"b");
    pDictionary->putAt(L"b", newShape(0));     // back in, as the newest entry
    pDictionary->putAt(L"m", newShape(1));     // replaced in place

    struct Row
    {
        OdRx::DictIterType type;
        std::vector<OdString> expected;
    };
    const Row rows[] = {
        {OdRx::kDictCollated, {L"m", L"z", L"a", L"b"}},
        {OdRx::kDictReversed, {L"b", L"a", L"z", L"m"}},
        {OdRx::kDictSorted, {L"a", L"b", L"m", L"z"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(keysOf(pDictionary, row.type), row.expected);
    }
}

TEST(OdRxDictionary, AnIteratorSurvivesChangesAndKeepsItsEntriesAlive)
{
    OdRxDictionaryPtr pDictionary = odrxCreateRxDictionary();
    for (int i = 0; i < 4; ++i)
        pDictionary->putAt(OdString(L"k") + OdString(static_cast<OdChar>(L'0' + i), 1),
                           newShape(i));
    std::vector<int> seen;
    for (OdRxDictionaryIteratorPtr pIt = pDictionary->newIterator(); !pIt->done(); pIt->next()) {
        pDictionary->remove(L"k3");          // removing ahead of the iterator
        pDictionary->remove(pIt->getKey());  // and the entry in hand
        seen.push_back(valueOf(pIt->object()));
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pDictionary->numEntries(), 0u);
    EXPECT_EQ(TestShape::s_nLive, 0);
}

TEST(OdRxDictionary, IgnoresCaseWhenAskedAndKeepsTheFirstSpelling)
{
    OdRxDictionaryPtr pFolding = odrxCreateRxDictionary(OdRx::kDictKeysIgnoreCase);
    pFolding->putAt(L"Snap", newShape(1));
    EXPECT_EQ(valueOf(pFolding->getAt(L"SNAP")), 1);
    EXPECT_EQ(valueOf(pFolding->putAt(L"sNaP", newShape(2))), 1);
    EXPECT_EQ(pFolding->numEntries(), 1u);
    EXPECT_EQ(keysOf(pFolding, OdRx::kDictSorted), std::vector<OdString>{L"Snap"});
    EXPECT_FALSE(pFolding->isCaseSensitive());

    OdRxDictionaryPtr pExact = odrxCreateRxDictionary();
    pExact->putAt(L"Snap", newShape(1));
    EXPECT_FALSE(pExact->has(L"SNAP"));
    pExact->putAt(L"SNAP", newShape(2));
    EXPECT_EQ(pExact->numEntries(), 2u);
}

// Every key an object is held under, live entries only, in the order of
// their ids.
TEST(OdRxDictionary, TellsTheKeysAnObjectIsHeldUnder)
{
    OdRxDictionaryPtr pDictionary = odrxCreateRxDictionary();
    const OdRxObjectPtr pShared = newShape(1);
    const OdRxObjectPtr pOther = newShape(2);
    pDictionary->putAt(OdString(L"B"), pShared.get());
    pDictionary->putAt(OdString(L"A"), pOther.get());
    pDictionary->putAt(OdString(L"C"), pShared.get());
    pDictionary->putAt(OdString(L"D"), pShared.get());
    pDictionary->remove(OdString(L"C"));

    EXPECT_EQ(pDictionary->keysOf(pShared.get()), (std::vector<OdString>{L"B", L"D"}));
    EXPECT_EQ(pDictionary->keysOf(pOther.get()), (std::vector<OdString>{L"A"}));
    EXPECT_TRUE(pDictionary->keysOf(newShape(3).get()).empty());
    EXPECT_TRUE(pDictionary->keysOf(nullptr).empty());
}
