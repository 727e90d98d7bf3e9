#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbRegAppTableRecord.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A chain of extended data built from (code, value) pairs: text for the
// text codes, a number for the rest.
struct XItem
{
    int code;
    const char* text;
    double number;
};

OdResBufPtr chainOf(std::initializer_list<XItem> items)
{
    OdResBufPtr pHead;
    OdResBufPtr pLast;
    for (const XItem& item : items) {
        OdResBufPtr pNode = OdResBuf::newRb(item.code);
        if (item.text)
            pNode->setString(OdString::fromUtf8(item.text));
        else if (item.code == 1070)
            pNode->setInt16(static_cast<OdInt16>(item.number));
        else
            pNode->setDouble(item.number);
        if (pLast.isNull())
            pHead = pNode;
        else
            pLast->setNext(pNode.get());
        pLast = pNode;
    }
    return pHead;
}

// The chain's codes and values, as one line a test can compare.
std::string describe(const OdResBuf* pChain)
{
    std::string out;
    for (const OdResBuf* pNode = pChain; pNode; pNode = pNode->next().get()) {
        out += (out.empty() ? "" : " ") + std::to_string(pNode->restype());
        const int code = pNode->restype();
        if (code == 1000 || code == 1001 || code == 1002 || code == 1003)
            out += "=" + pNode->getString().toUtf8();
        else if (code == 1070)
            out += "=" + std::to_string(pNode->getInt16());
    }
    return out;
}

class XDataDxf : public KitWithDxfFolder<>
{
protected:
    OdDbDatabasePtr read(const char* name) { return m_host.readFile(OdString(path(name))); }

    void write(OdDbDatabase* pDb, const char* name)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(path(name)));
        pDb->writeFile(pBuf.get(), OdDb::kDxf, OdDb::kDHL_CURRENT, false, 16);
    }

    // What check_xdata_saves.py reads of a saved file.
    std::string check(const char* name)
    {
        QString output;
        EXPECT_EQ(TqRunDxfScript("check_xdata_saves.py", {path(name)}, &output), 0)
            << output.toStdString();
        return output.toStdString();
    }

    // The first entity of model space that pick accepts.
    template <class T, class Pick>
    OdSmartPtr<T> find(OdDbDatabase* pDb, Pick pick)
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (const OdDbObjectId& id : pModel->entityIds()) {
            OdSmartPtr<T> pEntity = T::cast(id.openObject().get());
            if (!pEntity.isNull() && pick(pEntity.get()))
                return pEntity;
        }
        ADD_FAILURE() << "no such entity in model space";
        return OdSmartPtr<T>();
    }

    OdDbProxyEntityPtr findMesh(OdDbDatabase* pDb)
    {
        return find<OdDbProxyEntity>(pDb, [](OdDbProxyEntity* p) {
            return p->originalDxfName() == L"MESH";
        });
    }
};

TEST_F(XDataDxf, EditedEntitiesKeepExtendedDataColoursAndDictionariesThroughASave)
{
    makeFixtures("make_xdata_fixtures.py");
    const std::string failed =
        DxfRoundTrip{}.run(m_host, path("xdata.dxf"), path("plain.dxf"), path("changed.dxf"));
    ASSERT_EQ(failed, "");
    for (const char* saved : {"plain.dxf", "changed.dxf"}) {
        SCOPED_TRACE(saved);
        QString output;
        EXPECT_EQ(TqRunDxfScript("compare_dxf.py", {path("xdata.dxf"), path(saved)}, &output), 0)
            << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("audit_errors=0"))) << output.toStdString();
    }
    // What the comparison does not look at: the line's dictionary and
    // reactor, the polyface mesh's counts, the unmodelled mesh's data.
    const std::string changed = check("changed.dxf");
    EXPECT_NE(changed.find("line linetype=DASHED defined=1 reactors=CIRCLE xdict=VQ_NOTE:1:kept,40:1.25"),
              std::string::npos) << changed;
    EXPECT_NE(changed.find("polyface groups=6/2 vertices=6 faces=2"), std::string::npos) << changed;
    EXPECT_NE(changed.find("mesh layer=Meshes colour=2 vertices=4 faces=1 xdata=VQ_ONE"),
              std::string::npos) << changed;
}

