#include "DxfRoundTrip.h"
#include "KitWithDxfFolder.h"
#include "support/TqPythonScripts.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbAttribute.h>
#include <kit/OdDbAttributeDefinition.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDimension.h>
#include <kit/OdDbDxfFiler.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbMemoryDwgFiler.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbText.h>
#include <kit/OdDbTextStyleTableRecord.h>
#include <kit/OdDbViewTableRecord.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDbXline.h>
#include <kit/OdError.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxClass.h>
#include <kit/OdWrFileBuf.h>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The degrees of the fixture, as a file gives them: values people type and
// one a program computed to the last digit. The k-th angle group of the
// objects of layer V<v> holds kDegrees[(v + k) % 8].
const char* const kDegreeTexts[] = {"45", "37.5", "359.999", "-30", "720", "1e-7", "123.456789",
                                    "33.69006752597979"};
constexpr int kValues = 8;

double degreesAt(int v, int k)
{
    return std::strtod(kDegreeTexts[(v + k) % kValues], nullptr);
}

double radians(double degrees)
{
    return degrees * (kPi / 180.0);
}

// One kind of object of the fixture: its angle groups (by k above) as the
// kit's API gives them, in radians. MTEXT gives its rotation as a direction.
struct AngleRow
{
    const char* kind;
    std::vector<int> ks;
    std::function<std::vector<double>(const OdDbObject*)> angles;
};

template <class T>
const T& as(const OdDbObject* pObject)
{
    const T* p = dynamic_cast<const T*>(pObject);
    if (!p)
        throw OdError(eNotThatKindOfClass, OdString(L"not of the class the row reads"));
    return *p;
}

const std::vector<AngleRow>& angleRows()
{
    static const std::vector<AngleRow> rows = {
        {"ARC", {0, 1}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbArc>(p).startAngle(), as<OdDbArc>(p).endAngle()};
         }},
        {"TEXT", {0, 1}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbText>(p).rotation(), as<OdDbText>(p).oblique()};
         }},
        {"ATTRIB", {1, 2}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbAttribute>(p).rotation(), as<OdDbAttribute>(p).oblique()};
         }},
        {"ATTDEF", {3, 4}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbAttributeDefinition>(p).rotation(),
                                        as<OdDbAttributeDefinition>(p).oblique()};
         }},
        {"MTEXT", {0}, [](const OdDbObject* p) {
             const OdGeVector3d direction = as<OdDbMText>(p).direction();
             return std::vector<double>{std::atan2(direction.y, direction.x)};
         }},
        {"POINT", {0}, [](const OdDbObject* p) { return std::vector<double>{as<OdDbPoint>(p).ecsRotation()}; }},
        {"INSERT", {0}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbBlockReference>(p).rotation()};
         }},
        // The slant of the extension lines (52, k 1) stands in the common
        // part in these files, where the kit keeps it as read.
        {"DIMENSION", {0, 2}, [](const OdDbObject* p) {
             const auto& dimension = as<OdDbDimension>(p);
             return std::vector<double>{dimension.kindReal(50), dimension.textRotation()};
         }},
        {"HATCH", {0, 1, 2, 3, 4, 5}, [](const OdDbObject* p) {
             const auto& hatch = as<OdDbHatch>(p);
             const OdDbHatch::Loop& loop = hatch.loopAt(0);
             return std::vector<double>{loop.edges.at(1).startAngle, loop.edges.at(1).endAngle,
                                        loop.edges.at(2).startAngle, loop.edges.at(2).endAngle,
                                        hatch.patternAngle(), hatch.patternLines().at(0).angle};
         }},
        {"VERTEX", {0}, [](const OdDbObject* p) { return std::vector<double>{as<OdDb2dVertex>(p).tangent()}; }},
        {"VIEWPORT", {0}, [](const OdDbObject* p) { return std::vector<double>{as<OdDbViewport>(p).twistAngle()}; }},
        {"VIEW", {0}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbViewTableRecord>(p).viewTwist()};
         }},
        {"STYLE", {0}, [](const OdDbObject* p) {
             return std::vector<double>{as<OdDbTextStyleTableRecord>(p).obliquingAngle()};
         }},
    };
    return rows;
}

