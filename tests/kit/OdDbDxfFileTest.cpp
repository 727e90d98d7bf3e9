#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDbAuditInfo.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseSummaryInfo.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbDgnDefinition.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbFaceRecord.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPdfDefinition.h>
#include <kit/OdDbPolyFaceMesh.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbProxyObject.h>
#include <kit/OdDbRasterImageDef.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdDxfCode.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdEditorReactor.h>
#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>
#include <kit/TqDbExtension.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string text(const OdString& value)
{
    return value.toUtf8();
}

// What an object holds as its groups: the kit's own for modelled objects,
// the kept ones for the rest.
std::string groupsOf(const OdDbObject* pObject)
{
    std::string out;
    if (auto* pProxy = dynamic_cast<const OdDbProxyEntity*>(pObject)) {
        out = text(pProxy->originalDxfName());
        for (const auto& [code, value] : pProxy->groups())
            out += "|" + std::to_string(code) + "=" + value;
        return out;
    }
    if (auto* pProxy = dynamic_cast<const OdDbProxyObject*>(pObject)) {
        out = text(pProxy->originalDxfName());
        for (const auto& [code, value] : pProxy->groups())
            out += "|" + std::to_string(code) + "=" + value;
        return out;
    }
    OdDbResBufDxfFiler filer(pObject->database());
    pObject->dxfOut(&filer);
    for (OdResBufPtr pNode = filer.result(); !pNode.isNull(); pNode = pNode->next()) {
        out += "|" + std::to_string(pNode->restype()) + "=";
        switch (OdDxfCode::_getType(pNode->restype())) {
        case OdDxfCode::Point: {
            const OdGePoint3d point = pNode->getPoint3d();
            out += std::to_string(point.x) + "," + std::to_string(point.y) + "," + std::to_string(point.z);
            break;
        }
        case OdDxfCode::Double:
        case OdDxfCode::Angle:
            out += std::to_string(pNode->getDouble());
            break;
        case OdDxfCode::Bool:
        case OdDxfCode::Integer8:
        case OdDxfCode::Integer16:
        case OdDxfCode::Integer32:
        case OdDxfCode::Integer64:
            out += std::to_string(pNode->getInt64());
            break;
        case OdDxfCode::Handle:
        case OdDxfCode::ObjectId:
        case OdDxfCode::SoftPointerId:
        case OdDxfCode::HardPointerId:
        case OdDxfCode::SoftOwnershipId:
        case OdDxfCode::HardOwnershipId:
            out += std::to_string(pNode->getHandle());
            break;
        case OdDxfCode::BinaryChunk:
            out += std::to_string(pNode->getBinaryChunk().size());
            break;
        default:
            out += text(pNode->getString());
            break;
        }
    }
    return out;
}

// A drawing's content, comparable between reads: per entity, by handle,
// its kind and groups; the symbol table records; the named objects, walked
// from the root; a few header values.
struct Content
{
    std::map<std::string, int> countByKind;
    std::map<std::string, std::string> byHandle;
    std::map<std::string, double> header;

    bool operator==(const Content& other) const
    {
        return countByKind == other.countByKind && byHandle == other.byHandle && header == other.header;
    }
};

std::string kindOf(const OdDbObject* pObject)
{
    if (auto* pProxy = dynamic_cast<const OdDbProxyEntity*>(pObject))
        return text(pProxy->originalDxfName());
    if (auto* pProxy = dynamic_cast<const OdDbProxyObject*>(pObject))
        return text(pProxy->originalDxfName());
    return text(pObject->isA()->name());
}

void addObject(Content& content, const OdDbObjectId& id)
{
    const OdDbObjectPtr pObject = id.openObject();
    ASSERT_FALSE(pObject.isNull()) << text(id.getHandle().ascii());
    const std::string handle = text(id.getHandle().ascii());
    if (content.byHandle.count(handle))
        return;
    ++content.countByKind[kindOf(pObject.get())];
    content.byHandle[handle] = kindOf(pObject.get()) + " owner " + text(pObject->ownerId().getHandle().ascii())
                               + " " + groupsOf(pObject.get());
    if (const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(pObject.get()); !pDictionary.isNull()) {
        for (OdDbDictionaryIteratorPtr pIt = pDictionary->newIterator(); !pIt->done(); pIt->next()) {
            content.byHandle[handle] += " [" + text(pIt->name()) + "]";
            addObject(content, pIt->objectId());
        }
    }
}

// The first difference between two contents, for the failure message.
std::string differenceOf(const Content& a, const Content& b)
{
    for (const auto& [handle, groups] : a.byHandle) {
        const auto found = b.byHandle.find(handle);
        if (found == b.byHandle.end())
            return "only before: " + handle + " " + groups;
        if (found->second != groups)
            return "before: " + handle + " " + groups + "\nafter:  " + handle + " " + found->second;
    }
    for (const auto& [handle, groups] : b.byHandle) {
        if (!a.byHandle.count(handle))
            return "only after: " + handle + " " + groups;
    }
    return a.header == b.header ? std::string() : std::string("header values differ");
}