TEST_F(XDataDxf, ExtendedDataReadsByApplicationAndThroughAnEntityDataList)
{
    makeFixtures("make_xdata_fixtures.py");
    const OdDbDatabasePtr pDb = read("xdata.dxf");
    const OdDbCirclePtr pCircle = find<OdDbCircle>(pDb.get(), [](OdDbCircle*) { return true; });
    const OdDbLinePtr pLine = find<OdDbLine>(pDb.get(), [](OdDbLine* p) { return p->hasTrueColor(); });
    ASSERT_FALSE(pCircle.isNull());
    ASSERT_FALSE(pLine.isNull());

    EXPECT_EQ(pLine->trueColor(), 0x102030u);
    EXPECT_EQ(pLine->transparency(), 0x02000033u);
    const OdResBufPtr pOne = pLine->xData(L"vq_one");     // names match whatever their case
    EXPECT_EQ(describe(pOne.get()),
              "1001=VQ_ONE 1000=first text 1040 1070=7 1071 1010 1005 1002={ 1000=inner 1002={ "
              "1041 1002=} 1002=}");
    for (const OdResBuf* pNode = pOne.get(); pNode; pNode = pNode->next().get()) {
        if (pNode->restype() == 1005) {
            EXPECT_EQ(pNode->getObjectId(pDb.get()), pCircle->objectId()) << "a handle is an id";
        }
        if (pNode->restype() == 1010) {
            EXPECT_EQ(pNode->getPoint3d(), OdGePoint3d(1.5, 2.5, 3.5));
        }
    }
    EXPECT_EQ(describe(pLine->xData().get()).substr(0, 11), "1001=VQ_ONE");
    EXPECT_NE(describe(pLine->xData().get()).find("1001=VQ_TWO 1000=second"), std::string::npos);
    EXPECT_TRUE(pLine->xData(L"VQ_NONE").isNull());
    EXPECT_EQ(pLine->getPersistentReactors(), std::vector<OdDbObjectId>{pCircle->objectId()});
    const OdDbDictionaryPtr pDictionary =
        OdDbDictionary::cast(pLine->extensionDictionary().openObject().get());
    ASSERT_FALSE(pDictionary.isNull());
    EXPECT_TRUE(pDictionary->has(L"VQ_NOTE"));

    // An entity data list carries the extended data after -3, each
    // application from its 1001; a list given back changes what it names.
    OdDbResBufDxfFiler out(pDb.get());
    pLine->dxfOut(&out);
    OdResBufPtr pList = out.result();
    const OdResBuf* pMarker = pList.get();
    while (pMarker && pMarker->restype() != -3)
        pMarker = pMarker->next().get();
    ASSERT_NE(pMarker, nullptr) << "no -3 in the list";
    EXPECT_EQ(describe(pMarker->next().get()).substr(0, 11), "1001=VQ_ONE");
    for (OdResBuf* pNode = pList.get(); pNode; pNode = pNode->next().get()) {
        if (pNode->restype() == 1000 && pNode->getString() == L"second")
            pNode->setString(L"edited");
    }
    OdDbResBufDxfFiler in(pDb.get(), pList.get());
    pLine->dxfIn(&in);
    EXPECT_NE(describe(pLine->xData(L"VQ_TWO").get()).find("1000=edited"), std::string::npos);
    EXPECT_EQ(describe(pLine->xData(L"VQ_ONE").get()), describe(pOne.get()));
    EXPECT_EQ(pLine->trueColor(), 0x102030u) << "the list carries the true colour too";

    const OdDbTextPtr pText = find<OdDbText>(pDb.get(), [](OdDbText*) { return true; });
    EXPECT_EQ(describe(pText->xData(L"VQ_ONE").get()), "1001=VQ_ONE 1000=on text 1003=Walls");

    // An entity the kit does not model shows its real properties.
    const OdDbProxyEntityPtr pMesh = findMesh(pDb.get());
    ASSERT_FALSE(pMesh.isNull());
    EXPECT_EQ(pMesh->layer(), OdString(L"Meshes"));
    EXPECT_EQ(pMesh->colorIndex(), 2);
    EXPECT_EQ(pMesh->trueColor(), 0x0A0B0Cu);
    EXPECT_EQ(pMesh->transparency(), 0x02000040u);
    EXPECT_EQ(pMesh->lineWeight(), OdDb::kLnWt050);
    EXPECT_EQ(describe(pMesh->xData(L"VQ_ONE").get()), "1001=VQ_ONE 1000=mesh 1010");
}

TEST_F(XDataDxf, SetXDataReplacesTheApplicationsItNamesAndRefusesWhatItCannotKeep)
{
    OdDbDatabasePtr pDb = m_host.createDatabase();
    const OdDbSymbolTablePtr pApps = OdDbSymbolTable::cast(pDb->getRegAppTableId().openObject().get());
    for (const OdChar* name : {L"VQ_ONE", L"VQ_TWO"}) {
        OdDbRegAppTableRecordPtr pApp = OdRxObjectImpl<OdDbRegAppTableRecord>::createObject();
        pApp->setName(name);
        pApps->add(pApp.get());
    }
    OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
    OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get())->appendOdDbEntity(pLine.get());

    pLine->setXData(chainOf({{1001, "VQ_ONE", 0}, {1000, "one", 0},
                             {1001, "VQ_TWO", 0}, {1070, nullptr, 2}}).get());
    const std::string both = "1001=VQ_ONE 1000=one 1001=VQ_TWO 1070=2";
    ASSERT_EQ(describe(pLine->xData().get()), both);

    struct Refused
    {
        const char* why;
        OdResBufPtr pChain;
    };
    const Refused refused[] = {
        {"an application the drawing has not registered",
         chainOf({{1001, "VQ_ONE", 0}, {1000, "new", 0}, {1001, "VQ_UNKNOWN", 0}, {1000, "x", 0}})},
        {"a value before any application", chainOf({{1000, "orphan", 0}, {1001, "VQ_ONE", 0}})},
        {"a code that is no extended data", chainOf({{1001, "VQ_ONE", 0}, {40, nullptr, 1.0}})},
    };
    for (const Refused& row : refused) {
        SCOPED_TRACE(row.why);
        try {
            pLine->setXData(row.pChain.get());
            ADD_FAILURE() << "accepted";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
        }
        EXPECT_EQ(describe(pLine->xData().get()), both) << "a refused chain changes nothing";
    }

    pLine->setXData(chainOf({{1001, "vq_two", 0}, {1070, nullptr, 5}}).get());
    EXPECT_EQ(describe(pLine->xData().get()), "1001=VQ_ONE 1000=one 1001=vq_two 1070=5");
    pLine->setXData(chainOf({{1001, "VQ_ONE", 0}}).get());
    EXPECT_EQ(describe(pLine->xData().get()), "1001=vq_two 1070=5") << "a bare 1001 removes it";
}