// The value index of a layer or record named V<v>; -1 for another name.
int valueIndexOf(const OdString& name)
{
    const std::string text = name.toUtf8();
    if (text.size() != 2 || text[0] != 'V' || text[1] < '0' || text[1] >= '0' + kValues)
        return -1;
    return text[1] - '0';
}

OdDbObjectPtr openForWrite(const OdDbObjectId& id)
{
    return id.openObject(OdDb::kForWrite);
}

// Hands every object of the fixture's kinds to visit with its kind and
// value index: the entities of model space and the paper layout with what
// they own, the attribute definitions of the B<v> blocks, the V<v> views
// and text styles.
void forEachAngleObject(OdDbDatabase* pDb,
                        const std::function<void(const std::string&, int, OdDbObject*)>& visit)
{
    auto visitEntity = [&](OdDbObject* pObject) {
        auto* pEntity = dynamic_cast<OdDbEntity*>(pObject);
        if (!pEntity || pEntity->isErased())
            return;
        const int v = valueIndexOf(pEntity->layer());
        if (v < 0)
            return;
        visit(pEntity->isA()->dxfName().toUtf8(), v, pEntity);
        auto visitOwned = [&](OdDbObjectIteratorPtr pIt) {
            for (; !pIt->done(); pIt->step()) {
                const OdDbObjectPtr pOwned = openForWrite(pIt->objectId());
                visit(pOwned->isA()->dxfName().toUtf8(), v, pOwned.get());
            }
        };
        if (auto* pReference = dynamic_cast<OdDbBlockReference*>(pEntity))
            visitOwned(pReference->attributeIterator());
        if (auto* pPolyline = dynamic_cast<OdDb2dPolyline*>(pEntity))
            visitOwned(pPolyline->vertexIterator());
    };
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    for (const OdString& name : {OdString(L"*Model_Space"), OdString(L"*Paper_Space")}) {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pBlocks->getAt(name).openObject().get());
        for (const OdDbObjectId& id : pBlock->entityIds())
            visitEntity(openForWrite(id).get());
    }
    for (int v = 0; v < kValues; ++v) {
        const OdString name = OdString(L"B") + OdString::fromUtf8(std::to_string(v));
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pBlocks->getAt(name).openObject().get());
        if (pBlock.isNull())
            continue;
        for (const OdDbObjectId& id : pBlock->entityIds()) {
            const OdDbObjectPtr pObject = openForWrite(id);
            if (pObject->isKindOf(OdDbAttributeDefinition::desc()))
                visit("ATTDEF", v, pObject.get());
        }
    }
    for (const OdDbObjectId& tableId : {pDb->getViewTableId(), pDb->getTextStyleTableId()}) {
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
        for (int v = 0; v < kValues; ++v) {
            const OdDbObjectId id = pTable->getAt(OdString(L"V") + OdString::fromUtf8(std::to_string(v)));
            if (!id.isNull())
                visit(tableId == pDb->getViewTableId() ? "VIEW" : "STYLE", v, openForWrite(id).get());
        }
    }
}

class DxfAngles : public KitWithDxfFolder<>
{
protected:
    void makeAngleFixture()
    {
        QStringList arguments{QStringLiteral("make")};
        for (const char* text : kDegreeTexts)
            arguments << QString::fromUtf8(text);
        makeFixtures("make_angle_fixtures.py", arguments);
    }

    // The angle groups of the file as ezdxf finds them, one line per object.
    std::string dump(const QString& file)
    {
        QString output;
        EXPECT_EQ(TqRunDxfScript("make_angle_fixtures.py", {QStringLiteral("dump"), file}, &output), 0)
            << output.toStdString();
        return output.toStdString();
    }

    OdDbDatabasePtr read(const QString& file) { return m_host.readFile(OdString(file)); }