Content contentOf(OdDbDatabase* pDb)
{
    Content content;
    for (const OdDbObjectId& tableId :
         {pDb->getBlockTableId(), pDb->getLayerTableId(), pDb->getLinetypeTableId(),
          pDb->getTextStyleTableId(), pDb->getRegAppTableId(), pDb->getDimStyleTableId()}) {
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
        for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step()) {
            addObject(content, pIt->getRecordId());
            const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pIt->getRecordId().openObject().get());
            if (pBlock.isNull())
                continue;
            for (const OdDbObjectId& entityId : pBlock->entityIds())
                addObject(content, entityId);
        }
    }
    addObject(content, pDb->getNamedObjectsDictionaryId());
    for (const OdChar* name : {L"LTSCALE", L"TEXTSIZE", L"MEASUREMENT"}) {
        const OdResBufPtr pValue = pDb->headerValue(name);
        content.header[text(name)] = pValue->restype() == OdResBuf::kRtDouble ? pValue->getDouble() : pValue->getInt16();
    }
    return content;
}

class DxfFile : public KitWithDxfFolder<>
{
protected:
    OdDbDatabasePtr read(const QString& file)
    {
        return m_host.readFile(OdString(file));
    }

    void write(OdDbDatabase* pDb, const QString& file, OdDb::SaveType type)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), type, OdDb::kDHL_CURRENT, false, 16);
    }

    void expectAuditClean(const QString& file)
    {
        QString output;
        EXPECT_EQ(TqRunDxfScript("audit_dxf.py", {file}, &output), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("errors=0"))) << output.toStdString();
    }

    OdDbDatabasePtr readBytes(const QByteArray& bytes, const char* name = "input.dxf")
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return read(path(name));
    }

    QByteArray bytesOf(const char* name) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_F(DxfFile, FilesOfEzdxfOpenSaveAndReopenWithTheSameContentAndPassItsAudit)
{
    makeFixtures("make_dxf_fixtures.py");
    for (const char* fixture : {"drawing.dxf", "drawing_binary.dxf"}) {
        SCOPED_TRACE(fixture);
        OdDbDatabasePtr pDb = read(path(fixture));
        ASSERT_FALSE(pDb.isNull());
        const Content original = contentOf(pDb.get());

        // What the generator put in, seen through the kit.
        std::string kinds;
        for (const auto& [kind, count] : original.countByKind)
            kinds += kind + "=" + std::to_string(count) + " ";
        SCOPED_TRACE(kinds);
        auto count = [&original](const char* kind) {
            const auto found = original.countByKind.find(kind);
            return found == original.countByKind.end() ? 0 : found->second;
        };
        EXPECT_EQ(count("AcDbLine"), 3);       // two in model space, one in the block
        EXPECT_EQ(count("AcDbCircle"), 1);
        EXPECT_EQ(count("AcDbArc"), 2);
        EXPECT_EQ(count("AcDbText"), 1);
        EXPECT_EQ(count("AcDbBlockReference"), 2);
        EXPECT_EQ(count("MESH"), 1);
        EXPECT_EQ(count("AcDbPolyline"), 1);
        EXPECT_EQ(count("XRECORD"), 1);
        EXPECT_GE(count("DICTIONARYVAR"), 1);
        EXPECT_EQ(count("AcDb2dPolyline"), 1);
        EXPECT_EQ(count("AcDb3dPolyline"), 1);
        EXPECT_DOUBLE_EQ(original.header.at("LTSCALE"), 2.5);
        EXPECT_DOUBLE_EQ(original.header.at("TEXTSIZE"), 0.35);
        const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
        EXPECT_FALSE(pLayers->getAt(L"Walls").isNull());
        EXPECT_FALSE(pLayers->getAt(L"Doors").isNull());
        EXPECT_EQ(pDb->originalFileVersion(), OdDb::kDHL_1027);
        EXPECT_EQ(pDb->lastSavedAsVersion(), OdDb::kDHL_1027) << "not saved yet: as read";

        for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
            SCOPED_TRACE(type == OdDb::kDxf ? "saved as ASCII" : "saved as binary");
            const QString saved = path(type == OdDb::kDxf ? "saved.dxf" : "saved_binary.dxf");
            write(pDb.get(), saved, type);
            EXPECT_EQ(pDb->getFilename(), OdString(saved));
            EXPECT_EQ(pDb->lastSavedAsVersion(), OdDb::kDHL_CURRENT);
            EXPECT_EQ(pDb->originalFileVersion(), OdDb::kDHL_1027);
            OdDbDatabasePtr pAgain = read(saved);
            const Content again = contentOf(pAgain.get());
            EXPECT_TRUE(again == original) << differenceOf(original, again);
            expectAuditClean(saved);
        }
    }
}