TEST_F(XDataDxf, UndoRestoresExtendedDataColourAndTransparency)
{
    makeFixtures("make_xdata_fixtures.py");
    const OdDbDatabasePtr pDb = read("xdata.dxf");
    const OdDbLinePtr pLine = find<OdDbLine>(pDb.get(), [](OdDbLine* p) { return p->hasTrueColor(); });
    ASSERT_FALSE(pLine.isNull());
    const std::string before = describe(pLine->xData().get());

    pDb->startUndoRecord();
    pLine->setXData(chainOf({{1001, "VQ_ONE", 0}}).get());
    pLine->setXData(chainOf({{1001, "VQ_TWO", 0}, {1000, "changed", 0}}).get());
    pLine->setColorIndex(4);
    pLine->setTransparency(0x02000099);
    ASSERT_EQ(describe(pLine->xData().get()), "1001=VQ_TWO 1000=changed");
    EXPECT_FALSE(pLine->hasTrueColor()) << "an index replaces the true colour";

    pDb->undo();
    EXPECT_EQ(describe(pLine->xData().get()), before);
    EXPECT_EQ(pLine->trueColor(), 0x102030u);
    EXPECT_EQ(pLine->colorIndex(), 3);
    EXPECT_EQ(pLine->transparency(), 0x02000033u);
    EXPECT_FALSE(pLine->extensionDictionary().isNull());
    EXPECT_EQ(pLine->getPersistentReactors().size(), 1u);
}

TEST_F(XDataDxf, AnEntityNamingAMissingLinetypeStaysModelledAndKeepsTheName)
{
    makeFixtures("make_xdata_fixtures.py");
    const OdDbDatabasePtr pDb = read("missing_linetype.dxf");
    const OdDbLinePtr pLine = find<OdDbLine>(pDb.get(), [](OdDbLine*) { return true; });
    ASSERT_FALSE(pLine.isNull()) << "the line fell back to its raw groups";
    EXPECT_EQ(pLine->linetype(), OdString(L"VQ_MISSING"));
    EXPECT_EQ(pLine->colorIndex(), 6);
    TqChangeEveryEntity(pDb.get());
    write(pDb.get(), "changed.dxf");
    const std::string saved = check("changed.dxf");
    EXPECT_NE(saved.find("line linetype=VQ_MISSING defined=1"), std::string::npos) << saved;
}

TEST_F(XDataDxf, AnUnmodelledEntityTakesMisplacedCommonGroupsAndWritesThemWhereTheyBelong)
{
    makeFixtures("make_xdata_fixtures.py");
    {
        SCOPED_TRACE("after the mesh's marker, with an AcDbEntity marker before it");
        const OdDbDatabasePtr pDb = read("misplaced_mesh_marked.dxf");
        const OdDbProxyEntityPtr pMesh = findMesh(pDb.get());
        ASSERT_FALSE(pMesh.isNull());
        EXPECT_EQ(pMesh->layer(), OdString(L"Meshes"));
        EXPECT_EQ(pMesh->colorIndex(), 2);
        EXPECT_EQ(pMesh->trueColor(), 0x0A0B0Cu);
    }
    const OdDbDatabasePtr pDb = read("misplaced_mesh.dxf");
    const OdDbProxyEntityPtr pMesh = findMesh(pDb.get());
    ASSERT_FALSE(pMesh.isNull());
    EXPECT_EQ(pMesh->layer(), OdString(L"Meshes"));
    EXPECT_EQ(pMesh->colorIndex(), 2);
    EXPECT_EQ(pMesh->trueColor(), 0x0A0B0Cu);

    pMesh->setColorIndex(5);
    pMesh->setXData(chainOf({{1001, "VQ_TWO", 0}, {1000, "added", 0}}).get());
    write(pDb.get(), "changed.dxf");
    const std::string saved = check("changed.dxf");
    EXPECT_NE(saved.find("mesh layer=Meshes colour=5 vertices=4 faces=1 xdata=VQ_ONE,VQ_TWO"),
              std::string::npos) << saved;
    QString output;
    EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {path("changed.dxf")}, &output), 0) << output.toStdString();
}

} // namespace