    // input saved unchanged and changed, as text and as binary; saves gets
    // the four files.
    void roundTrips(const QString& input, std::vector<QString>& saves)
    {
        for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
            const QString stem = input + (type == OdDb::kDxf ? ".text" : ".binary");
            DxfRoundTrip roundTrip;
            roundTrip.type = type;
            ASSERT_EQ(roundTrip.run(m_host, input, stem + ".plain.dxf", stem + ".changed.dxf"), "");
            saves.push_back(stem + ".plain.dxf");
            saves.push_back(stem + ".changed.dxf");
        }
    }

    void write(OdDbDatabase* pDb, const QString& file, OdDb::SaveType type = OdDb::kDxf)
    {
        OdWrFileBufPtr pBuf = OdWrFileBuf::createObject(OdString(file));
        pDb->writeFile(pBuf.get(), type, OdDb::kDHL_CURRENT, false, 16);
    }

    // Every row's objects give their degrees in radians: the conversion the
    // reader makes, to the last bit.
    void expectRadians(OdDbDatabase* pDb)
    {
        std::map<std::string, int> seen;
        forEachAngleObject(pDb, [&](const std::string& kind, int v, OdDbObject* pObject) {
            for (const AngleRow& row : angleRows()) {
                if (kind != row.kind)
                    continue;
                ++seen[kind];
                SCOPED_TRACE(kind + " on V" + std::to_string(v));
                const std::vector<double> angles = row.angles(pObject);
                ASSERT_EQ(angles.size(), row.ks.size());
                for (std::size_t i = 0; i < angles.size(); ++i) {
                    const double degrees = degreesAt(v, row.ks[i]);
                    SCOPED_TRACE("degrees " + std::to_string(degrees));
                    if (kind == "MTEXT")
                        EXPECT_NEAR(angles[i], std::remainder(radians(degrees), 2.0 * kPi), 1e-12);
                    else
                        EXPECT_EQ(angles[i], radians(degrees));
                }
            }
        });
        for (const AngleRow& row : angleRows())
            EXPECT_EQ(seen[row.kind], std::string(row.kind) == "VERTEX" ? 3 * kValues : kValues) << row.kind;
    }
};

// Copies an object's groups through an entity data list into a new object
// of its class, as a list builds one.
OdDbObjectPtr copiedThroughList(OdDbObject* pObject)
{
    OdDbResBufDxfFiler writer(pObject->database());
    pObject->dxfOut(&writer);
    const OdResBufPtr pGroups = writer.result();
    const OdDbObjectPtr pCopy = OdDbObject::cast(pObject->isA()->create().get());
    OdDbResBufDxfFiler reader(pObject->database(), pGroups.get());
    pCopy->dxfIn(&reader);
    return pCopy;
}

} // namespace

TEST_F(DxfAngles, DegreesOfAFileAreRadiansInTheKitAndComeBackExactlyInEverySave)
{
    makeAngleFixture();
    const QString input = path("angles.dxf");
    const std::string original = dump(input);
    ASSERT_NE(original.find("HATCH V7 50=33.69006752597979 50=37.5 51=45.0 51=359.999 52=-30.0 53=720.0"),
              std::string::npos)
        << original;

    const OdDbDatabasePtr pDb = read(input);
    {
        SCOPED_TRACE("read");
        expectRadians(pDb.get());
    }

    // Unchanged and changed, as text and binary files.
    std::vector<QString> saves;
    ASSERT_NO_FATAL_FAILURE(roundTrips(input, saves));
    // Newly made: each model space entity replaced by a copy made from its
    // data list, the records changed.
    forEachAngleObject(pDb.get(), [&](const std::string& kind, int, OdDbObject* pObject) {
        if (kind == "VIEW" || kind == "STYLE" || kind == "ATTDEF" || kind == "VIEWPORT") {
            pObject->assertWriteEnabled();
            return;
        }
        if (kind == "VERTEX" || kind == "ATTRIB" || kind == "INSERT" || kind == "POLYLINE")
            return;
        const OdDbObjectPtr pCopy = copiedThroughList(pObject);
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
        pModel->appendOdDbEntity(OdDbEntity::cast(pCopy.get()).get());
        pObject->erase();
    });
    {
        SCOPED_TRACE("made anew");
        expectRadians(pDb.get());
    }
    for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
        saves.push_back(input + (type == OdDb::kDxf ? ".new.dxf" : ".new.binary.dxf"));
        write(pDb.get(), saves.back(), type);
    }

    for (const QString& saved : saves) {
        SCOPED_TRACE(saved.toStdString());
        // The same text in an ASCII file, the same double in a binary one.
        EXPECT_EQ(dump(saved), original);
        expectRadians(read(saved).get());
    }
}

