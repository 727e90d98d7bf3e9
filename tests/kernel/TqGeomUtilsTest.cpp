#include "support/TqPrinters.h"
#include "support/TqTestKitSession.h"

#include <kernel/TqGeomUtils.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbFullSubentPath.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A point inside block INNER (base point 1,0), referenced from block OUTER
// at 10,0 twice as large and turned a quarter; OUTER referenced from model
// space at 100,0 three times as tall.
class GeomUtilsTransform : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        const OdDbBlockTableRecordPtr pInner = addBlock(L"INNER", OdGePoint3d(1.0, 0.0, 0.0));
        const OdDbBlockTableRecordPtr pOuter = addBlock(L"OUTER", OdGePoint3d::kOrigin);

        OdSmartPtr<OdDbPoint> pPoint = OdRxObjectImpl<OdDbPoint>::createObject();
        pPoint->setPosition(OdGePoint3d(2.0, 1.0, 0.0));
        m_point = pInner->appendOdDbEntity(pPoint.get());

        OdDbBlockReferencePtr pInnerRef = OdRxObjectImpl<OdDbBlockReference>::createObject();
        pInnerRef->setBlockTableRecord(pInner->objectId());
        pInnerRef->setPosition(OdGePoint3d(10.0, 0.0, 0.0));
        pInnerRef->setScaleFactors(OdGeVector3d(2.0, 2.0, 2.0));
        pInnerRef->setRotation(M_PI / 2.0);
        m_innerRef = pOuter->appendOdDbEntity(pInnerRef.get());

        OdDbBlockReferencePtr pOuterRef = OdRxObjectImpl<OdDbBlockReference>::createObject();
        pOuterRef->setBlockTableRecord(pOuter->objectId());
        pOuterRef->setPosition(OdGePoint3d(100.0, 0.0, 0.0));
        pOuterRef->setScaleFactors(OdGeVector3d(1.0, 3.0, 1.0));
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        m_outerRef = pModel->appendOdDbEntity(pOuterRef.get());
    }
    void TearDown() override
    {
        m_pDb.release();
        m_kit.Stop();
    }

    OdDbBlockTableRecordPtr addBlock(const OdChar* name, const OdGePoint3d& basePoint)
    {
        OdDbBlockTableRecordPtr pBlock = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
        pBlock->setName(name);
        pBlock->setOrigin(basePoint);
        OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pBlock.get());
        return pBlock;
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_point;
    OdDbObjectId m_innerRef;
    OdDbObjectId m_outerRef;
};

void expectNear(const OdGePoint3d& actual, const OdGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST_F(GeomUtilsTransform, NestedReferencesMapTheEntityOutermostFirst)
{
    const OdDbFullSubentPath path(OdDbObjectIdArray{m_outerRef, m_innerRef, m_point}, OdDbSubentId());
    // In INNER (2,1) less the base point is (1,1); doubled (2,2); turned
    // (-2,2); moved into OUTER (8,2); three times as tall (8,6); moved (108,6).
    // Taken innermost first it would land at (4,202).
    expectNear(OdGePoint3d(2.0, 1.0, 0.0).transformBy(CTqGeomUtils::GetTransform(path)),
               OdGePoint3d(108.0, 6.0, 0.0));

    const OdDbFullSubentPath inner(OdDbObjectIdArray{m_innerRef, m_point}, OdDbSubentId());
    expectNear(OdGePoint3d(2.0, 1.0, 0.0).transformBy(CTqGeomUtils::GetTransform(inner)),
               OdGePoint3d(8.0, 2.0, 0.0));
}

TEST_F(GeomUtilsTransform, AnEntityOfTheSpaceItselfIsNotMoved)
{
    EXPECT_EQ(CTqGeomUtils::GetTransform(OdDbFullSubentPath(m_outerRef, OdDbSubentId())), OdGeMatrix3d::kIdentity);
    EXPECT_EQ(CTqGeomUtils::GetTransform(OdDbFullSubentPath()), OdGeMatrix3d::kIdentity);
}

TEST_F(GeomUtilsTransform, AContainerThatIsNoBlockReferenceIsRefused)
{
    const OdDbFullSubentPath path(OdDbObjectIdArray{m_point, m_innerRef}, OdDbSubentId());
    try {
        CTqGeomUtils::GetTransform(path);
        FAIL() << "a point taken as a container";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
    }
}

} // namespace
