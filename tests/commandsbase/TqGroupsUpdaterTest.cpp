#include "support/TqTestKitSession.h"

#include <commandsbase/TqGroupsUpdater.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbGroup.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

namespace {

// A source drawing with lines A, B and C, A and B in group "PAIR" (described
// "doors"), A also in "SOLO"; and a destination drawing with copies of A, B
// and C and a group "SOLO" of its own already holding the copy of A.
class GroupsUpdater : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pSource = m_host.createDatabase();
        m_pDest = m_host.createDatabase();
        for (int i = 0; i < 3; ++i) {
            m_sources[i] = addLine(m_pSource.get());
            m_copies[i] = addLine(m_pDest.get());
        }
        OdDbGroupPtr pPair = addGroup(m_pSource.get(), L"PAIR");
        pPair->setDescription(L"doors");
        pPair->append(m_sources[0]);
        pPair->append(m_sources[1]);
        addGroup(m_pSource.get(), L"SOLO")->append(m_sources[0]);
        addGroup(m_pDest.get(), L"SOLO")->append(m_copies[0]);
    }
    void TearDown() override
    {
        m_pSource.release();
        m_pDest.release();
        m_kit.Stop();
    }

    static OdDbObjectId addLine(OdDbDatabase* pDb)
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        return pModel->appendOdDbEntity(OdRxObjectImpl<OdDbLine>::createObject().get());
    }
    static OdDbGroupPtr addGroup(OdDbDatabase* pDb, const OdChar* name)
    {
        const OdDbDictionaryPtr pGroups = OdDbDictionary::cast(pDb->getGroupDictionaryId().openObject().get());
        const OdDbGroupPtr pGroup = OdRxObjectImpl<OdDbGroup>::createObject();
        pGroups->setAt(name, pGroup.get());
        return pGroup;
    }
    static OdDbGroupPtr group(OdDbDatabase* pDb, const OdChar* name)
    {
        const OdDbDictionaryPtr pGroups = OdDbDictionary::cast(pDb->getGroupDictionaryId().openObject().get());
        return OdDbGroup::cast(pGroups->getAt(name, OdDb::kForRead).get());
    }
    static OdDbObjectIdArray members(const OdDbGroup* pGroup)
    {
        OdDbObjectIdArray ids;
        pGroup->allEntityIds(ids);
        return ids;
    }
    static OdDbEntityPtr entity(const OdDbObjectId& id) { return OdDbEntity::cast(id.openObject().get()); }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pSource;
    OdDbDatabasePtr m_pDest;
    OdDbObjectId m_sources[3];
    OdDbObjectId m_copies[3];
};

} // namespace

// Each copy joins its source's groups by name: a missing group is made
// like the source's, a copy already a member stays there once, and a copy
// whose source is in no group joins none.
TEST_F(GroupsUpdater, CopiesJoinTheGroupsOfTheirSources)
{
    CTqGroupsUpdater updater;
    for (int i = 0; i < 3; ++i)
        updater.Add(entity(m_sources[i]).get(), entity(m_copies[i]).get());
    updater.Update();

    const OdDbGroupPtr pPair = group(m_pDest.get(), L"PAIR");
    ASSERT_FALSE(pPair.isNull());
    EXPECT_EQ(pPair->description(), OdString(L"doors"));
    const OdDbObjectIdArray pair = members(pPair.get());
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], m_copies[0]);
    EXPECT_EQ(pair[1], m_copies[1]);
    const OdDbObjectIdArray solo = members(group(m_pDest.get(), L"SOLO").get());
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_EQ(solo[0], m_copies[0]);

    // The pairs were applied once: a second Update changes nothing.
    updater.Update();
    EXPECT_EQ(members(pPair.get()).size(), 2u);
}