TEST_F(DxfAngles, AnEntityDataListKeepsRadians)
{
    const OdDbDatabasePtr pDb = m_host.createDatabase();
    const OdDbArcPtr pArc = OdDbArc::createObject();
    OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
        ->appendOdDbEntity(pArc.get());
    pArc->setRadius(2.0);
    pArc->setStartAngle(0.5);
    pArc->setEndAngle(kPi);

    OdDbResBufDxfFiler writer(pDb.get());
    pArc->dxfOut(&writer);
    std::map<int, double> reals;
    OdResBufPtr pGroups = writer.result();
    for (OdResBufPtr pNode = pGroups; !pNode.isNull(); pNode = pNode->next()) {
        if (pNode->restype() == 50 || pNode->restype() == 51)
            reals[pNode->restype()] = pNode->getDouble();
    }
    EXPECT_EQ(reals, (std::map<int, double>{{50, 0.5}, {51, kPi}}));

    for (OdResBufPtr pNode = pGroups; !pNode.isNull(); pNode = pNode->next()) {
        if (pNode->restype() == 51)
            pNode->setDouble(1.25);
    }
    OdDbResBufDxfFiler reader(pDb.get(), pGroups.get());
    pArc->dxfIn(&reader);
    EXPECT_EQ(pArc->startAngle(), 0.5);
    EXPECT_EQ(pArc->endAngle(), 1.25);
}

TEST(DxfAngleConversion, DegreesComeBackAsTheShortestTextThatReadsAsTheSameRadians)
{
    // Values people type, to six places, come back as typed.
    for (int thousandths = -400000; thousandths <= 800000; thousandths += 7) {
        const double degrees = thousandths / 1000.0;
        const double back = OdDbDxfFiler::fileDegreesFromRadians(OdDbDxfFiler::radiansFromFileDegrees(degrees));
        ASSERT_EQ(back, degrees) << thousandths;
    }
    for (const char* text : {"0.1", "1e-7", "-1e-7", "123.456789", "359.999999", "0.000001", "1e+20", "-0"}) {
        const double degrees = std::strtod(text, nullptr);
        EXPECT_EQ(OdDbDxfFiler::fileDegreesFromRadians(OdDbDxfFiler::radiansFromFileDegrees(degrees)), degrees)
            << text;
    }
    // Any degrees: the text written always reads back as the radians held,
    // and it is the very double read but where a neighbouring double reads
    // as the same radians and is shorter. That happens only where the
    // radians have just passed a power of two and the degrees have not
    // (28.6 to 32, 57.3 to 64 ...): there a step of degrees is smaller than
    // one of radians, and no conversion can tell the two apart. Near one
    // value in ten of these comes back one step away.
    std::mt19937_64 random(48);
    std::uniform_real_distribution<double> anyDegrees(-1000.0, 1000.0);
    int collisions = 0;
    for (int i = 0; i < 200000; ++i) {
        const double degrees = anyDegrees(random);
        const double radiansHeld = OdDbDxfFiler::radiansFromFileDegrees(degrees);
        const double back = OdDbDxfFiler::fileDegreesFromRadians(radiansHeld);
        ASSERT_EQ(OdDbDxfFiler::radiansFromFileDegrees(back), radiansHeld) << degrees;
        if (back != degrees) {
            ++collisions;
            ASSERT_EQ(std::fabs(back - degrees), std::fabs(std::nextafter(degrees, back) - degrees)) << degrees;
        }
    }
    EXPECT_LT(collisions, 200000 / 4);
    EXPECT_EQ(OdDbDxfFiler::fileDegreesFromRadians(OdDbDxfFiler::radiansFromFileDegrees(33.69006752597979)),
              33.69006752597979);
}