TEST_F(DxfFile, ChangesMadeAfterReadingAreSavedAndTheFileStillPassesTheAudit)
{
    makeFixtures("make_dxf_fixtures.py");
    OdDbDatabasePtr pDb = read(path("drawing.dxf"));
    const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pLine->setStartPoint(OdGePoint3d(0.1, 0.2, 0.3));
    pLine->setEndPoint(OdGePoint3d(1.0 / 3.0, 2e-9, 12345.678901234567));
    const OdDbObjectId lineId = pModel->appendOdDbEntity(pLine.get());
    pLine->setLayer(L"Walls");
    // A modelled entity changed: written by the kit, not as read.
    const OdDbCirclePtr pCircle = [&] {
        for (const OdDbObjectId& id : pModel->entityIds()) {
            if (const OdDbCirclePtr p = OdDbCircle::cast(id.openObject().get()); !p.isNull())
                return p;
        }
        return OdDbCirclePtr();
    }();
    ASSERT_FALSE(pCircle.isNull());
    pCircle->setRadius(4.75);
    const OdString circleHandle = pCircle->objectId().getHandle().ascii();

    write(pDb.get(), path("changed.dxf"), OdDb::kDxf);
    expectAuditClean(path("changed.dxf"));
    OdDbDatabasePtr pAgain = read(path("changed.dxf"));
    const OdDbLinePtr pReadLine = OdDbLine::cast(
        OdDbObjectId(lineId.getHandle(), pAgain.get()).openObject().get());
    ASSERT_FALSE(pReadLine.isNull());
    // Reals are written exactly.
    EXPECT_EQ(pReadLine->endPoint(), pLine->endPoint());
    EXPECT_EQ(pReadLine->startPoint(), pLine->startPoint());
    EXPECT_EQ(pReadLine->layer(), OdString(L"Walls"));
    const OdDbCirclePtr pReadCircle = OdDbCircle::cast(
        OdDbObjectId(OdDbHandle(circleHandle), pAgain.get()).openObject().get());
    ASSERT_FALSE(pReadCircle.isNull());
    EXPECT_EQ(pReadCircle->radius(), 4.75);
}

TEST_F(DxfFile, AnUnmodelledObjectIsWrittenBackGroupForGroup)
{
    const QByteArray input =
        "0\nSECTION\n2\nOBJECTS\n"
        "0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n281\n1\n3\nVQ_DATA\n350\nD\n"
        "0\nVQ_CUSTOM_THING\n5\nD\n102\n{ACAD_REACTORS\n330\nC\n102\n}\n330\nC\n100\nAcDbVqThing\n"
        "40\n1.50000\n1\n  spaced text  \n310\n00FF10\n1071\n77\n"
        "0\nENDSEC\n0\nEOF\n";
    OdDbDatabasePtr pDb = readBytes(input);
    const OdDbProxyObjectPtr pThing = OdDbProxyObject::cast(
        OdDbObjectId(OdDbHandle(OdUInt64(0xD)), pDb.get()).openObject().get());
    ASSERT_FALSE(pThing.isNull());
    EXPECT_EQ(pThing->originalDxfName(), OdString(L"VQ_CUSTOM_THING"));
    EXPECT_EQ(pThing->ownerId().getHandle(), OdDbHandle(OdUInt64(0xC)));

    write(pDb.get(), path("out.dxf"), OdDb::kDxf);
    const QByteArray saved = bytesOf("out.dxf");
    EXPECT_TRUE(saved.contains("  0\nVQ_CUSTOM_THING\n  5\nD\n102\n{ACAD_REACTORS\n330\nC\n102\n}\n330\nC\n"
                               "100\nAcDbVqThing\n 40\n1.50000\n  1\n  spaced text  \n310\n00FF10\n1071\n77\n"))
        << saved.toStdString();

    // Through binary DXF and back the groups keep their values.
    write(pDb.get(), path("out_binary.dxf"), OdDb::kDxb);
    OdDbDatabasePtr pBinary = read(path("out_binary.dxf"));
    const OdDbProxyObjectPtr pBack = OdDbProxyObject::cast(
        OdDbObjectId(OdDbHandle(OdUInt64(0xD)), pBinary.get()).openObject().get());
    ASSERT_FALSE(pBack.isNull());
    std::vector<std::pair<int, std::string>> expected = pThing->groups();
    expected[6].second = "1.5";     // a real in a binary file is a number, not a text
    EXPECT_EQ(pBack->groups(), expected);
}

