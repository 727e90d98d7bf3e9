#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbSelectionSet.h>

#include <gtest/gtest.h>

namespace {

class SelectionSet : public KitWithDrawing<>
{
protected:
    OdDbObjectId idOf(OdUInt64 handle) { return OdDbObjectId(OdDbHandle(handle), m_pDb.get()); }
};

TEST_F(SelectionSet, HoldsEachIdOnceInTheOrderAdded)
{
    const OdDbSelectionSetPtr pSet = OdDbSelectionSet::createObject(m_pDb.get());
    EXPECT_EQ(pSet->database(), m_pDb.get());
    EXPECT_EQ(pSet->numEntities(), 0u);

    EXPECT_TRUE(pSet->append(idOf(0x30)));
    EXPECT_TRUE(pSet->append(idOf(0x21)));
    EXPECT_FALSE(pSet->append(idOf(0x30))) << "an id already in the set";
    EXPECT_FALSE(pSet->append(OdDbObjectId::kNull));
    EXPECT_TRUE(pSet->append(idOf(0x42)));
    EXPECT_EQ(pSet->objectIdArray(), (OdDbObjectIdArray{idOf(0x30), idOf(0x21), idOf(0x42)}));

    EXPECT_TRUE(pSet->remove(idOf(0x21)));
    EXPECT_FALSE(pSet->remove(idOf(0x21)));
    EXPECT_FALSE(pSet->isMember(idOf(0x21)));
    EXPECT_TRUE(pSet->isMember(idOf(0x42)));
    EXPECT_EQ(pSet->objectIdArray(), (OdDbObjectIdArray{idOf(0x30), idOf(0x42)}));

    EXPECT_TRUE(OdDbSelectionSet::cast(pSet.get()).get() == pSet.get()) << "a registered kit class";
    pSet->clear();
    EXPECT_EQ(pSet->numEntities(), 0u);
}

} // namespace