TEST_F(DxfAngles, ConstructionLinesAndRaysAreReadWrittenAndCopied)
{
    makeFixtures("make_angle_fixtures.py", {QStringLiteral("lines")});
    const QString input = path("lines.dxf");
    const std::string original = dump(input);
    ASSERT_NE(original.find("XLINE"), std::string::npos) << original;

    OdDbDatabasePtr pDb = read(input);
    auto entities = [](OdDbDatabase* pDb) {
        std::vector<OdDbEntityPtr> found;
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject().get());
        for (const OdDbObjectId& id : pModel->entityIds())
            found.push_back(OdDbEntity::cast(id.openObject(OdDb::kForWrite).get()));
        return found;
    };
    auto expectLines = [&](OdDbDatabase* pDb) {
        const std::vector<OdDbEntityPtr> found = entities(pDb);
        ASSERT_EQ(found.size(), 2u);
        const OdDbXlinePtr pXline = OdDbXline::cast(found[0].get());
        const OdDbRayPtr pRay = OdDbRay::cast(found[1].get());
        ASSERT_FALSE(pXline.isNull());
        ASSERT_FALSE(pRay.isNull());
        EXPECT_EQ(pXline->basePoint(), OdGePoint3d(1, 2, 3));
        EXPECT_EQ(pXline->unitDir(), OdGeVector3d(0.6, 0.8, 0));
        EXPECT_EQ(pRay->basePoint(), OdGePoint3d(-4, 5, 0));
        EXPECT_EQ(pRay->unitDir(), OdGeVector3d(0, 0, -1));
        OdGeExtents3d extents;
        EXPECT_EQ(pXline->getGeomExtents(extents), eInvalidExtents);
        EXPECT_EQ(pRay->getGeomExtents(extents), eInvalidExtents);
    };
    expectLines(pDb.get());

    // Changed and made anew (through the memory filer), as text and binary.
    std::vector<QString> saves;
    ASSERT_NO_FATAL_FAILURE(roundTrips(input, saves));
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    for (const OdDbEntityPtr& pEntity : entities(pDb.get())) {
        OdDbMemoryDwgFiler filer;
        pEntity->dwgOutFields(&filer);
        filer.seek(0, OdDb::kSeekFromStart);
        const OdDbEntityPtr pCopy = OdDbEntity::cast(pEntity->isA()->create().get());
        pCopy->dwgInFields(&filer);
        pEntity->erase();
        pModel->appendOdDbEntity(pCopy.get());
    }
    saves.push_back(input + ".new.dxf");
    write(pDb.get(), saves.back());
    for (const QString& saved : saves) {
        SCOPED_TRACE(saved.toStdString());
        EXPECT_EQ(dump(saved), original);
        expectLines(read(saved).get());
    }

    // A direction is kept at length one; one without length is refused
    // and leaves the line as it was.
    OdDbXlinePtr pXline = OdDbXline::createObject();
    pModel->appendOdDbEntity(pXline.get());
    pXline->setUnitDir(OdGeVector3d(0, 3, 4));
    EXPECT_EQ(pXline->unitDir(), OdGeVector3d(0, 0.6, 0.8));
    OdDbRayPtr pRay = OdDbRay::createObject();
    pModel->appendOdDbEntity(pRay.get());
    for (OdDbEntity* pEntity : {static_cast<OdDbEntity*>(pXline.get()), static_cast<OdDbEntity*>(pRay.get())}) {
        SCOPED_TRACE(pEntity->isA()->name().toUtf8());
        try {
            if (auto* p = dynamic_cast<OdDbXline*>(pEntity))
                p->setUnitDir(OdGeVector3d(0, 0, 0));
            else
                static_cast<OdDbRay*>(pEntity)->setUnitDir(OdGeVector3d(0, 0, 0));
            ADD_FAILURE() << "a zero direction was taken";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
        }
    }
    EXPECT_EQ(pXline->unitDir(), OdGeVector3d(0, 0.6, 0.8));
    EXPECT_EQ(pRay->unitDir(), OdGeVector3d(1, 0, 0));
}

