#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDimStyleTableRecord.h>
#include <kit/OdDbFace.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbLinetypeTableRecord.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyFaceMesh.h>
#include <kit/OdDbPolygonMesh.h>
#include <kit/OdDbRegAppTableRecord.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDbSequenceEnd.h>
#include <kit/OdDbSolid.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbTextStyleTableRecord.h>
#include <kit/OdDbUCSTableRecord.h>
#include <kit/OdDbViewTableRecord.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdError.h>
#include <kit/OdRxClass.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Groups = std::vector<OdResBufPtr>;

Groups groupsOf(const OdResBufPtr& pChain)
{
    Groups groups;
    for (OdResBufPtr pNode = pChain; !pNode.isNull(); pNode = pNode->next())
        groups.push_back(pNode);
    return groups;
}

class ObjectDxf : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pDb = m_host.createDatabase();
        m_pModelSpace = OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
        const OdDbLayerTableRecordPtr pWalls = OdDbLayerTableRecord::createObject();
        pWalls->setName(L"Walls");
        table(m_pDb->getLayerTableId())->add(pWalls.get());
    }
    void TearDown() override
    {
        m_pModelSpace.release();
        m_pDb.release();
        KitStarted::TearDown();
    }

    OdDbSymbolTablePtr table(const OdDbObjectId& id) const
    {
        return OdDbSymbolTable::cast(id.openObject().get());
    }
    // Appended to model space with properties other than the defaults.
    template <class T>
    OdSmartPtr<T> entity()
    {
        OdSmartPtr<T> pEntity = T::createObject();
        m_pModelSpace->appendOdDbEntity(pEntity.get());
        pEntity->setLayer(L"Walls");
        pEntity->setLinetype(L"Continuous");
        pEntity->setColorIndex(1);
        pEntity->setLineWeight(OdDb::kLnWt025);
        pEntity->setLinetypeScale(2.0);
        pEntity->setVisibility(false);
        return pEntity;
    }
    Groups dxfOut(const OdDbObject* pObject) const
    {
        OdDbResBufDxfFiler filer(m_pDb.get());
        pObject->dxfOut(&filer);
        return groupsOf(filer.result());
    }

    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbBlockTableRecordPtr m_pModelSpace;
};

struct RoundTrip
{
    const char* dxfName;
    int codeToFind;         // a group of the class's own, with...
    std::function<bool(const OdResBuf&)> holdsValue;    // ...the value written
    std::function<OdDbObjectPtr()> make;
    std::set<int> derived = {};  // groups counted from owned entities, not read back
};

bool isPoint(const OdResBuf& rb, double x, double y, double z)
{
    return rb.getPoint3d() == OdGePoint3d(x, y, z);
}

} // namespace

