#include "KitWithDxfFolder.h"
#include "support/TqPrinters.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbGroup.h>
#include <kit/OdDbLine.h>
#include <kit/OdError.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdWrFileBuf.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A drawing with two lines and a circle in model space and an empty group
// dictionary.
class Groups : public KitWithDxfFolder<>
{
protected:
    void SetUp() override
    {
        KitWithDxfFolder::SetUp();
        m_pDb = m_host.createDatabase();
        m_first = addEntity(OdRxObjectImpl<OdDbLine>::createObject());
        m_circle = addEntity(OdRxObjectImpl<OdDbCircle>::createObject());
        m_second = addEntity(OdRxObjectImpl<OdDbLine>::createObject());
    }
    void TearDown() override
    {
        m_pDb.release();
        KitWithDxfFolder::TearDown();
    }

    OdDbObjectId addEntity(OdDbEntityPtr pEntity)
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        return pModel->appendOdDbEntity(pEntity.get());
    }

    static OdDbDictionaryPtr groupsOf(OdDbDatabase* pDb)
    {
        return OdDbDictionary::cast(pDb->getGroupDictionaryId().openObject().get());
    }

    OdDbGroupPtr addGroup(const OdChar* name)
    {
        OdDbGroupPtr pGroup = OdRxObjectImpl<OdDbGroup>::createObject();
        groupsOf(m_pDb.get())->setAt(name, pGroup.get());
        return pGroup;
    }

    static std::vector<OdDbHandle> membersOf(const OdDbGroup* pGroup)
    {
        OdDbObjectIdArray ids;
        pGroup->allEntityIds(ids);
        std::vector<OdDbHandle> handles;
        for (const OdDbObjectId& id : ids)
            handles.push_back(id.getHandle());
        return handles;
    }

    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_first;
    OdDbObjectId m_circle;
    OdDbObjectId m_second;
};

TEST_F(Groups, AGroupKeepsItsMembersThroughADxfFileLessTheErasedOne)
{
    OdDbGroupPtr pDoors = addGroup(L"DOORS");
    pDoors->setDescription(L"front and back");
    pDoors->setSelectable(false);
    for (const OdDbObjectId& id : {m_second, m_circle, m_first})
        pDoors->append(id);
    OdDbGroupPtr pUnnamed = addGroup(L"*A1");
    pUnnamed->setAnonymous(true);
    pUnnamed->append(m_circle);
    m_circle.openObject(OdDb::kForWrite)->erase();

    EXPECT_EQ(pDoors->name(), OdString(L"DOORS"));
    EXPECT_FALSE(pDoors->has(m_circle)) << "an erased member is not listed";
    EXPECT_EQ(membersOf(pDoors.get()), (std::vector<OdDbHandle>{m_second.getHandle(), m_first.getHandle()}));

    for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
        SCOPED_TRACE(type == OdDb::kDxf ? "saved as ASCII" : "saved as binary");
        const QString file = path(type == OdDb::kDxf ? "groups.dxf" : "groups_binary.dxf");
        m_pDb->writeFile(OdWrFileBuf::createObject(OdString(file)).get(), type, OdDb::kDHL_CURRENT, false, 16);
        const OdDbDatabasePtr pRead = m_host.readFile(OdString(file));
        ASSERT_FALSE(pRead.isNull());

        const OdDbGroupPtr pDoorsBack =
            OdDbGroup::cast(groupsOf(pRead.get())->getAt(L"DOORS", OdDb::kForRead).get());
        ASSERT_FALSE(pDoorsBack.isNull());
        EXPECT_EQ(pDoorsBack->name(), OdString(L"DOORS"));
        EXPECT_EQ(pDoorsBack->description(), OdString(L"front and back"));
        EXPECT_FALSE(pDoorsBack->isSelectable());
        EXPECT_FALSE(pDoorsBack->isAnonymous());
        EXPECT_EQ(membersOf(pDoorsBack.get()), (std::vector<OdDbHandle>{m_second.getHandle(), m_first.getHandle()}))
            << "in the order they joined";
        EXPECT_TRUE(pDoorsBack->has(OdDbObjectId(m_first.getHandle(), pRead.get())));

        const OdDbGroupPtr pUnnamedBack =
            OdDbGroup::cast(groupsOf(pRead.get())->getAt(L"*A1", OdDb::kForRead).get());
        ASSERT_FALSE(pUnnamedBack.isNull());
        EXPECT_TRUE(pUnnamedBack->isAnonymous());
        EXPECT_TRUE(pUnnamedBack->isSelectable());
        EXPECT_EQ(pUnnamedBack->numEntities(), 0u);
    }

    QString output;
    EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {path("groups.dxf")}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("errors=0"))) << output.toStdString();
}

TEST_F(Groups, UndoingAnEraseBringsTheMemberBackAndUndoingAnAppendTakesItOut)
{
    OdDbGroupPtr pGroup = addGroup(L"G");
    pGroup->append(m_first);
    m_pDb->startUndoRecord();
    pGroup->append(m_circle);
    m_pDb->startUndoRecord();
    m_circle.openObject(OdDb::kForWrite)->erase();
    EXPECT_EQ(membersOf(pGroup.get()), (std::vector<OdDbHandle>{m_first.getHandle()}));

    m_pDb->undo();
    EXPECT_EQ(membersOf(pGroup.get()), (std::vector<OdDbHandle>{m_first.getHandle(), m_circle.getHandle()}));
    m_pDb->undo();
    EXPECT_EQ(membersOf(pGroup.get()), (std::vector<OdDbHandle>{m_first.getHandle()}));
}

TEST_F(Groups, MembershipChangesThatMakeNoSenseAreRefused)
{
    OdDbGroupPtr pGroup = addGroup(L"G");
    pGroup->append(m_first);
    pGroup->remove(m_first);
    EXPECT_EQ(pGroup->numEntities(), 0u);

    pGroup->append(m_second);
    struct Case
    {
        const char* what;
        std::function<void()> change;
        OdResult code;
    };
    const std::vector<Case> cases = {
        {"a null id", [&] { pGroup->append(OdDbObjectId::kNull); }, eNullObjectId},
        {"a member twice", [&] { pGroup->append(m_second); }, eDuplicateKey},
        {"removing no member", [&] { pGroup->remove(m_circle); }, eKeyNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.change();
            ADD_FAILURE() << "accepted";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), c.code);
        }
    }
    EXPECT_EQ(membersOf(pGroup.get()), (std::vector<OdDbHandle>{m_second.getHandle()}));
}

} // namespace