TEST_F(DxfAngles, AHandMadeFileSlantsItsDimensionAndTurnsItsArcInDegrees)
{
    // The slant of the extension lines where the reference puts it, in the
    // part of the dimension's kind, and a direction (51) the kit keeps
    // without a member; an arc without subclass markers; a construction
    // line without a direction, which is held as read.
    const QByteArray text = "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nDIMENSION\n  5\n20\n100\nAcDbEntity\n  8\nV0\n100\nAcDbDimension\n"
                            " 10\n0\n 20\n5\n 30\n0\n 11\n2\n 21\n6\n 31\n0\n 70\n32\n 53\n12.5\n 51\n-20\n"
                            "100\nAcDbAlignedDimension\n 13\n0\n 23\n0\n 33\n0\n 14\n4\n 24\n0\n 34\n0\n"
                            " 50\n30\n 52\n15\n100\nAcDbRotatedDimension\n"
                            "  0\nARC\n  5\n21\n  8\nV1\n 10\n0\n 20\n0\n 30\n0\n 40\n2\n 50\n90\n 51\n-45\n"
                            "  0\nXLINE\n  5\n22\n100\nAcDbEntity\n  8\nV2\n100\nAcDbXline\n"
                            " 10\n1\n 20\n2\n 30\n0\n 11\n0\n 21\n0\n 31\n0\n"
                            "  0\nENDSEC\n  0\nEOF\n";
    const QString input = path("hand.dxf");
    {
        QFile out(input);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    const OdDbDatabasePtr pDb = read(input);
    auto open = [&](OdUInt64 handle) { return OdDbObjectId(OdDbHandle(handle), pDb.get()).openObject(OdDb::kForWrite); };
    const OdDbDimensionPtr pDimension = OdDbDimension::cast(open(0x20).get());
    ASSERT_FALSE(pDimension.isNull());
    EXPECT_EQ(pDimension->kindReal(50), radians(30));
    EXPECT_EQ(pDimension->kindReal(52), radians(15));
    EXPECT_EQ(pDimension->textRotation(), radians(12.5));
    // The kept direction reaches a data list in radians, as modelled
    // angles do.
    {
        OdDbResBufDxfFiler writer(pDb.get());
        pDimension->dxfOut(&writer);
        std::vector<double> directions;
        for (OdResBufPtr pNode = writer.result(); !pNode.isNull(); pNode = pNode->next()) {
            if (pNode->restype() == 51)
                directions.push_back(pNode->getDouble());
        }
        EXPECT_EQ(directions, std::vector<double>{radians(-20)});
    }
    const OdDbArcPtr pArc = OdDbArc::cast(open(0x21).get());
    ASSERT_FALSE(pArc.isNull());
    EXPECT_EQ(pArc->startAngle(), kPi / 2);
    EXPECT_EQ(pArc->endAngle(), radians(-45));
    const OdDbObjectPtr pHeld = open(0x22);
    ASSERT_TRUE(pHeld->isKindOf(OdDbProxyEntity::desc())) << pHeld->isA()->name().toUtf8();

    pDimension->assertWriteEnabled();
    pArc->setRadius(3.0);
    pHeld->assertWriteEnabled();
    const QString saved = path("hand.saved.dxf");
    write(pDb.get(), saved);
    EXPECT_EQ(dump(saved), "ARC V1 50=90.0 51=-45.0\n"
                           "DIMENSION V0 50=30.0 51=-20.0 52=15.0 53=12.5\n"
                           "XLINE V2 10=1 11=0 20=2 21=0 30=0 31=0\n");
}
