#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdAlloc.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxObjectPool.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

TEST(OdRxObjectImpl, CreateObjectHoldsTheOnlyReferenceAndTheLastReleaseDeletes)
{
    {
        OdSmartPtr<TestShape> pShape = OdRxObjectImpl<TestShape>::createObject();
        EXPECT_EQ(pShape->numRefs(), 1u);
        EXPECT_EQ(TestShape::s_nLive, 1);

        OdSmartPtr<TestShape> pCopy = pShape;
        OdRxObjectPtr pBase = pShape;
        EXPECT_EQ(pShape->numRefs(), 3u);
        pCopy.release();
        EXPECT_TRUE(pCopy.isNull());
        EXPECT_EQ(pShape->numRefs(), 2u);

        OdSmartPtr<TestShape> pMoved = std::move(pShape);
        EXPECT_TRUE(pShape.isNull());
        EXPECT_EQ(pMoved->numRefs(), 2u) << "a move takes no reference";

        TestShape* pRaw = pMoved.detach();
        EXPECT_EQ(pRaw->numRefs(), 2u) << "detach hands the reference over";
        OdSmartPtr<TestShape> pAttached;
        pAttached.attach(pRaw);
        EXPECT_EQ(pRaw->numRefs(), 2u) << "attach takes it back without counting";
        EXPECT_TRUE(pAttached == pRaw);
        EXPECT_TRUE(pAttached == pBase);

        pAttached = nullptr;
        EXPECT_EQ(TestShape::s_nLive, 1) << "one reference is left";
    }
    EXPECT_EQ(TestShape::s_nLive, 0);
}

