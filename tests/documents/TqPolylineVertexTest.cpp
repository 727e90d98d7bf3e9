#include "support/TqTestKitSession.h"

#include "documents/Tq2dPolylineVertex.h"
#include "documents/Tq3dPolylineVertex.h"
#include "documents/TqPolyFaceMeshVertex.h"
#include "documents/TqPolygonMeshVertex.h"

#include <kit/OdAssert.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdError.h>
#include <kit/OdRxDictionary.h>
#include <kit/OdRxInit.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> s_assertions;

void recordAssertion(const char* condition, const char* fileName, int)
{
    s_assertions.push_back(std::string(fileName) + ": " + condition);
}

// The kit started, its assertions collected for the test to read.
class PolylineVertexClasses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_savedAssert = odGetAssertFunc();
        odSetAssertFunc(&recordAssertion);
        s_assertions.clear();
    }
    void TearDown() override
    {
        odSetAssertFunc(m_savedAssert);
        m_kit.Stop();
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdAssertFunc m_savedAssert = nullptr;
};

struct VertexClass
{
    const char* name;
    const OdChar* key;
    void (*rxInit)();
    void (*rxUninit)();
    OdRxClass* (*desc)();
    OdRxClass* (*kitDesc)();
};

#define TQ_VERTEX_CLASS(Class, Kit, Key) \
    {#Class, Key, &Class::rxInit, &Class::rxUninit, &Class::desc, &Kit::desc}

const VertexClass kVertexClasses[] = {
    TQ_VERTEX_CLASS(CTq3dPolylineVertex, OdDb3dPolylineVertex, L"AcDb3dPolylineVertex"),
    TQ_VERTEX_CLASS(CTq2dPolylineVertex, OdDb2dVertex, L"AcDb2dPolylineVertex"),
    TQ_VERTEX_CLASS(CTqPolyFaceMeshVertex, OdDbPolyFaceMeshVertex, L"AcDbPolyFaceMeshVertex"),
    TQ_VERTEX_CLASS(CTqPolygonMeshVertex, OdDbPolygonMeshVertex, L"AcDbPolygonMeshVertex"),
};

#undef TQ_VERTEX_CLASS

} // namespace

TEST_F(PolylineVertexClasses, RegisteredTheyStandInForTheKitsVerticesAndGiveThemBack)
{
    for (const VertexClass& row : kVertexClasses) {
        SCOPED_TRACE(row.name);
        OdRxClass* pKit = row.kitDesc();
        const OdString kitName = pKit->name();
        const OdPseudoConstructorType kitConstructor = pKit->constructor();

        row.rxInit();
        ASSERT_NE(row.desc(), nullptr);
        EXPECT_EQ(row.desc()->name(), OdString::fromUtf8(row.name));
        EXPECT_EQ(row.desc()->myParent(), pKit);
        EXPECT_EQ(odrxClassDictionary()->getAt(row.key).get(), row.desc());
        const OdRxObjectPtr pMade = pKit->create();
        EXPECT_EQ(pMade->isA(), row.desc()) << "the kit's own creation gives the program's class";
        EXPECT_TRUE(pMade->isKindOf(pKit));

        row.rxUninit();
        EXPECT_EQ(row.desc(), nullptr);
        EXPECT_EQ(odrxClassDictionary()->getAt(kitName).get(), pKit);
        EXPECT_EQ(pKit->constructor(), kitConstructor)
            << "the kit's own constructor is back, not the program's dangling one";
        EXPECT_EQ(pKit->create()->isA(), pKit);
    }
    EXPECT_TRUE(s_assertions.empty());
}

