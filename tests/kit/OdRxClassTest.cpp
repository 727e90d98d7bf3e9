#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <functional>

using OdRxClassRegistry = KitStarted;

TEST_F(OdRxClassRegistry, RegistrationErrorsCarryTheirCodes)
{
    OdRxClassPtr pStale = TestSquare::desc();
    TestSquare::rxUninit();

    struct Row
    {
        const char* why;
        std::function<void()> action;
        OdResult expected;
    };
    const Row rows[] = {
        {"a name registered twice", [] { TestShape::rxInit(); }, eAlreadyRegistered},
        {"a kit class's name", [] { newOdRxClass(L"OdRxDictionary", OdRxObject::desc()); },
         eAlreadyRegistered},
        {"unregistering twice", [] { TestSquare::rxUninit(); }, eNotRegistered},
        {"unregistering a class pointer kept after it went",
         [&pStale] { deleteOdRxClass(pStale); }, eNotRegistered},
        {"creating through a class pointer kept after it went", [&pStale] { pStale->create(); },
         eNotRegistered},
        {"createObject of an unregistered class", [] { TestSquare::createObject(); },
         eNotRegistered},
        {"a class without a registered parent",
         [] { newOdRxClass(L"Orphan", nullptr); }, eNotRegistered},
        {"creating an abstract class", [] { TestDescribe::desc()->create(); }, eNotApplicable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        try {
            row.action();
            ADD_FAILURE() << "no error";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), row.expected);
        }
    }
    EXPECT_FALSE(odrxClassDictionary()->has(L"Orphan"));
    EXPECT_EQ(pStale->name(), OdString(L"TestSquare")) << "a kept pointer still names its class";
}

TEST_F(OdRxClassRegistry, ClassesKnowTheirPlaceAndNames)
{
    OdRxClass* pEntity = TestEntity::desc();
    EXPECT_EQ(pEntity->name(), OdString(L"TestEntity"));
    EXPECT_EQ(pEntity->dxfName(), OdString(L"TESTENTITY"));
    EXPECT_EQ(pEntity->appName(), OdString(L"TestApp"));
    EXPECT_EQ(pEntity->myParent(), TestShape::desc());
    EXPECT_TRUE(pEntity->isDerivedFrom(OdRxObject::desc()));
    EXPECT_FALSE(TestShape::desc()->isDerivedFrom(pEntity));
    EXPECT_EQ(OdRxObject::desc()->myParent(), nullptr);

    const OdSmartPtr<TestEntity> pMade = TestEntity::createObject();
    EXPECT_EQ(pMade->isA(), pEntity);
    EXPECT_EQ(odrxCreateObject(L"TestEntity")->isA(), pEntity);
    EXPECT_TRUE(odrxCreateObject(L"NoSuchClass").isNull());
    EXPECT_EQ(odrxClassDictionary()->getAt(L"TestEntity").get(), pEntity);
}

TEST_F(OdRxClassRegistry, UnregisteringAReplacingClassRestoresTheConstructorItReplaced)
{
    OdRxClass* pShapes = TestShape::desc();
    pShapes->setConstructor(&TestCircle::pseudoConstructor);
    EXPECT_EQ(TestShape::createObject()->isA(), TestCircle::desc());
    pShapes->setConstructor(&TestSquare::pseudoConstructor);
    EXPECT_EQ(TestShape::createObject()->isA(), TestSquare::desc());

    TestCircle::rxUninit();
    EXPECT_EQ(TestShape::createObject()->isA(), TestSquare::desc())
        << "a replacement underneath the current one changes nothing now";
    TestSquare::rxUninit();
    EXPECT_EQ(TestShape::createObject()->isA(), TestShape::desc())
        << "the original, not the circle's, comes back";

    TestCircle::rxInit();
    pShapes->setConstructor(&TestCircle::pseudoConstructor);
    pShapes->setConstructor(&TestShape::pseudoConstructor);
    EXPECT_EQ(TestShape::createObject()->isA(), TestShape::desc());
    TestCircle::rxUninit();
    EXPECT_EQ(TestShape::createObject()->isA(), TestShape::desc())
        << "a replacement undone by hand is not undone again";
}

TEST_F(OdRxClassRegistry, ASubclassPutOverAClassNameIsWhatThatNameCreates)
{
    OdRxDictionary* pClasses = odrxClassDictionary();
    const OdRxObjectPtr pReplaced = pClasses->putAt(L"TestShape", TestCircle::desc());
    EXPECT_EQ(pReplaced.get(), TestShape::desc());
    EXPECT_EQ(odrxCreateObject(L"TestShape")->isA(), TestCircle::desc());
    EXPECT_EQ(TestShape::createObject()->isA(), TestCircle::desc())
        << "the kit's own creation by class follows the dictionary";

    pClasses->putAt(L"TestShape", OdRxDictionary::desc());
    EXPECT_EQ(TestShape::createObject()->isA(), TestShape::desc())
        << "a class that is no subclass is never created for it";

    pClasses->putAt(L"TestShape", TestCircle::desc());
    TestCircle::rxUninit();
    EXPECT_EQ(pClasses->getAt(L"TestShape").get(), TestShape::desc())
        << "unregistering the subclass gives the name back";
    EXPECT_FALSE(pClasses->has(L"TestCircle"));
}

TEST_F(OdRxClassRegistry, TheClassDictionaryIteratesSortedByName)
{
    OdString previous;
    int count = 0;
    bool sawShape = false;
    for (OdRxDictionaryIteratorPtr pIt = odrxClassDictionary()->newIterator(OdRx::kDictSorted);
         !pIt->done(); pIt->next()) {
        EXPECT_LT(previous, pIt->getKey());
        EXPECT_EQ(OdRxClass::cast(pIt->object())->name(), pIt->getKey());
        previous = pIt->getKey();
        sawShape = sawShape || pIt->getKey() == OdString(L"TestShape");
        ++count;
    }
    EXPECT_TRUE(sawShape);
    EXPECT_EQ(count, static_cast<int>(odrxClassDictionary()->numEntries()));
}