TEST_F(ObjectDxf, EveryClassReadsBackWhatItWrites)
{
    const OdDbObjectId standardStyle = m_pDb->getTextStyleStandardId();
    const RoundTrip rows[] = {
        {"LINE", 11, [](const OdResBuf& rb) { return isPoint(rb, 4, 5, 6); },
         [&] {
             auto p = entity<OdDbLine>();
             p->setStartPoint({1, 2, 3});
             p->setEndPoint({4, 5, 6});
             p->setThickness(0.5);
             p->setNormal({0, 0, -1});
             return OdDbObjectPtr(p);
         }},
        {"CIRCLE", 40, [](const OdResBuf& rb) { return rb.getDouble() == 2.5; },
         [&] {
             auto p = entity<OdDbCircle>();
             p->setCenter({1, 1, 0});
             p->setRadius(2.5);
             return OdDbObjectPtr(p);
         }},
        {"ARC", 51, [](const OdResBuf& rb) { return rb.getDouble() == 2.0; },
         [&] {
             auto p = entity<OdDbArc>();
             p->setRadius(3.0);
             p->setStartAngle(0.5);
             p->setEndAngle(2.0);
             return OdDbObjectPtr(p);
         }},
        {"POINT", 50, [](const OdResBuf& rb) { return rb.getDouble() == 0.25; },
         [&] {
             auto p = entity<OdDbPoint>();
             p->setPosition({7, 8, 9});
             p->setEcsRotation(0.25);
             return OdDbObjectPtr(p);
         }},
        {"TEXT", 7, [](const OdResBuf& rb) { return rb.getString() == L"Standard"; },
         [&] {
             auto p = entity<OdDbText>();
             p->setTextString(L"h\u00e9llo \U0001D11E");
             p->setHeight(3.0);
             p->setRotation(0.1);
             p->setWidthFactor(0.8);
             p->setOblique(0.2);
             p->setTextStyle(standardStyle);
             p->setHorizontalMode(1);
             p->setVerticalMode(2);
             p->setAlignmentPoint({3, 3, 0});
             return OdDbObjectPtr(p);
         }},
        {"ATTRIB", 2, [](const OdResBuf& rb) { return rb.getString() == L"TAG"; },
         [&] {
             auto p = entity<OdDbAttribute>();
             p->setTextString(L"value");
             p->setTag(L"TAG");
             p->setFlags(9);
             return OdDbObjectPtr(p);
         }},
        {"SOLID", 13, [](const OdResBuf& rb) { return isPoint(rb, 0, 1, 0); },
         [&] {
             auto p = entity<OdDbSolid>();
             p->setPointAt(1, {1, 0, 0});
             p->setPointAt(2, {1, 1, 0});
             p->setPointAt(3, {0, 1, 0});
             return OdDbObjectPtr(p);
         }},
        {"3DFACE", 70, [](const OdResBuf& rb) { return rb.getInt16() == 4; },
         [&] {
             auto p = entity<OdDbFace>();
             p->setVertexAt(2, {1, 1, 1});
             p->makeEdgeInvisibleAt(2);
             return OdDbObjectPtr(p);
         }},
        {"POLYLINE", 75, [](const OdResBuf& rb) { return rb.getInt16() == 5; },
         [&] {
             auto p = entity<OdDb2dPolyline>();
             p->setElevation(4.0);
             p->setDefaultStartWidth(0.1);
             p->setDefaultEndWidth(0.2);
             p->setPolyType(OdDb2dPolyline::k2dQuadSplinePoly);
             p->makeClosed();
             return OdDbObjectPtr(p);
         }},
        {"VERTEX", 42, [](const OdResBuf& rb) { return rb.getDouble() == 0.5; },
         [&] {
             auto p = entity<OdDb2dVertex>();
             p->setPosition({1, 2, 0});
             p->setBulge(0.5);
             p->setStartWidth(0.3);
             p->setVertexFlags(8);
             return OdDbObjectPtr(p);
         }},
        {"POLYLINE", 70, [](const OdResBuf& rb) { return rb.getInt16() == (8 | 4 | 1); },
         [&] {
             auto p = entity<OdDb3dPolyline>();
             p->setPolyType(OdDb3dPolyline::k3dCubicSplinePoly);
             p->makeClosed();
             return OdDbObjectPtr(p);
         }},
        {"VERTEX", 70, [](const OdResBuf& rb) { return rb.getInt16() == (32 | 16); },
         [&] {
             auto p = entity<OdDb3dPolylineVertex>();
             p->setPosition({1, 2, 3});
             p->setVertexKind(16);
             return OdDbObjectPtr(p);
         }},
        {"POLYLINE", 71, [](const OdResBuf& rb) { return rb.getInt16() == 3; },
         [&] {
             auto p = entity<OdDbPolyFaceMesh>();
             for (int i = 0; i < 3; ++i)
                 p->appendVertex(OdDbPolyFaceMeshVertex::createObject().get());
             p->appendFaceRecord(OdDbFaceRecord::createObject().get());
             return OdDbObjectPtr(p);
         },
         {71, 72}},
        {"VERTEX", 70, [](const OdResBuf& rb) { return rb.getInt16() == 192; },
         [&] {
             auto p = entity<OdDbPolyFaceMeshVertex>();
             p->setPosition({1, 0, 1});
             return OdDbObjectPtr(p);
         }},
        {"VERTEX", 73, [](const OdResBuf& rb) { return rb.getInt16() == -3; },
         [&] {
             auto p = entity<OdDbFaceRecord>();
             p->setVertexAt(0, 1);
             p->setVertexAt(1, 2);
             p->setVertexAt(2, 3);
             p->makeEdgeInvisibleAt(2);
             return OdDbObjectPtr(p);
         }},
        {"POLYLINE", 70, [](const OdResBuf& rb) { return rb.getInt16() == (16 | 4 | 1); },
         [&] {
             auto p = entity<OdDbPolygonMesh>();
             p->setMSize(2);
             p->setNSize(3);
             p->setMClosed(true);
             p->setPolyMeshType(6);
             return OdDbObjectPtr(p);
         }},
        {"VERTEX", 70, [](const OdResBuf& rb) { return rb.getInt16() == 64; },
         [&] {
             auto p = entity<OdDbPolygonMeshVertex>();
             p->setPosition({5, 5, 5});
             return OdDbObjectPtr(p);
         }},
        {"INSERT", 2, [](const OdResBuf& rb) { return rb.getString() == L"Door"; },
         [&] {
             const OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::createObject();
             pDoor->setName(L"Door");
             table(m_pDb->getBlockTableId())->add(pDoor.get());
             auto p = entity<OdDbBlockReference>();
             p->setBlockTableRecord(pDoor->objectId());
             p->setPosition({1, 2, 0});
             p->setScaleFactors({2, 3, 4});
             p->setRotation(1.5);
             p->appendAttribute(OdDbAttribute::createObject().get());
             return OdDbObjectPtr(p);
         },
         {66}},
        {"LAYER", 62, [](const OdResBuf& rb) { return rb.getInt16() == -3; },
         [&] {
             auto p = OdDbLayerTableRecord::createObject();
             p->setName(L"Hidden");
             p->setIsFrozen(true);
             p->setIsLocked(true);
             p->setIsOff(true);
             p->setColorIndex(3);
             p->setLinetypeObjectId(m_pDb->getLinetypeContinuousId());
             p->setIsPlottable(false);
             return OdDbObjectPtr(p);
         }},
        {"LTYPE", 49, [](const OdResBuf& rb) { return rb.getDouble() == 0.5; },
         [&] {
             auto p = OdDbLinetypeTableRecord::createObject();
             p->setName(L"Dashed");
             p->setComments(L"__ __");
             p->setPatternLength(0.75);
             p->setNumDashes(2);
             p->setDashLengthAt(0, 0.5);
             p->setDashLengthAt(1, -0.25);
             return OdDbObjectPtr(p);
         }},
        {"STYLE", 4, [](const OdResBuf& rb) { return rb.getString() == L"big.shx"; },
         [&] {
             auto p = OdDbTextStyleTableRecord::createObject();
             p->setName(L"Notes");
             p->setTextSize(0.5);
             p->setXScale(0.9);
             p->setFileName(L"romans.shx");
             p->setBigFontFileName(L"big.shx");
             p->setTextGenerationFlags(2);
             return OdDbObjectPtr(p);
         }},
        {"VIEW", 12, [](const OdResBuf& rb) { return isPoint(rb, 1, 2, 3); },
         [&] {
             auto p = OdDbViewTableRecord::createObject();
             p->setName(L"Front");
             p->setTarget({1, 2, 3});
             p->setCenterPoint({4, 5});
             p->setHeight(20);
             return OdDbObjectPtr(p);
         }},
        {"VPORT", 281, [](const OdResBuf& rb) { return rb.getInt16() == 2; },
         [&] {
             auto p = OdDbViewportTableRecord::createObject();
             p->setName(L"*Active");
             p->setUpperRightCorner({0.5, 1.0});
             p->setAspectRatio(1.5);
             p->setRenderMode(2);
             return OdDbObjectPtr(p);
         }},
        {"UCS", 11, [](const OdResBuf& rb) { return isPoint(rb, 0, 1, 0); },
         [&] {
             auto p = OdDbUCSTableRecord::createObject();
             p->setName(L"Turned");
             p->setXAxis({0, 1, 0});
             p->setYAxis({-1, 0, 0});
             return OdDbObjectPtr(p);
         }},
        {"APPID", 2, [](const OdResBuf& rb) { return rb.getString() == L"MYAPP"; },
         [&] {
             auto p = OdDbRegAppTableRecord::createObject();
             p->setName(L"MYAPP");
             return OdDbObjectPtr(p);
         }},
        {"DIMSTYLE", 271, [](const OdResBuf& rb) { return rb.getInt16() == 2; },
         [&] {
             auto p = OdDbDimStyleTableRecord::createObject();
             p->setName(L"Metric");
             p->setDimscale(10);
             p->setDimdec(2);
             return OdDbObjectPtr(p);
         }},
        {"BLOCK_RECORD", 1, [](const OdResBuf& rb) { return rb.getString() == L"/plans/site.dxf"; },
         [&] {
             auto p = OdDbBlockTableRecord::createObject();
             p->setName(L"Site");
             p->setFlags(OdDbBlockTableRecord::kExternalReference);
             p->setPathName(L"/plans/site.dxf");
             p->setOrigin({1, 1, 1});
             p->setComments(L"survey");
             return OdDbObjectPtr(p);
         }},
        {"LAYOUT", 71, [](const OdResBuf& rb) { return rb.getInt16() == 1; },
         [&] { return m_pDb->findLayoutNamed(L"Layout1").openObject(); }},
    };
    for (const RoundTrip& row : rows) {
        const OdDbObjectPtr pOriginal = row.make();
        SCOPED_TRACE(pOriginal->isA()->name().toUtf8());
        const Groups written = dxfOut(pOriginal.get());
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.front()->restype(), 0);
        EXPECT_EQ(written.front()->getString(), OdString::fromUtf8(row.dxfName));
        bool found = false;
        for (const OdResBufPtr& pGroup : written) {
            if (pGroup->restype() == row.codeToFind && row.holdsValue(*pGroup))
                found = true;
        }
        EXPECT_TRUE(found) << "group " << row.codeToFind << " with the value set";

        // A fresh object of the class takes the groups (entities from a
        // block, as a list builds them) and writes them out again the same.
        const OdDbObjectPtr pCopy = OdDbObject::cast(pOriginal->isA()->create().get());
        if (const OdDbEntityPtr pEntity = OdDbEntity::cast(pCopy.get()); !pEntity.isNull())
            m_pModelSpace->appendOdDbEntity(pEntity.get());
        OdDbResBufDxfFiler reader(m_pDb.get(), written.front().get());
        pCopy->dxfIn(&reader);
        EXPECT_TRUE(reader.atEOF()) << "every group read";
        const Groups rewritten = dxfOut(pCopy.get());

        const auto compared = [&row](const Groups& groups) {
            Groups kept;
            for (const OdResBufPtr& pGroup : groups) {
                const int code = pGroup->restype();
                // The object's own identity and place, and counts of what it
                // owns, are not values a list gives it.
                if (code != 5 && code != 330 && row.derived.count(code) == 0)
                    kept.push_back(pGroup);
            }
            return kept;
        };
        const Groups expected = compared(written);
        const Groups actual = compared(rewritten);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i]->restype(), expected[i]->restype()) << "group " << i;
            EXPECT_TRUE(*actual[i] == *expected[i])
                << "group " << i << " code " << expected[i]->restype();
        }
    }
}