TEST(OdRxObjectImpl, CountsReferencesAtomically)
{
    OdSmartPtr<TestShape> pShape = OdRxObjectImpl<TestShape>::createObject();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([pRaw = pShape.get()] {
            for (int i = 0; i < 100000; ++i) {
                pRaw->addRef();
                pRaw->release();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(pShape->numRefs(), 1u) << "no increment or decrement was lost";
    EXPECT_EQ(TestShape::s_nLive, 1);
    pShape.release();
    EXPECT_EQ(TestShape::s_nLive, 0);
}

TEST(OdStaticRxObject, IsNeverFreedByReferenceCounting)
{
    {
        OdStaticRxObject<TestShape> shape;
        OdSmartPtr<TestShape> pShape(&shape);
        for (int i = 0; i < 3; ++i)
            shape.release();
        pShape.release();
        EXPECT_EQ(shape.numRefs(), 1u);
        EXPECT_EQ(TestShape::s_nLive, 1);
    }
    EXPECT_EQ(TestShape::s_nLive, 0) << "its storage ends its life";
}

namespace {
struct Huge : public OdRxObject
{
    char bytes[std::uint64_t(1) << 60];
};
} // namespace

TEST(OdRxAlloc, FailureThrowsBadAlloc)
{
    const std::size_t kTooMuch = std::size_t(1) << 62;     // no machine has it
    EXPECT_THROW(odrxAlloc(kTooMuch), std::bad_alloc);
    EXPECT_THROW(OdRxObjectImpl<Huge>::createObject(), std::bad_alloc);
    void* pBlock = odrxAlloc(16);
    EXPECT_THROW(odrxRealloc(pBlock, kTooMuch), std::bad_alloc);
    odrxFree(pBlock);     // still the caller's after a failed realloc
}

using OdRxObjectCasts = KitStarted;

TEST_F(OdRxObjectCasts, TakingAnObjectOfAnotherClassIsACheckedCast)
{
    OdRxObjectPtr pObject = OdRxObjectImpl<TestCircle>::createObject();
    OdSmartPtr<TestShape> pShape = pObject;
    EXPECT_EQ(pShape.get(), pObject.get());
    EXPECT_EQ(pObject->numRefs(), 2u);

    try {
        OdSmartPtr<TestSquare> pSquare = pObject;
        ADD_FAILURE() << "a circle passed for a square";
    } catch (const OdError_NotThatKindOfClass& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
        EXPECT_NE(error.description().find(L"TestCircle"), -1) << error.description().toUtf8();
        EXPECT_NE(error.description().find(L"TestSquare"), -1) << error.description().toUtf8();
    }
    EXPECT_EQ(pObject->numRefs(), 2u) << "a failed cast keeps no reference";

    OdSmartPtr<TestSquare> pSquare = OdRxObjectImpl<TestSquare>::createObject();
    EXPECT_THROW(pSquare = pObject, OdError_NotThatKindOfClass);
    EXPECT_TRUE(pSquare->isA() == TestSquare::desc()) << "a failed assignment changes nothing";

    // A reference handed over with kOdRxObjAttach is consumed even when the
    // cast fails, so nothing leaks.
    pObject->addRef();
    EXPECT_THROW(OdSmartPtr<TestSquare>(pObject.get(), kOdRxObjAttach),
                 OdError_NotThatKindOfClass);
    EXPECT_EQ(pObject->numRefs(), 2u);

    EXPECT_TRUE(TestSquare::cast(pObject).isNull()) << "cast answers null instead of throwing";
    EXPECT_TRUE(OdSmartPtr<TestSquare>(static_cast<OdRxObject*>(nullptr)).isNull());
    EXPECT_THROW(pObject->x(TestSquare::desc()), OdError_NotThatKindOfClass);
}

TEST_F(OdRxObjectCasts, KindOfFollowsTheRegisteredHierarchy)
{
    const OdRxObjectPtr pCircle = OdRxObjectImpl<TestCircle>::createObject();
    const OdRxObjectPtr pDictionary = odrxCreateRxDictionary();
    struct Row
    {
        const char* why;
        const OdRxObject* pObject;
        OdRxClass* pClass;
        bool expected;
    };
    const Row rows[] = {
        {"its own class", pCircle, TestCircle::desc(), true},
        {"its parent", pCircle, TestShape::desc(), true},
        {"the root", pCircle, OdRxObject::desc(), true},
        {"a sibling", pCircle, TestSquare::desc(), false},
        {"a kit class", pDictionary, OdRxDictionary::desc(), true},
        {"a test class for a kit object", pDictionary, TestShape::desc(), false},
        {"no class", pCircle, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.pObject->isKindOf(row.pClass), row.expected);
        OdRxObjectPtr pAnswer(row.pObject->queryX(row.pClass), kOdRxObjAttach);
        EXPECT_EQ(pAnswer.get() == row.pObject, row.expected);
    }
}

TEST_F(OdRxObjectCasts, ProtocolExtensionsAreInheritedUntilASubclassHasItsOwn)
{
    const OdRxObjectPtr pForShapes = OdRxObjectImpl<TestDescribeText>::createObject(L"a shape");
    const OdRxObjectPtr pForCircles = OdRxObjectImpl<TestDescribeText>::createObject(L"a circle");
    const OdRxObjectPtr pCircle = OdRxObjectImpl<TestCircle>::createObject();
    const OdRxObjectPtr pSquare = OdRxObjectImpl<TestSquare>::createObject();

    auto describe = [](const OdRxObject* pObject) {
        const OdSmartPtr<TestDescribe> pProtocol(pObject->queryX(TestDescribe::desc()),
                                                 kOdRxObjAttach);
        return pProtocol.isNull() ? OdString(L"(none)") : pProtocol->describe();
    };

    EXPECT_EQ(describe(pCircle), OdString(L"(none)"));
    EXPECT_TRUE(TestShape::desc()->addX(TestDescribe::desc(), pForShapes).isNull());
    EXPECT_EQ(describe(pCircle), OdString(L"a shape"));
    EXPECT_EQ(describe(pSquare), OdString(L"a shape"));

    EXPECT_TRUE(TestCircle::desc()->addX(TestDescribe::desc(), pForCircles).isNull());
    EXPECT_EQ(describe(pCircle), OdString(L"a circle"));
    EXPECT_EQ(describe(pSquare), OdString(L"a shape"));
    EXPECT_EQ(pForCircles->numRefs(), 2u) << "the class holds its extension";

    EXPECT_EQ(TestCircle::desc()->delX(TestDescribe::desc()).get(), pForCircles.get());
    EXPECT_EQ(pForCircles->numRefs(), 1u);
    EXPECT_EQ(describe(pCircle), OdString(L"a shape"));
    EXPECT_TRUE(TestCircle::desc()->delX(TestDescribe::desc()).isNull())
        << "delX removes only the class's own extension";

    EXPECT_EQ(TestShape::desc()->addX(TestDescribe::desc(), pForCircles).get(), pForShapes.get())
        << "addX returns the extension it replaces";
    TestShape::rxUninit();
    TestCircle::rxUninit();   // its parent went first; it still knows it
    EXPECT_EQ(pForCircles->numRefs(), 1u) << "unregistering a class drops its extensions";
}

TEST_F(OdRxObjectCasts, CloneMakesAnEqualObjectOfTheSameClass)
{
    OdSmartPtr<TestCircle> pCircle = OdRxObjectImpl<TestCircle>::createObject();
    pCircle->m_nValue = 7;
    const OdRxObjectPtr pCopy = pCircle->clone();
    EXPECT_NE(pCopy.get(), pCircle.get());
    EXPECT_TRUE(pCopy->isA() == TestCircle::desc());
    EXPECT_TRUE(pCopy->isEqualTo(pCircle));
    EXPECT_EQ(TestShape::s_nLive, 2);

    pCircle->m_nValue = 8;
    EXPECT_FALSE(pCopy->isEqualTo(pCircle));

    const OdRxObjectPtr pDictionary = odrxCreateRxDictionary();
    try {
        pDictionary->clone();
        ADD_FAILURE() << "a class that cannot copy cloned";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotImplementedYet);
    }
    EXPECT_TRUE(pDictionary->isEqualTo(pDictionary));
    EXPECT_FALSE(pDictionary->isEqualTo(odrxCreateRxDictionary()));
}

TEST(OdRxObjectPool, BlocksOfEverySizeAreAlignedApartAndReusedAcrossThreads)
{
    // Each thread takes blocks of every size class and some beyond, writes
    // its own pattern over each, checks it and gives them back: a block
    // handed out twice, or too small for its size, shows as a changed
    // pattern; a block given back to the wrong class as one too small later.
    const auto churn = [](std::uint8_t pattern) {
        int faults = 0;
        for (int round = 0; round < 50; ++round) {
            std::vector<std::pair<std::uint8_t*, std::size_t>> held;
            for (std::size_t size = 1; size <= OdRxObjectPool::kLargest + 64; size += 7) {
                auto* pBlock = static_cast<std::uint8_t*>(OdRxObjectPool::allocate(size));
                faults += reinterpret_cast<std::uintptr_t>(pBlock) % alignof(std::max_align_t) != 0;
                std::memset(pBlock, pattern, size);
                held.emplace_back(pBlock, size);
            }
            for (const auto& [pBlock, size] : held) {
                for (std::size_t i = 0; i < size; ++i)
                    faults += pBlock[i] != pattern;
                OdRxObjectPool::release(pBlock, size);
            }
        }
        return faults;
    };
    std::vector<int> faults(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < faults.size(); ++t)
        threads.emplace_back([&faults, &churn, t] { faults[t] = churn(static_cast<std::uint8_t>(0x11 * (t + 1))); });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < faults.size(); ++t)
        EXPECT_EQ(faults[t], 0) << "thread " << t;

    // A freed block is what the next request of its size class gets.
    void* pFirst = OdRxObjectPool::allocate(200);
    OdRxObjectPool::release(pFirst, 200);
    void* pAgain = OdRxObjectPool::allocate(193);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(pAgain, pFirst);
#endif
    OdRxObjectPool::release(pAgain, 193);
}