TEST_F(DxfFile, ABlockChangedAfterReadingIsSavedUnderItsNewNameAndBasePoint)
{
    makeFixtures("make_dxf_fixtures.py");
    OdDbDatabasePtr pDb = read(path("drawing.dxf"));
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    const OdDbObjectId doorId = pBlocks->getAt(L"DOOR");
    ASSERT_FALSE(doorId.isNull());
    const OdDbBlockTableRecordPtr pDoor = OdDbBlockTableRecord::cast(doorId.openObject(OdDb::kForWrite).get());
    const std::size_t entityCount = pDoor->entityIds().size();
    pDoor->setName(L"DOOR_900");
    pDoor->setOrigin(OdGePoint3d(1.5, 2.5, 0.0));

    write(pDb.get(), path("renamed.dxf"), OdDb::kDxf);
    expectAuditClean(path("renamed.dxf"));
    OdDbDatabasePtr pAgain = read(path("renamed.dxf"));
    const OdDbSymbolTablePtr pBlocksAgain = OdDbSymbolTable::cast(pAgain->getBlockTableId().openObject().get());
    EXPECT_TRUE(pBlocksAgain->getAt(L"DOOR").isNull());
    const OdDbBlockTableRecordPtr pRenamed =
        OdDbBlockTableRecord::cast(pBlocksAgain->getAt(L"DOOR_900").openObject().get());
    ASSERT_FALSE(pRenamed.isNull());
    EXPECT_EQ(pRenamed->entityIds().size(), entityCount);
    EXPECT_EQ(pRenamed->origin(), OdGePoint3d(1.5, 2.5, 0.0));
    // The references still find it.
    const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(pAgain->getModelSpaceId().openObject().get());
    int references = 0;
    for (const OdDbObjectId& id : pModel->entityIds()) {
        if (const OdDbBlockReferencePtr pInsert = OdDbBlockReference::cast(id.openObject().get()); !pInsert.isNull()) {
            EXPECT_EQ(pInsert->blockTableRecord(), pRenamed->objectId());
            ++references;
        }
    }
    EXPECT_EQ(references, 2);
}

TEST_F(DxfFile, FaceRecordsWithoutAVertexPartAreModelledAndKeepTheirCorners)
{
    makeFixtures("make_dxf_fixtures.py");
    OdDbDatabasePtr pDb = read(path("polyface.dxf"));
    const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    ASSERT_EQ(pModel->entityIds().size(), 1u);
    const OdDbPolyFaceMeshPtr pMesh = OdDbPolyFaceMesh::cast(pModel->entityIds()[0].openObject().get());
    ASSERT_FALSE(pMesh.isNull());
    int faces = 0;
    for (OdDbObjectIteratorPtr pIt = pMesh->vertexIterator(); !pIt->done(); pIt->step()) {
        const OdDbObjectPtr pVertex = pIt->objectId().openObject();
        EXPECT_TRUE(dynamic_cast<const OdDbProxyEntity*>(pVertex.get()) == nullptr) << "held as read";
        faces += OdDbFaceRecord::cast(pVertex.get()).isNull() ? 0 : 1;
    }
    EXPECT_EQ(faces, 2);

    // Written from the model, the triangle still has three corners, not a
    // fourth at vertex 0.
    const DxfRoundTrip roundTrip;
    ASSERT_EQ(roundTrip.run(m_host, path("polyface.dxf"), path("plain.dxf"), path("changed.dxf")), "");
    // The corners of each face (ezdxf lists them with the face record) and
    // the counts of the mesh, as ezdxf reads them.
    auto facesOf = [](const QString& file) {
        QString output;
        EXPECT_EQ(TqRunPython({QStringLiteral("-c"),
                               QStringLiteral("import ezdxf, sys\n"
                                              "mesh = ezdxf.readfile(sys.argv[1]).modelspace()[0]\n"
                                              "print([len(face) for face in mesh.faces()], mesh.dxf.m_count, mesh.dxf.n_count)"),
                               file},
                              &output),
                  0)
            << output.toStdString();
        return output.trimmed().toStdString();
    };
    const std::string original = facesOf(path("polyface.dxf"));
    EXPECT_EQ(original, "[5, 4] 7 2");
    for (const char* saved : {"plain.dxf", "changed.dxf"}) {
        QString output;
        EXPECT_EQ(TqRunDxfScript("compare_dxf.py", {path("polyface.dxf"), path(saved)}, &output), 0)
            << saved << "\n" << output.toStdString();
        EXPECT_EQ(facesOf(path(saved)), original) << saved;
    }
}

TEST_F(DxfFile, ADrawingMadeByTheKitReadsBackTheSameAndPassesTheAudit)
{
    OdDbDatabasePtr pDb = m_host.createDatabase();
    const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    for (int i = 0; i < 20; ++i) {
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setStartPoint(OdGePoint3d(i * 0.1, i / 7.0, 0.0));
        pLine->setEndPoint(OdGePoint3d(i, -i * 1e-7, 3.0));
        pModel->appendOdDbEntity(pLine.get());
        const OdDbTextPtr pText = OdRxObjectImpl<OdDbText>::createObject();
        pText->setTextString(OdString(L"label ") + OdString(std::to_wstring(i)));
        pModel->appendOdDbEntity(pText.get());
    }
    const Content original = contentOf(pDb.get());
    for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
        const QString saved = path(type == OdDb::kDxf ? "kit.dxf" : "kit_binary.dxf");
        write(pDb.get(), saved, type);
        OdDbDatabasePtr pAgain = read(saved);
        const Content again = contentOf(pAgain.get());
        EXPECT_TRUE(again == original) << saved.toStdString() << "\n" << differenceOf(original, again);
        expectAuditClean(saved);
    }
}