TEST_F(ObjectDxf, GroupsThatCannotBeReadAreRefusedClearly)
{
    const OdDbLinePtr pLine = entity<OdDbLine>();
    const Groups lineGroups = dxfOut(pLine.get());

    struct Refusal
    {
        const char* why;
        std::function<OdResBufPtr()> groups;
        OdResult code;
    };
    const auto edited = [&lineGroups](int code, const std::function<void(OdResBuf&)>& edit) {
        OdResBufPtr pChain = lineGroups.front()->cloneChain();
        for (OdResBufPtr pNode = pChain; !pNode.isNull(); pNode = pNode->next()) {
            if (pNode->restype() == code) {
                edit(*pNode);
                break;
            }
        }
        return pChain;
    };
    const Refusal refusals[] = {
        {"a line's groups given to a circle", [&] { return lineGroups.front()->cloneChain(); },
         eInvalidInput},
        {"a linetype the drawing lacks",
         [&] { return edited(6, [](OdResBuf& rb) { rb.setString(L"NoSuchType"); }); },
         eKeyNotFound},
        {"a subclass marker missing",
         [&] { return edited(100, [](OdResBuf& rb) { rb.setString(L"AcDbSomethingElse"); }); },
         eInvalidInput},
        {"a colour out of range",
         [&] { return edited(62, [](OdResBuf& rb) { rb.setInt16(300); }); }, eInvalidInput},
    };
    for (const Refusal& row : refusals) {
        SCOPED_TRACE(row.why);
        const bool toCircle = std::string(row.why).find("circle") != std::string::npos;
        const OdDbEntityPtr pTarget = toCircle ? OdDbEntityPtr(OdDbCircle::createObject())
                                               : OdDbEntityPtr(OdDbLine::createObject());
        m_pModelSpace->appendOdDbEntity(pTarget.get());
        const OdResBufPtr pGroups = row.groups();
        OdDbResBufDxfFiler reader(m_pDb.get(), pGroups.get());
        try {
            pTarget->dxfIn(&reader);
            ADD_FAILURE() << "read";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), row.code);
        }
    }
}