TEST_F(PolylineVertexClasses, RegisteringTwiceOrUnregisteringFirstIsRefused)
{
    for (const VertexClass& row : kVertexClasses) {
        SCOPED_TRACE(row.name);
        s_assertions.clear();
        try {
            row.rxUninit();
            ADD_FAILURE() << "unregistered a class never registered";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), 255);
        }
        ASSERT_EQ(s_assertions.size(), 1u);
        EXPECT_EQ(s_assertions[0], std::string("TqPolylineVertex: (\"Class [\"\"") + row.name
                                       + "\"\"] is not initialized yet.\",0)");

        row.rxInit();
        OdRxClass* pRegistered = row.desc();
        try {
            row.rxInit();
            ADD_FAILURE() << "registered twice";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), 313);
        }
        ASSERT_EQ(s_assertions.size(), 2u);
        EXPECT_EQ(s_assertions[1], std::string("TqPolylineVertex: (\"Class [\"\"") + row.name
                                       + "\"\"] is already initialized.\",0)");
        EXPECT_EQ(row.desc(), pRegistered) << "the refused call leaves the registration";
        row.rxUninit();
    }
}

TEST_F(PolylineVertexClasses, AVertexOfTheProgramsClassFilesAsTheKitsDoes)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    const OdDb3dPolylinePtr pPolyline = OdDb3dPolyline::createObject();
    pModel->appendOdDbEntity(pPolyline.get());

    const auto groupsOf = [&pDb](const OdDbObject* pObject) {
        OdDbResBufDxfFiler filer(pDb.get());
        pObject->dxfOut(&filer);
        std::vector<std::pair<int, OdResBufPtr>> groups;
        for (OdResBufPtr p = filer.result(); !p.isNull(); p = p->next()) {
            if (p->restype() != 5)      // each vertex has a handle of its own
                groups.emplace_back(p->restype(), p);
        }
        return groups;
    };

    const OdDb3dPolylineVertexPtr pKitVertex = OdDb3dPolylineVertex::createObject();
    pKitVertex->setPosition({1.0, 2.0, 3.0});
    pKitVertex->setVertexKind(16);
    pPolyline->appendVertex(pKitVertex.get());

    CTq3dPolylineVertex::rxInit();
    const OdDb3dPolylineVertexPtr pOurs = OdDb3dPolylineVertex::createObject();
    ASSERT_FALSE(pOurs.isNull()) << "still answers as the kit's class";
    EXPECT_EQ(pOurs->isA()->name(), OdString(L"CTq3dPolylineVertex"));
    pOurs->setPosition({1.0, 2.0, 3.0});
    pOurs->setVertexKind(16);
    pPolyline->appendVertex(pOurs.get());

    const auto kitGroups = groupsOf(pKitVertex.get());
    const auto ourGroups = groupsOf(pOurs.get());
    ASSERT_EQ(ourGroups.size(), kitGroups.size());
    for (std::size_t i = 0; i < kitGroups.size(); ++i) {
        EXPECT_EQ(ourGroups[i].first, kitGroups[i].first) << "group " << i;
        EXPECT_TRUE(*ourGroups[i].second == *kitGroups[i].second) << "group " << i;
    }

    // Read back into a vertex the kit makes while the class is in place.
    const OdRxObjectPtr pRead = odrxCreateObject(L"AcDb3dPolylineVertex");
    const OdDb3dPolylineVertexPtr pReadVertex = OdDb3dPolylineVertex::cast(pRead.get());
    ASSERT_FALSE(pReadVertex.isNull());
    EXPECT_EQ(pReadVertex->isA(), CTq3dPolylineVertex::desc());
    pPolyline->appendVertex(pReadVertex.get());
    OdDbResBufDxfFiler writer(pDb.get());
    pOurs->dxfOut(&writer);
    OdDbResBufDxfFiler reader(pDb.get(), writer.result().get());
    pReadVertex->dxfIn(&reader);
    EXPECT_EQ(pReadVertex->position(), OdGePoint3d(1.0, 2.0, 3.0));
    EXPECT_EQ(pReadVertex->vertexKind(), 16);

    // Undo files the vertex through its dwg fields: a change comes back.
    pDb->startUndoRecord();
    pReadVertex->setPosition({9.0, 9.0, 9.0});
    pDb->undo();
    EXPECT_EQ(pReadVertex->position(), OdGePoint3d(1.0, 2.0, 3.0));

    CTq3dPolylineVertex::rxUninit();
}