// A layout's print style table, set through the validator, and how entities
// name their print style survive a save and a read; by layer, the default,
// adds no groups.
TEST_F(DxfFile, PrintStylesOfLayoutsAndEntitiesReadBack)
{
    OdDbDatabasePtr pDb = m_host.createDatabase();
    const OdDbDictionaryPtr pNamed =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(pNamed->getAt(L"ACAD_LAYOUT", OdDb::kForRead).get());
    ASSERT_FALSE(pLayouts.isNull());
    const OdDbLayoutPtr pSheet =
        OdDbLayout::cast(pLayouts->getAt(L"Layout1", OdDb::kForWrite).get());
    ASSERT_FALSE(pSheet.isNull());
    m_host.plotSettingsValidator()->setCurrentStyleSheet(pSheet.get(), L"monochrome.stb");

    struct Row
    {
        OdDbEntity::PlotStyleNameType type;
        const wchar_t* name;
    };
    const Row rows[] = {
        {OdDbEntity::kPlotStyleNameByLayer, L"ByLayer"},
        {OdDbEntity::kPlotStyleNameByBlock, L"ByBlock"},
        {OdDbEntity::kPlotStyleNameIsDictDefault, L"Normal"},
        {OdDbEntity::kPlotStyleNameById, L""},   // no style behind a null id
    };
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    for (const Row& row : rows) {
        const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pModel->appendOdDbEntity(pLine.get());
        pLine->setPlotStyleName(row.type);
        EXPECT_EQ(pLine->plotStyleName(), OdString(row.name));
    }
    write(pDb.get(), path("styles.dxf"), OdDb::kDxf);
    EXPECT_EQ(bytesOf("styles.dxf").count("\n380\n"), 3);

    const OdDbDatabasePtr pAgain = read(path("styles.dxf"));
    ASSERT_FALSE(pAgain.isNull());
    const OdDbDictionaryPtr pNamedAgain =
        OdDbDictionary::cast(pAgain->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pLayoutsAgain =
        OdDbDictionary::cast(pNamedAgain->getAt(L"ACAD_LAYOUT", OdDb::kForRead).get());
    EXPECT_EQ(OdDbLayout::cast(pLayoutsAgain->getAt(L"Layout1", OdDb::kForRead).get())
                  ->getCurrentStyleSheet(),
              OdString(L"monochrome.stb"));
    EXPECT_TRUE(OdDbLayout::cast(pLayoutsAgain->getAt(L"Model", OdDb::kForRead).get())
                    ->getCurrentStyleSheet()
                    .isEmpty());
    std::vector<OdString> names;
    const OdDbBlockTableRecordPtr pModelAgain =
        OdDbBlockTableRecord::cast(pAgain->getModelSpaceId().openObject().get());
    for (OdDbObjectIteratorPtr pIt = pModelAgain->newIterator(); !pIt->done(); pIt->step())
        names.push_back(OdDbEntity::cast(pIt->objectId().openObject().get())->plotStyleName());
    EXPECT_EQ(names, std::vector<OdString>({L"ByLayer", L"ByBlock", L"Normal", L""}));
}

struct BadInput
{
    const char* name;
    QByteArray bytes;
    OdResult code;
    const char* messagePart;
};

TEST_F(DxfFile, DamagedOrForeignFilesAreRefusedWithAClearError)
{
    makeFixtures("make_dxf_fixtures.py");
    const QByteArray good = bytesOf("drawing.dxf");
    const QByteArray binary = bytesOf("drawing_binary.dxf");
    QByteArray dwg("AC1032\0\0\0\0\0\0\x07\x1F", 14);
    dwg.append(QByteArray(200, '\x5a'));
    const std::vector<BadInput> inputs = {
        {"cut in half", good.left(good.size() / 2), eInvalidDrawing, "cut short"},
        {"cut after a code", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10"), eInvalidDrawing, "before its value"},
        {"a code that is no number", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\nten\n1.0\n0\nENDSEC\n0\nEOF\n"),
         eInvalidDrawing, "line 7: a group code was expected"},
        {"a coordinate that is no number",
         QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n20\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n1.x\n"
                    "20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n"),
         eInvalidDrawing, "line 15: group 10 \"1.x\" is not a number"},
        {"no section", QByteArray("0\nLINE\n0\nEOF\n"), eInvalidDrawing, "SECTION was expected"},
        {"binary cut short", binary.left(binary.size() - 300), eInvalidDrawing, "cut short"},
        {"garbage", QByteArray("\x01\x02garbage\xff\xfe not a drawing at all"), eUnsupportedFileFormat,
         "not a DXF file"},
        {"empty", QByteArray(), eInvalidDrawing, "empty"},
        {"DWG", dwg, eUnsupportedFileFormat, "DWG files cannot be read"},
        {"PDF", QByteArray("%PDF-1.7\n..."), eUnsupportedFileFormat, "PDF files cannot be read"},
    };
    for (const BadInput& input : inputs) {
        SCOPED_TRACE(input.name);
        try {
            readBytes(input.bytes, "bad.dxf");
            ADD_FAILURE() << "read without an error";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), input.code);
            EXPECT_NE(text(error.context()).find(input.messagePart), std::string::npos)
                << text(error.context());
            EXPECT_NE(text(error.context()).find("bad.dxf"), std::string::npos)
                << "the message names the file: " << text(error.context());
        }
    }
}