TEST_F(ObjectDxf, AnUnknownLayerNamedInTheGroupsIsMadeAsAListBuildsIt)
{
    const OdDbLinePtr pLine = entity<OdDbLine>();
    OdResBufPtr pChain = dxfOut(pLine.get()).front()->cloneChain();
    for (OdResBufPtr pNode = pChain; !pNode.isNull(); pNode = pNode->next()) {
        if (pNode->restype() == 8)
            pNode->setString(L"New Layer");
    }
    const OdDbLinePtr pCopy = OdDbLine::createObject();
    m_pModelSpace->appendOdDbEntity(pCopy.get());
    OdDbResBufDxfFiler reader(m_pDb.get(), pChain.get());
    pCopy->dxfIn(&reader);
    EXPECT_EQ(pCopy->layer(), OdString(L"New Layer"));
    EXPECT_FALSE(table(m_pDb->getLayerTableId())->getAt(L"New Layer").isNull());
}

TEST_F(ObjectDxf, ComplexEntitiesOwnTheirPartsInOrderAndCloseThem)
{
    const OdDbPolyFaceMeshPtr pMesh = entity<OdDbPolyFaceMesh>();
    std::vector<OdDbObjectId> vertices;
    for (int i = 0; i < 2; ++i)
        vertices.push_back(pMesh->appendVertex(OdDbPolyFaceMeshVertex::createObject().get()));
    const OdDbObjectId face = pMesh->appendFaceRecord(OdDbFaceRecord::createObject().get());
    vertices.push_back(pMesh->appendVertex(OdDbPolyFaceMeshVertex::createObject().get()));
    EXPECT_EQ(pMesh->numVertices(), 3);
    EXPECT_EQ(pMesh->numFaces(), 1);

    std::vector<OdDbObjectId> walked;
    for (auto pIt = pMesh->vertexIterator(); !pIt->done(); pIt->step())
        walked.push_back(pIt->objectId());
    EXPECT_EQ(walked, (std::vector<OdDbObjectId>{vertices[0], vertices[1], vertices[2], face}))
        << "a vertex appended after a face still comes before the faces";
    const OdDbObjectPtr pEnd = pMesh->sequenceEndId().openObject();
    ASSERT_FALSE(OdDbSequenceEnd::cast(pEnd.get()).isNull());
    EXPECT_EQ(pEnd->ownerId(), pMesh->objectId());
    for (const OdDbObjectId& id : walked) {
        const OdDbEntityPtr pPart = OdDbEntity::cast(id.openObject().get());
        EXPECT_EQ(pPart->ownerId(), pMesh->objectId());
        EXPECT_EQ(pPart->layer(), OdString(L"Walls")) << "parts take their owner's properties";
    }

    vertices[1].openObject()->erase();
    std::vector<OdDbObjectId> live;
    for (auto pIt = pMesh->vertexIterator(); !pIt->done(); pIt->step())
        live.push_back(pIt->objectId());
    EXPECT_EQ(live.size(), 3u) << "erased parts are passed over";

    const OdDb2dPolylinePtr pOutside = OdDb2dPolyline::createObject();
    try {
        pOutside->appendVertex(OdDb2dVertex::createObject().get());
        ADD_FAILURE() << "a polyline in no drawing took a vertex";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNoDatabase);
    }
}