TEST_F(DxfFile, RecoveryKeepsWhatCanBeReadAndReportsWhatWasLeftOut)
{
    makeFixtures("make_dxf_fixtures.py");
    const QByteArray good = bytesOf("drawing.dxf");
    // Cut inside the ENTITIES section, past the tables and blocks.
    const int entities = good.indexOf("ENTITIES");
    ASSERT_GT(entities, 0);
    const QByteArray cut = good.left(entities + 400);
    QFile file(path("cut.dxf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cut);
    file.close();

    const OdFileBufPtr pStream = OdRxObjectImpl<OdFileBuf>::createObject();
    ASSERT_TRUE(pStream->open(OdString(path("cut.dxf")), Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting));
    OdDbAuditInfo audit;
    OdDbDatabasePtr pDb = m_host.recoverFile(pStream.get(), &audit);
    ASSERT_FALSE(pDb.isNull());
    EXPECT_GE(audit.numErrors(), 1);
    const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
    EXPECT_FALSE(pLayers->getAt(L"Walls").isNull());
    const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
    EXPECT_GE(pModel->entityIds().size(), 1u);
    // What was recovered saves as a whole file.
    write(pDb.get(), path("recovered.dxf"), OdDb::kDxf);
    EXPECT_FALSE(read(path("recovered.dxf")).isNull());
}

TEST_F(DxfFile, SavingAsDwgOrAnOldVersionIsRefused)
{
    OdDbDatabasePtr pDb = m_host.createDatabase();
    OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(path("out.dwg")));
    try {
        pDb->writeFile(pBuf.get(), OdDb::kDwg, OdDb::kDHL_CURRENT);
        ADD_FAILURE() << "DWG written";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eUnsupportedFileFormat);
        EXPECT_NE(text(error.context()).find("DWG"), std::string::npos);
    }
    try {
        // Older than R12, the oldest version written.
        pDb->writeFile(pBuf.get(), OdDb::kDxf, static_cast<OdDb::DwgVersion>(OdDb::kDHL_1009 - 1));
        ADD_FAILURE() << "an old version written";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eUnsupportedDwgVersion);
    }
    EXPECT_EQ(pBuf->length(), 0u);
}

} // namespace

namespace {

// The first object of the named-objects dictionary's entry key.
OdDbObjectPtr firstDefinitionIn(OdDbDatabase* pDb, const OdChar* key)
{
    const OdDbDictionaryPtr pNamed =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pEntry =
        pNamed.isNull() ? OdDbDictionaryPtr() : OdDbDictionary::cast(pNamed->getAt(key, OdDb::kForRead).get());
    if (pEntry.isNull())
        return OdDbObjectPtr();
    const auto pIt = pEntry->newIterator();
    return pIt->done() ? OdDbObjectPtr() : pIt->getObject(OdDb::kForWrite);
}

} // namespace

TEST_F(DxfFile, ImageAndUnderlayDefinitionsOfEzdxfAreReadChangedSavedAndPassTheAudit)
{
    QString output;
    ASSERT_EQ(TqRunDxfScript("make_reference_fixtures.py", {m_dir.path()}, &output), 0)
        << "python3-ezdxf makes the fixtures: " << output.toStdString();
    OdDbDatabasePtr pDb = read(path("references.dxf"));
    ASSERT_FALSE(pDb.isNull());
    EXPECT_EQ(OdDbUnderlayDefinition::dictionaryKey(OdDbPdfDefinition::desc()),
              OdString(L"ACAD_PDFDEFINITIONS"));
    EXPECT_EQ(OdDbUnderlayDefinition::dictionaryKey(OdDbDgnDefinition::desc()),
              OdString(L"ACAD_DGNDEFINITIONS"));
    EXPECT_TRUE(OdDbUnderlayDefinition::dictionaryKey(OdDbLine::desc()).isEmpty());

    OdDbRasterImageDefPtr pImage = OdDbRasterImageDef::cast(firstDefinitionIn(pDb.get(), L"ACAD_IMAGE_DICT").get());
    OdDbPdfDefinitionPtr pPdf = OdDbPdfDefinition::cast(firstDefinitionIn(pDb.get(), L"ACAD_PDFDEFINITIONS").get());
    OdDbDgnDefinitionPtr pDgn = OdDbDgnDefinition::cast(firstDefinitionIn(pDb.get(), L"ACAD_DGNDEFINITIONS").get());
    ASSERT_FALSE(pImage.isNull());
    ASSERT_FALSE(pPdf.isNull());
    ASSERT_FALSE(pDgn.isNull());
    EXPECT_EQ(pImage->sourceFileName(), OdString(L"site.png"));
    EXPECT_EQ(pImage->size(), OdGePoint2d(640, 480));
    EXPECT_EQ(pPdf->getSourceFileName(), OdString(L"plan.pdf"));
    EXPECT_EQ(pPdf->getItemName(), OdString(L"2"));
    EXPECT_EQ(pDgn->getSourceFileName(), OdString(L"survey.dgn"));
    EXPECT_EQ(pDgn->getItemName(), OdString(L"Default"));

    // The active name is the file found beside the drawing, else the name
    // the drawing holds.
    EXPECT_EQ(pPdf->getActiveFileName(), OdString(L"plan.pdf"));
    QFile pdf(path("plan.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    EXPECT_EQ(QFileInfo(pPdf->getActiveFileName().toQString()).canonicalFilePath(),
              QFileInfo(path("plan.pdf")).canonicalFilePath());
    EXPECT_EQ(pImage->activeFileName(), OdString(L"site.png"));

    // Changed objects are written by the kit, not copied from the file.
    pImage->setSourceFileName(L"images/site 2.png");
    pPdf->setSourceFileName(L"plan-b.pdf");
    pDgn->setItemName(L"Sheet");
    for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
        SCOPED_TRACE(type == OdDb::kDxf ? "saved as ASCII" : "saved as binary");
        const QString saved = path(type == OdDb::kDxf ? "saved.dxf" : "saved_binary.dxf");
        write(pDb.get(), saved, type);
        OdDbDatabasePtr pAgain = read(saved);
        const OdDbRasterImageDefPtr pImageBack =
            OdDbRasterImageDef::cast(firstDefinitionIn(pAgain.get(), L"ACAD_IMAGE_DICT").get());
        const OdDbPdfDefinitionPtr pPdfBack =
            OdDbPdfDefinition::cast(firstDefinitionIn(pAgain.get(), L"ACAD_PDFDEFINITIONS").get());
        const OdDbDgnDefinitionPtr pDgnBack =
            OdDbDgnDefinition::cast(firstDefinitionIn(pAgain.get(), L"ACAD_DGNDEFINITIONS").get());
        ASSERT_FALSE(pImageBack.isNull());
        ASSERT_FALSE(pPdfBack.isNull());
        ASSERT_FALSE(pDgnBack.isNull());
        EXPECT_EQ(pImageBack->sourceFileName(), OdString(L"images/site 2.png"));
        EXPECT_EQ(pImageBack->size(), OdGePoint2d(640, 480));
        EXPECT_EQ(pPdfBack->getSourceFileName(), OdString(L"plan-b.pdf"));
        EXPECT_EQ(pPdfBack->getItemName(), OdString(L"2"));
        EXPECT_EQ(pDgnBack->getItemName(), OdString(L"Sheet"));
        expectAuditClean(saved);
    }
}

TEST_F(DxfFile, GroupsADefinitionDoesNotModelSurviveAChangeOfIt)
{
    const QByteArray input =
        "0\nSECTION\n2\nOBJECTS\n"
        "0\nDICTIONARY\n5\nC\n330\n0\n100\nAcDbDictionary\n281\n1\n3\nACAD_PDFDEFINITIONS\n350\nE\n"
        "0\nDICTIONARY\n5\nE\n330\nC\n100\nAcDbDictionary\n281\n1\n3\nPlan\n350\nD\n"
        "0\nPDFDEFINITION\n5\nD\n330\nE\n100\nAcDbUnderlayDefinition\n"
        "1\nplan.pdf\n2\n1\n70\n3\n40\n2.5\n300\nkept note\n340\nC\n"
        "0\nENDSEC\n0\nEOF\n";
    OdDbDatabasePtr pDb = readBytes(input);
    OdDbPdfDefinitionPtr pPdf = OdDbPdfDefinition::cast(
        OdDbObjectId(OdDbHandle(OdUInt64(0xD)), pDb.get()).openObject(OdDb::kForWrite).get());
    ASSERT_FALSE(pPdf.isNull());
    pPdf->setItemName(L"4");

    write(pDb.get(), path("out.dxf"), OdDb::kDxf);
    const QByteArray saved = bytesOf("out.dxf");
    const int at = saved.indexOf("\nPDFDEFINITION\n");
    ASSERT_GE(at, 0) << saved.toStdString();
    const QByteArray object = saved.mid(at, saved.indexOf("\n  0\n", at) - at);
    for (const char* kept : {"\n  2\n4\n", "\n 70\n", "\n 40\n2.5", "\n300\nkept note\n", "\n340\nC"}) {
        SCOPED_TRACE(kept);
        EXPECT_TRUE(object.contains(kept)) << object.toStdString();
    }
}

// Who saved a drawing last travels in the header of the versions that have
// a place for it, and is kept when the file is read again.
TEST_F(DxfFile, TheLastSaverIsWrittenFromAC1018On)
{
    OdDbDatabasePtr pDb = m_host.createDatabase(true);
    OdDbDatabaseSummaryInfoPtr pInfo = oddbGetSummaryInfo(pDb.get());
    pInfo->setLastSavedBy(OdString(L"Ana Kovač"));
    EXPECT_TRUE(oddbGetSummaryInfo(pDb.get())->getLastSavedBy().isEmpty()) << "a copy";
    oddbPutSummaryInfo(pInfo.get());

    write(pDb.get(), path("new.dxf"), OdDb::kDxf);
    const OdDbDatabasePtr pRead = read(path("new.dxf"));
    ASSERT_FALSE(pRead.isNull());
    EXPECT_EQ(oddbGetSummaryInfo(pRead.get())->getLastSavedBy(), OdString(L"Ana Kovač"));
    // Written where the file had it, with the value of now.
    OdDbDatabaseSummaryInfoPtr pReadInfo = oddbGetSummaryInfo(pRead.get());
    pReadInfo->setLastSavedBy(OdString(L"Ben"));
    oddbPutSummaryInfo(pReadInfo.get());
    write(pRead.get(), path("again.dxf"), OdDb::kDxf);
    EXPECT_EQ(bytesOf("again.dxf").count("$LASTSAVEDBY"), 1);
    EXPECT_EQ(oddbGetSummaryInfo(read(path("again.dxf")).get())->getLastSavedBy(),
              OdString(L"Ben"));

    OdWrFileBufPtr pOld = OdWrFileBuf::createObject(OdString(path("old.dxf")));
    pDb->writeFile(pOld.get(), OdDb::kDxf, OdDb::kDHL_1015, false, 16);
    pOld.release();
    EXPECT_FALSE(bytesOf("old.dxf").contains("$LASTSAVEDBY"));

    EXPECT_THROW(oddbGetSummaryInfo(nullptr), OdError);
    EXPECT_THROW(oddbPutSummaryInfo(OdRxObjectImpl<OdDbDatabaseSummaryInfo>::createObject().get()),
                 OdError);
}

namespace {

class SaveLog : public OdEditorReactor
{
public:
    void beginSave(OdDbDatabase*, const OdString& name) override
    {
        m_log.push_back("begin " + name.toUtf8());
    }
    void saveComplete(OdDbDatabase*, const OdString& name) override
    {
        m_log.push_back("complete " + name.toUtf8());
    }
    void abortSave(OdDbDatabase*) override { m_log.push_back("abort"); }
    std::vector<std::string> m_log;
};

class HostDbExtension : public CTqDbExtension
{
};

} // namespace

// The editor hears of a write; a host that writes into a file of its own
// choosing names the drawing's real file and fires the events itself.
TEST_F(DxfFile, WritingTellsTheEditorUnlessTheHostSaysItDoes)
{
    OdEditorImplPtr pEditor = odedEditor();
    ASSERT_FALSE(pEditor.isNull());
    OdStaticRxObject<SaveLog> log;
    pEditor->addReactor(&log);
    OdDbDatabasePtr pDb = m_host.createDatabase(true);
    const std::string plain = path("plain.dxf").toStdString();
    write(pDb.get(), path("plain.dxf"), OdDb::kDxf);
    EXPECT_EQ(log.m_log, std::vector<std::string>({"begin " + plain, "complete " + plain}));
    EXPECT_EQ(pDb->getFilename().toUtf8(), plain);

    HostDbExtension hook;
    SetTqDbExtension(&hook);
    hook.ActualWriteFileName() = OdString(path("target.dxf"));
    hook.SuppressWriteFileEvents() = true;
    log.m_log.clear();
    write(pDb.get(), path("target.dxf.tmp"), OdDb::kDxf);
    EXPECT_TRUE(log.m_log.empty());
    EXPECT_EQ(pDb->getFilename(), OdString(path("target.dxf")));
    SetTqDbExtension(nullptr);

    // A write that fails is aborted.
    OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path("refused.dwg")));
    EXPECT_THROW(pDb->writeFile(pFile.get(), OdDb::kDwg, OdDb::kDHL_CURRENT), OdError);
    EXPECT_TRUE(log.m_log.empty()) << "refused before anything was begun";
    pEditor->removeReactor(&log);
}
